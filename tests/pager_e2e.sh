#!/usr/bin/env bash
# The info pages on a real terminal: ? opens them, End and Home in every form
# a terminal sends them, and Esc brings back the worksheet whole.
source "$(dirname "$0")/e2e_lib.sh"

status_line="PRESS:▒<ENTER>▒<↓>▒<Pg Dn>▒<↑>▒<Pg Up>▒▒+++ <Esc> to EXIT +++▒"
on_page() { row_shows 1 "$2" && screen | sed -n 25p | grep -qF -- "[SCRN# $1 of 6]▒$status_line"; }
cursor() { tm display -p -t e2e '#{cursor_x},#{cursor_y}'; }
worksheet_whole() {
    screen -e >"$work/now" && cmp -s "$work/worksheet" "$work/now" && [ "$(cursor)" = "78,24" ]
}

start 80 25
check "worksheet shows" poll 10 shows "<Esc/Q>uit < >"
tm send-keys -t e2e Down Down
poll 5 row_shows 9 $'|\e[30m\e[47m<3>'
screen -e >"$work/worksheet"

tm send-keys -t e2e '?'
check "? opens page 1" poll 5 on_page 1 "ABOUT THE PROGRAM:"
check "page 1 in yellow on blue" row_shows 1 $'\e[93m\e[44mABOUT THE PROGRAM:'
check "status line in reverse video" row_shows 25 $'\e[30m\e[47m[SCRN# 1 of 6]'
check "cursor after the status line" [ "$(cursor)" = "77,24" ]
tm send-keys -t e2e End
check "End shows page 6" poll 5 on_page 6 "WAYS OF FINDING COORDINATE LOCATIONS:"
tm send-keys -t e2e Home
check "Home shows page 1" poll 5 on_page 1 "ABOUT THE PROGRAM:"

# The forms of Home and End that terminals and their modes send, each from page 3.
while read -r key form pg heading; do
    tm send-keys -t e2e 3
    poll 5 on_page 3 "ON TOPOGRAPHIC MAPS:"
    tm send-keys -t e2e -l $'\e'"$form"
    check "$key as ESC $form shows page $pg" poll 5 on_page "$pg" "$heading"
done <<'FORMS'
Home [H  1 ABOUT THE PROGRAM:
Home OH  1 ABOUT THE PROGRAM:
Home [1~ 1 ABOUT THE PROGRAM:
Home [7~ 1 ABOUT THE PROGRAM:
End  [F  6 WAYS OF FINDING COORDINATE LOCATIONS:
End  OF  6 WAYS OF FINDING COORDINATE LOCATIONS:
End  [4~ 6 WAYS OF FINDING COORDINATE LOCATIONS:
End  [8~ 6 WAYS OF FINDING COORDINATE LOCATIONS:
FORMS

tm send-keys -t e2e Escape
check "Esc brings the worksheet back whole, colours and cursor included" poll 5 worksheet_whole
tm send-keys -t e2e q y
check "quit afterwards" poll 5 finished
check "exit status 0" status_is 0

finish
