#!/usr/bin/env bash
# The real binary in a real terminal: tmux at 80x25, keys by send-keys, the
# screen by capture-pane. Every wait polls with a time-out.
set -u
bin=$(realpath "$1")
export LANG=C.UTF-8
unset LC_ALL
work=$(mktemp -d)
sock="quadfix-e2e-$$"
passed=0
failed=0

tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
    tm kill-server 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

ok() { echo "ok: $*"; passed=$((passed + 1)); }
not_ok() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else not_ok "$what"; fi; }

# Polls `test_command` every 20 ms for up to `limit` seconds.
poll() {
    local limit=$1; shift
    local deadline=$(($(date +%s%N) + limit * 1000000000))
    until "$@"; do
        (($(date +%s%N) < deadline)) || return 1
        sleep 0.02
    done
}

screen() { tm capture-pane -t e2e -p "$@"; }
shows() { screen | grep -qF -- "$1"; }
row_shows() { screen -e | sed -n "$1p" | grep -qF -- "$2"; }
finished() { [ -f "$work/status" ]; }
status_is() { [ "$(cat "$work/status")" = "$1" ]; }
terminal_restored() { cmp -s "$work/before" "$work/after" && shows "SHELL-BACK"; }
program_pid() { pgrep -P "$(tm list-panes -t e2e -F '#{pane_pid}')" -x quadfix; }

cat >"$work/run.sh" <<RUN
#!/usr/bin/env bash
stty -g >"$work/before"
"\$@"
echo \$? >"$work/status.tmp"
stty -g >"$work/after"
mv "$work/status.tmp" "$work/status"
echo SHELL-BACK
exec cat
RUN
chmod +x "$work/run.sh"

# Starts the program in a fresh pane of `cols` x `rows`.
start() {
    local cols=${1:-80} rows=${2:-25}
    shift 2 2>/dev/null
    tm kill-session -t e2e 2>/dev/null
    rm -f "$work/status" "$work/before" "$work/after"
    tm new-session -d -s e2e -x "$cols" -y "$rows" "$work/run.sh" env "$@" "$bin"
}

# --- The worksheet, the highlight, Esc, and the confirmed quit.
start 80 25
check "worksheet shows" poll 10 shows "PRESS ↑↓ to Select <M>ap <S>E CORNR lt/llg <F>ind <P>lot <?/I>nfo <Esc/Q>uit < >"
fixtures=$(dirname "$(realpath "$0")")/fixtures
same_as_startup() { diff <(screen | sed 's/ *$//') <(sed 's/ *$//' "$fixtures/startup_text.txt") >/dev/null; }
check "worksheet matches the start-up screen cell for cell" same_as_startup
check "cursor on the command line's cursor cell" [ "$(tm display -p -t e2e '#{cursor_x},#{cursor_y}')" = "78,24" ]
check "title in reverse video" row_shows 1 $'\e[30m\e[47mQUADFIX.EXE'
check "worksheet in bright yellow on blue" row_shows 2 $'\e[93m\e[44m'
check "map 1 highlighted" row_shows 7 $'|\e[30m\e[47m<1>'
pid=$(program_pid)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before_ticks=$(ticks)
sleep 1  # a measurement, not a wait: CPU used by one idle second
check "no CPU used while waiting" [ $(($(ticks) - before_ticks)) -le 1 ]
tm send-keys -t e2e Down
check "Down moves the highlight to map 2" poll 5 row_shows 8 $'|\e[30m\e[47m<2>'
t0=$(date +%s%N)
tm send-keys -t e2e Escape
poll 5 shows "DO YOU REALLY WANT TO QUIT"
took_ms=$((($(date +%s%N) - t0) / 1000000))
check "Esc opens the quit question at once (${took_ms} ms)" [ "$took_ms" -lt 500 ]
tm send-keys -t e2e n
check "n goes back to the worksheet" poll 5 shows "<Esc/Q>uit < >"
tm send-keys -t e2e Q y
check "Q then y ends the program" poll 5 finished
check "exit status 0" status_is 0
check "terminal restored after quit" poll 5 terminal_restored

# --- Ctrl+C and SIGTERM end at once and restore the terminal.
start 80 25
poll 10 shows "<Esc/Q>uit"
tm send-keys -t e2e C-c
check "Ctrl+C ends the program" poll 5 finished
check "Ctrl+C exit status 130" status_is 130
check "terminal restored after Ctrl+C" poll 5 terminal_restored

start 80 25
poll 10 shows "<Esc/Q>uit"
kill -TERM "$(program_pid)"
check "SIGTERM ends the program" poll 5 finished
check "SIGTERM exit status 143" status_is 143
check "terminal restored after SIGTERM" poll 5 terminal_restored

# --- Ctrl+Z suspends and gives the screen back; continuing repaints.
start 80 25
poll 10 shows "<Esc/Q>uit"
pid=$(program_pid)
stopped() { [ "$(awk '{print $3}' "/proc/$pid/stat")" = T ]; }
worksheet_gone() { ! shows "<Esc/Q>uit"; }
tm send-keys -t e2e C-z
check "Ctrl+Z suspends the program" poll 5 stopped
check "the screen is the shell's while suspended" poll 5 worksheet_gone
kill -CONT "$pid"
check "continuing repaints the worksheet" poll 5 shows "<Esc/Q>uit < >"
tm send-keys -t e2e q y
check "quit after resuming" poll 5 finished

# --- The terminal goes away: the program ends rather than spin.
start 80 25
poll 10 shows "<Esc/Q>uit"
pid=$(program_pid)
tm kill-session -t e2e
gone() { [ ! -e "/proc/$pid" ]; }
check "program ends when its terminal closes" poll 5 gone

# --- A small terminal: a message, then the worksheet once it is large enough.
start 60 20
check "small terminal names both sizes" poll 10 shows "needs a terminal of 80x25; this one is 60x20"
tm resize-window -t e2e -x 100 -y 30
check "worksheet after resize" poll 10 shows "PRESS ↑↓ to Select"
tm send-keys -t e2e q y
poll 5 finished

# --- The glyphs also under a German locale.
if locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    start 80 25 LC_ALL=de_DE.UTF-8
    check "German locale shows the worksheet" poll 10 shows "PRESS ↑↓ to Select"
    tm send-keys -t e2e q y
    poll 5 finished
fi

# --- Not a terminal.
"$bin" </dev/null >"$work/out" 2>"$work/err"
code=$?
check "not a terminal: exit status 2" [ "$code" -eq 2 ]
check "not a terminal: nothing on stdout" [ ! -s "$work/out" ]
check "not a terminal: one line on stderr" [ "$(wc -l <"$work/err")" -eq 1 ]

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
