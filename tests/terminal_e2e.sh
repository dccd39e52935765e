#!/usr/bin/env bash
# The worksheet on a real terminal: start-up, keys, signals, sizes, locales.
source "$(dirname "$0")/e2e_lib.sh"

# --- The worksheet, the highlight, Esc, and the confirmed quit.
start 80 25
check "worksheet shows" poll 10 shows "PRESS ↑↓ to Select <M>ap <S>E CORNR lt/llg <F>ind <P>lot <?/I>nfo <Esc/Q>uit < >"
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

# --- A small terminal: a whole message, keys dropped, the worksheet as it was once large enough.
start 60 20
check "small terminal names both sizes" poll 10 shows "QUADFIX needs a terminal of 80x25; this one is 60x20."
tm send-keys -t e2e Q y Down
check "the program reads the keys at 60x20" poll 5 input_read
check "Q then Y at 60x20 does not quit" [ ! -f "$work/status" ]
tm resize-window -t e2e -x 100 -y 30
check "worksheet after resize" poll 10 shows "PRESS ↑↓ to Select"
check "no quit question, map 1 still selected" row_shows 9 $'|\e[30m\e[47m<1>'
tm resize-window -t e2e -x 40 -y 10
message_whole() { shows "QUADFIX needs a terminal of 80x25; this" && shows "one is 40x10." && shows "worksheet."; }
check "the message is whole at 40x10" poll 10 message_whole
tm resize-window -t e2e -x 80 -y 25
poll 10 shows "PRESS ↑↓ to Select"
tm send-keys -t e2e q y
poll 5 finished

# --- The glyphs also under a German locale.
if locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    start 80 25 LC_ALL=de_DE.UTF-8
    check "German locale shows the worksheet" poll 10 shows "PRESS ↑↓ to Select"
    tm send-keys -t e2e q y
    poll 5 finished
fi

# --- Ctrl+\, Ctrl+S and Ctrl+Q are keys: the bell, no signal, no frozen screen.
start_worksheet 80 25
check "the start-up bell rings on the terminal" bells_are 1
check "Ctrl+\\ rings the bell" keys_ringing 1 'C-\'
check "Ctrl+S rings the bell" keys_ringing 1 C-s
tm send-keys -t e2e Down
check "the screen is not frozen after Ctrl+S" poll 5 row_shows 8 $'|\e[30m\e[47m<2>'
check "Ctrl+Q rings the bell" keys_ringing 1 C-q
check "Shift+Tab rings the bell" keys_ringing 1 BTab
tm send-keys -t e2e M
poll 5 shows "PRESS Map # 1..6:"
check "Shift+Tab answers the map prompt with the bell" keys_ringing 1 BTab
check "and the command line comes back" poll 5 shows "<Esc/Q>uit < >"
check "the program still runs" [ ! -f "$work/status" ]

# --- Ctrl+L repaints what another program wrote over the worksheet.
printf '\033[5;5HGARBAGE' >"$(tm display -p -t e2e '#{pane_tty}')"
check "a write from outside shows" poll 5 shows GARBAGE
tm send-keys -t e2e C-l
garbage_gone() { ! shows GARBAGE && shows "<2>  7.5'"; }
check "Ctrl+L repaints the worksheet" poll 5 garbage_gone
check "Ctrl+L is no key: no bell" bells_are 7
tm send-keys -t e2e q y
check "quit after Ctrl+L" poll 5 finished

# --- Those keys are keys still after Ctrl+Z and continuing: the modes come back.
# Each in a session of its own, so that one lost mode does not hide another.
suspend_and_continue() {
    pid=$(program_pid)
    tm send-keys -t e2e C-z
    poll 5 stopped && kill -CONT "$pid" && poll 5 shows "<Esc/Q>uit < >"
}
start_worksheet 80 25
check "the worksheet comes back after Ctrl+Z and continuing" suspend_and_continue
check "after a suspend Ctrl+\\ rings the bell" keys_ringing 1 'C-\'
check "after a suspend Ctrl+\\ does not end the program" [ ! -f "$work/status" ]
tm send-keys -t e2e q y
check "quit after Ctrl+\\ that follows a suspend" poll 5 finished
check "and its exit status is 0" status_is 0

