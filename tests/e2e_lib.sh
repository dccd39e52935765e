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
row_has() { screen | sed -n "$1p" | grep -qF -- "$2"; }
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

# Every bell the program rings adds a line to $work/bells. A session that
# outlives the program's keeps the server, and the hook, in place.
tm new-session -d -s keep "exec cat"
tm set-hook -g alert-bell "run-shell 'echo >>$work/bells'"
bells() { wc -l <"$work/bells"; }
bells_are() { [ "$(bells)" -eq "$1" ]; }

# Starts the program in a fresh pane of `cols` x `rows`; the rest of the
# arguments are the environment's changes.
start() {
    local cols=${1:-80} rows=${2:-25}
    shift 2 2>/dev/null
    tm kill-session -t e2e 2>/dev/null
    rm -f "$work/status" "$work/before" "$work/after"
    : >"$work/bells"
    tm new-session -d -s e2e -x "$cols" -y "$rows" "$work/run.sh" env "$@" "$bin"
}

# True once the program has read every byte typed into its terminal
# (FIONREAD on the pane's tty is 0).
input_read() {
    perl -e 'open(my $t, "<", $ARGV[0]) or exit 1; my $n = pack("i", 0);
             ioctl($t, 0x541B, $n) or exit 1; exit(unpack("i", $n) == 0 ? 0 : 1)' \
        "$(tm display -p -t e2e '#{pane_tty}')"
}

# Waits for the worksheet, then for the bell that starts it.
start_worksheet() {
    start "$@"
    poll 10 shows "<Esc/Q>uit < >" && poll 5 bells_are 1
}

# Keys, then a wait until the bells they ring have been counted.
keys_ringing() {
    local expected=$(($(bells) + $1))
    shift
    tm send-keys -t e2e "$@"
    poll 5 bells_are "$expected"
}


# The closing line and the status of the whole script.
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
