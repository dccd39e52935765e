#!/usr/bin/env bash
# The command-line front end of the real binary, with no terminal: one site,
# a CSV list through a pipe, help, version, an unknown option; then the
# program and its man page installed into a fresh prefix.
source "$(dirname "$0")/e2e_lib.sh"

# Runs the binary with its arguments, detached from any terminal; leaves
# $out, $err and $status.
run() {
    setsid -w "$bin" "$@" <"$work/in" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
: >"$work/in"

run plot 340730 1181500 341000 1181930
check "one site: the figures" [ "$out" = "19.26 28.82" ]
check "one site: status 0, nothing on standard error" [ "$status" = 0 -a -z "$err" ]

printf 'se_lat,se_lng,over,up\r\n340730,1181500,28.82,19.26\r\n"34 07 30",1181500,150,1\r\n' |
    setsid -w "$bin" find >"$work/out" 2>"$work/err"
status=$?
cat >"$work/expected" <<'CSV'
se_lat,se_lng,over,up,lat,lng,error
340730,1181500,28.82,19.26,34 10 00,118 19 30,
34 07 30,1181500,150,1,,,OVER '150' is out of range (0 to 99.9 cm)
CSV
check "CSV through a pipe: each row with its results" cmp -s "$work/out" "$work/expected"
check "CSV through a pipe: a failing row gives status 1" [ "$status" = 1 ]
check "CSV through a pipe: the failing row on standard error" \
    [ "$(cat "$work/err")" = "quadfix: row 3: OVER '150' is out of range (0 to 99.9 cm)" ]

run --help
check "--help: status 0" [ "$status" = 0 -a -z "$err" ]
check "--help: the three commands" grep -q "quadfix size \[--map N\] \[OPTIONS\] SE_LAT SE_LNG" "$work/out"

version=$(sed -n 's/^project(quadfix VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
run --version
check "--version: the project's version" [ "$out" = "quadfix $version" -a "$status" = 0 ]

run --frob
check "unknown option: status 2, nothing on standard output" [ "$status" = 2 -a -z "$out" ]
check "unknown option: one line, then the usage" \
    [ "$(sed -n 1p "$work/err")" = "quadfix: unknown option '--frob'" -a \
      "$(sed -n 2p "$work/err" | cut -c1-14)" = "usage: quadfix" ]

# --- Spreadsheet files: a semicolon file with a byte-order mark and CR LF
# line ends comes back with its mark, its delimiter and its quotes.
printf '\xEF\xBB\xBFname;se_lat;se_lng;lat;lng\r\n"Mt; Wilson";340730;1181500;341000;1181930\r\n' \
    >"$work/in"
printf '\xEF\xBB\xBFname;se_lat;se_lng;lat;lng;up_cm;over_cm;error\n%s\n' \
    '"Mt; Wilson";340730;1181500;341000;1181930;19.26;28.82;' >"$work/expected"
run plot
check "semicolon file with a byte-order mark: written back as it came" \
    cmp -s "$work/out" "$work/expected"
check "semicolon file with a byte-order mark: status 0" [ "$status" = 0 -a -z "$err" ]
: >"$work/in"

# --- A failed write or read: one message naming it, status 3.
sites() {
    echo se_lat,se_lng,lat,lng
    yes 340730,1181500,341000,1181930 2>/dev/null | head -n "$1"
}
sites 3 >"$work/sites.csv"
# Runs the binary with the arguments $1 and the redirections $2; leaves
# $status and $err.
io_run() {
    eval "\"\$bin\" $1 $2 2>\"\$work/err\""
    status=$?
    err=$(cat "$work/err")
}
io_run 'plot 340730 1181500 341000 1181930' '>/dev/full'
check ">/dev/full, one site: status 3 and the reason" \
    [ "$status" = 3 -a "$err" = "quadfix: standard output: No space left on device" ]
io_run plot '<"$work/sites.csv" >/dev/full'
check ">/dev/full, CSV rows: status 3 and the reason" \
    [ "$status" = 3 -a "$err" = "quadfix: standard output: No space left on device" ]
io_run 'plot 340730 1181500 341000 1181930' '>&-'
check "closed standard output: status 3 and the reason" \
    [ "$status" = 3 -a "$err" = "quadfix: standard output: Bad file descriptor" ]
io_run plot '<"$work" >"$work/out"'
check "a directory for standard input: status 3 and the reason, nothing written" \
    [ "$status" = 3 -a "$err" = "quadfix: standard input: Is a directory" -a ! -s "$work/out" ]
io_run plot '<&- >"$work/out"'
check "closed standard input: status 3 and the reason" \
    [ "$status" = 3 -a "$err" = "quadfix: standard input: Bad file descriptor" ]

sites 200000 >"$work/big.csv"
(env --ignore-signal=PIPE "$bin" plot <"$work/big.csv" 2>"$work/err"; echo $? >"$work/status") |
    head -1 >"$work/out"
check "SIGPIPE ignored, a closed pipe: status 3 and the reason" \
    [ "$(cat "$work/status")" = 3 -a "$(cat "$work/err")" = "quadfix: standard output: Broken pipe" ]
check "SIGPIPE ignored, a closed pipe: the rows read before it" \
    [ "$(cat "$work/out")" = "se_lat,se_lng,lat,lng,up_cm,over_cm,error" ]
env --default-signal=PIPE "$bin" plot <"$work/big.csv" 2>"$work/err" | head -1 >/dev/null
status=${PIPESTATUS[0]}
check "SIGPIPE at its default: the program dies of it, silently" \
    [ "$status" = $((128 + 13)) -a ! -s "$work/err" ]

# --- A site list through corner, plot and find, one process into the next.
printf 'call,lat,lng\nKABC,34 10 00,118 19 30\nKBAD,95,118 19 30\n' |
    "$bin" corner --tick 2>"$work/err1" | "$bin" plot --tick 2>"$work/err2" |
    "$bin" find --tick --uncertainty >"$work/out" 2>"$work/err3"
statuses="${PIPESTATUS[*]}"
cat >"$work/expected" <<'CSV'
call,se_lat,se_lng,up_cm,over_cm,lat,lng,uncertainty_m,error
KABC,34 10 00,118 17 30,0.00,12.81,34 10 00,118 19 30,18,
KBAD,,,,,,,,"LAT '95' reads as 95 00 00 (decimal degrees), beyond the 90 degrees of a latitude"
CSV
check "corner | plot | find: every site back, the failed one with its reason" \
    cmp -s "$work/out" "$work/expected"
check "corner | plot | find: each stage says the row failed by its status" [ "$statuses" = "0 1 1 1" ]
check "corner | plot | find: the reason said once, by corner" \
    [ "$(cat "$work/err1" "$work/err2" "$work/err3")" = \
      "quadfix: row 3: LAT '95' reads as 95 00 00 (decimal degrees), beyond the 90 degrees of a latitude" ]

# --- Datum conversions, run by the datum program beside the binary.
run plot --map-datum NAD27 --datum NAD83 340730 1181500 341000 1181930
check "datum: a NAD 83 location on a NAD 27 sheet" [ "$out" = "19.26 28.48" -a "$status" = 0 ]
printf 'lat,lng\n34.2,118.3\n' | "$bin" datum --from NAD27 --to NAD83 >"$work/out" 2>"$work/err"
check "datum: CSV rows through the datum program" \
    [ "$(cat "$work/out")" = "$(printf 'lat,lng,datum_lat,datum_lng,accuracy_m,error\n34.2,118.3,34 12 00,118 18 03,11,')" ]
PROJ_DATA=/nonexistent run datum --from NAD27 --to NAD83 34 118
check "datum: no PROJ database is status 3 with the reason" \
    [ "$status" = 3 -a -z "$out" -a "$err" = "quadfix: the datum conversions cannot be made: PROJ's database cannot be read (proj_create: Cannot find proj.db)" ]
check "the program itself does not load PROJ" sh -c "! ldd '$bin' 2>/dev/null | grep -q libproj"
mkdir -p "$work/alone"
cp "$bin" "$work/alone/quadfix"
"$work/alone/quadfix" datum --from NAD27 --to NAD83 34 118 >"$work/out" 2>"$work/err"
status=$?
check "without the datum program: status 3 and no figure" [ "$status" = 3 -a ! -s "$work/out" ]
check "without the datum program: saying where it was looked for" \
    grep -q "quadfix-datum, which is not installed (looked for $work/alone/quadfix-datum" "$work/err"
check "without the datum program the plain commands still work" \
    [ "$("$work/alone/quadfix" plot 340730 1181500 341000 1181930)" = "19.26 28.82" ]

# --- Installing.
prefix="$work/prefix"
cmake --install "$(dirname "$bin")" --prefix "$prefix" >/dev/null
check "installed: bin/quadfix runs" [ "$("$prefix/bin/quadfix" --version)" = "quadfix $version" ]
check "installed: quadfix runs the datum program from libexec" \
    [ "$("$prefix/bin/quadfix" datum --from NAD27 --to NAD83 340730 1181500)" = "34 07 30 118 15 03 ±11 m" ]
page="$prefix/share/man/man1/quadfix.1"
check "installed: share/man/man1/quadfix.1" [ -f "$page" ]
if command -v man >/dev/null; then
    MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/man_err"
    check "man -l renders the page" grep -q "quadfix - find or plot a geographic point" "$work/page"
    check "man -l gives no warnings" [ ! -s "$work/man_err" ]
    check "the page's examples" grep -q '\$ quadfix find 340730 1181500 28.82 19.26' "$work/page"
else
    echo "skipped: man is not installed"
fi

finish
