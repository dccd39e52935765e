#!/usr/bin/env bash
# The Debian package: what it holds, and the program extracted from it run in
# a scratch folder. Give the package's path.
set -u
deb=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; passed=$((passed + 1)); else echo "FAIL: $what"; failed=$((failed + 1)); fi; }

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
holds() { grep -qx -- "$1" "$work/contents"; }
check "holds the program" holds ./usr/bin/quadfix
check "holds the datum program" holds ./usr/libexec/quadfix/quadfix-datum
check "depends on PROJ and its data" sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libproj25.*proj-data'"
check "holds the man page" holds ./usr/share/man/man1/quadfix.1
check "holds the bash completion" holds ./usr/share/bash-completion/completions/quadfix
check "names the package quadfix" [ "$(dpkg-deb -f "$deb" Package)" = quadfix ]
version=$(sed -n 's/^project(quadfix VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
check "carries the project's version" [ "$(dpkg-deb -f "$deb" Version)" = "$version" ]

dpkg-deb -x "$deb" "$work/root"
bin="$work/root/usr/bin/quadfix"
check "the program is stripped" sh -c "! file '$bin' | grep -q 'not stripped'"
check "the extracted program runs: --version" [ "$("$bin" --version </dev/null)" = "quadfix $version" ]
check "the extracted program runs: a plot" \
    [ "$("$bin" plot 340730 1181500 341000 1181930 </dev/null)" = "19.26 28.82" ]
check "the extracted program converts a datum through its datum program" \
    [ "$("$bin" datum --from NAD27 --to NAD83 340730 1181500 </dev/null)" = "34 07 30 118 15 03 ±11 m" ]
check "the datum program is stripped" \
    sh -c "! file '$work/root/usr/libexec/quadfix/quadfix-datum' | grep -q 'not stripped'"
completes() {
    bash -c "source '$work/root/usr/share/bash-completion/completions/quadfix'
             COMP_WORDS=(quadfix find --d); COMP_CWORD=2; _quadfix; echo \"\${COMPREPLY[*]}\"" |
        grep -qx -- '--delimiter --decimal --datum'
}
check "the completion completes find's options" completes

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
