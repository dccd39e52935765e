# Shared by the end-to-end scripts: the real binary in a real terminal, tmux
# at 80x25, keys by send-keys, the screen by capture-pane. Every wait polls
# with a time-out. Source it with the binary's path as $1.
set -u
bin=$(realpath "$1")
fixtures=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/fixtures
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


# The closing line and the status of the whole script.
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