start_worksheet 80 25
check "the worksheet comes back after Ctrl+Z and continuing" suspend_and_continue
check "after a suspend Ctrl+S rings the bell" keys_ringing 1 C-s
tm send-keys -t e2e Down
check "after a suspend the screen is not frozen by Ctrl+S" poll 5 row_shows 8 $'|\e[30m\e[47m<2>'
check "after a suspend Ctrl+Q rings the bell" keys_ringing 1 C-q
tm send-keys -t e2e q y
check "quit after Ctrl+S that follows a suspend" poll 5 finished
check "and its exit status is 0" status_is 0

# --- Signals the parent left ignored, as nohup or trap '' do, stay ignored.
# `start` hands its extra arguments to env, which runs this with the program.
cat >"$work/ignoring" <<'RUN'
#!/usr/bin/env bash
trap '' USR1 HUP
exec "$@"
RUN
chmod +x "$work/ignoring"
start_worksheet 80 25 "$work/ignoring"
pid=$(program_pid)
kill -USR1 "$pid"
tm send-keys -t e2e Down
check "an ignored SIGUSR1 leaves the worksheet taking keys" poll 5 row_shows 8 $'|\e[30m\e[47m<2>'
kill -HUP "$pid"
tm send-keys -t e2e Down
check "an ignored SIGHUP leaves the worksheet taking keys" poll 5 row_shows 9 $'|\e[30m\e[47m<3>'
check "the ignored signals end nothing" [ ! -f "$work/status" ]
tm send-keys -t e2e Q y
check "Q then Y quits after the ignored signals" poll 5 finished
check "with exit status 0" status_is 0

# --- Every ending signal gives the terminal back first.
for signal in QUIT USR1 ALRM PIPE; do
    start_worksheet 80 25
    kill -"$signal" "$(program_pid)"
    check "SIG$signal ends the program" poll 5 finished
    check "SIG$signal exit status 128 + its number" status_is $((128 + $(kill -l "$signal")))
    check "terminal restored after SIG$signal" poll 5 terminal_restored
done

# A fault's signal gives the terminal back too, then takes its course (the
# status is the sanitizer's when there is one, so it is not checked).
for signal in SEGV ABRT; do
    start_worksheet 80 25
    kill -"$signal" "$(program_pid)"
    check "SIG$signal ends the program" poll 10 finished
    check "terminal restored after SIG$signal" poll 5 terminal_restored
done

# --- Terminals that cannot address the cursor are refused without a write.
for term in dumb no-such-terminal; do
    start 80 25 TERM="$term"
    check "TERM=$term refused" poll 10 finished
    check "TERM=$term exit status 2" status_is 2
    only_the_message() { [ "$(screen | grep -v '^$' | head -1)" = "quadfix: $1" ]; }
done
start 80 25 TERM=dumb
poll 10 finished
check "TERM=dumb: one line naming TERM" only_the_message "terminal type 'dumb' cannot move the cursor"

# --- LINES and COLUMNS do not override the terminal's size.
start 80 25 LINES=24 COLUMNS=70
check "LINES=24 in an 80x25 terminal still shows the worksheet" poll 10 shows "<Esc/Q>uit < >"
tm send-keys -t e2e q y
poll 5 finished

# --- The worksheet centred in a larger terminal.
start 100 30
poll 10 shows "<Esc/Q>uit < >"
title_at_row_3_col_11() { screen | sed -n 3p | grep -q '^          QUADFIX.EXE'; }
check "in 100x30 the title starts at row 3, column 11" title_at_row_3_col_11
tm send-keys -t e2e q y
poll 5 finished

# --- Without UTF-8 and without colours.
start 80 25 LANG=C LC_ALL=C
check "LANG=C shows the worksheet" poll 10 shows "to Select <M>ap <S>E CORNR"
lines_drawn() { screen | sed -n 3p | grep -q -- '+-------------- Maps --------------+'; }
check "LANG=C shows the boxes" lines_drawn
tm send-keys -t e2e q y
poll 5 finished
start 80 25 TERM=vt100
check "TERM=vt100 shows the worksheet" poll 10 shows "<Esc/Q>uit < >"
check "TERM=vt100 shows the title in reverse video" row_shows 1 $'\e[7mQUADFIX.EXE'
tm send-keys -t e2e q y
poll 5 finished

# --- Not a terminal.
"$bin" </dev/null >"$work/out" 2>"$work/err"
code=$?
check "not a terminal: exit status 2" [ "$code" -eq 2 ]
check "not a terminal: nothing on stdout" [ ! -s "$work/out" ]
check "not a terminal: one line on stderr" [ "$(wc -l <"$work/err")" -eq 1 ]

finish
