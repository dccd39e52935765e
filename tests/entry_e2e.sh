#!/usr/bin/env bash
# Entries typed on a real terminal: the SE corner, the line editor idling,
# numbers under a German locale.
source "$(dirname "$0")/e2e_lib.sh"

# Types `keys` once the command line shows `prompt`.
answer() {
    local prompt=$1
    shift
    poll 5 shows "$prompt" && tm send-keys -t e2e "$@"
}

start_worksheet 80 25
answer "<Esc/Q>uit < >" s
answer "SE CORNER is <M>ap or <T>ick:" m
answer "ENTER SE Corner Latitude" "34 05 30" Enter
answer "ENTER SE Corner Longitude" 1180530 Enter
check "the SE latitude in the SE box" poll 5 row_has 22 "lat N  34 05 30"
check "the SE longitude in the SE box" poll 5 row_has 23 "LNG w 118 05 30"
check "the corner kind label" row_has 21 " MAP  "
check "the map size under the Maps heading" poll 5 row_has 5 "| #  48."

tm send-keys -t e2e p
poll 5 shows "ENTER LOCATION Latitude"
pid=$(program_pid)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before_ticks=$(ticks)
sleep 1  # a measurement, not a wait: CPU used by one idle second in the line editor
check "no CPU used while the line editor waits" [ $(($(ticks) - before_ticks)) -le 1 ]
tm send-keys -t e2e Escape
answer "ENTER SE LOCATION Longitude" Escape
check "back at the command line" poll 5 shows "<Esc/Q>uit < >"
tm send-keys -t e2e q y
check "quit" poll 5 finished

# Numbers are read and shown with a point whatever the locale.
if locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    start_worksheet 80 25 LC_ALL=de_DE.UTF-8
    answer "<Esc/Q>uit < >" f
    answer "ENTER OVER distance" 12.5 Enter
    answer "ENTER UP distance" 12,5 Enter
    check "German locale: 12.5 is 12.50" poll 5 row_has 17 "OVER < 12.50 cm >"
    check "German locale: 12,5 is 12.00" poll 5 row_has 13 "UP < 12.00 cm >"
    tm send-keys -t e2e q y
    poll 5 finished
else
    not_ok "the German locale is missing (Debian: locales-all)"
fi

finish
