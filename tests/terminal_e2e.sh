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

finish
