#!/usr/bin/env bash
# quorvane.exe under wine in a real window, used as a player would:
#   tests/end-to-end/windows-window-check.sh <quorvane.exe> <version>
# On a private X server (with openbox for the window frames): the window opens with its caption,
# 随机选号 fills the output area with tickets, a ticket pasted into the filter row and 筛选 move
# numbers to the excluded list, and 退出系统 ends the program with exit code 0. Runs in the wine
# prefix WINEPREFIX names (scripts/windows-test.sh makes one). SCREENSHOT=<file.png> also writes
# a picture of the window after the filter run; QUORVANE_DISPLAY=<n> names the display to use.
set -euo pipefail
exe=$1
version=$2
[ -n "${WINEPREFIX:-}" ] || { echo "WINEPREFIX is not set" >&2 && exit 2; }

fail() {
  echo "window check: $*" >&2
  exit 1
}

program="" window_manager="" xvfb=""
trap 'kill $program $window_manager $xvfb 2>/dev/null' EXIT
trap 'exit 130' INT TERM
source "$(dirname "$0")/window-session.sh"
start_window_session

wine "$exe" </dev/null >"$WINEPREFIX/program.log" 2>&1 &
program=$!
await_window
echo "window \"$(xdotool getwindowname "$window")\" open"
sleep 1

pick_button=(292 152) output_area=(132 160) first_filter_box=(28 362)
filter_button=(643 362) excluded_list=(330 386) exit_button=(294 297)

click "${pick_button[@]}"
no_box_open "after 随机选号"
tickets=$(copy_all_of "${output_area[@]}" | grep -E '^[0-9]+> ([0-9]{2} ){5}[0-9]{2}$' || true)
count=$(grep -c . <<<"$tickets" || true)
[ "$count" -eq 5 ] || fail "the pick gave $count tickets of 6 numbers, not 5: $tickets"
echo "the pick filled the output area with $count tickets, the first $(head -n 1 <<<"$tickets")"

# The first ticket, copied on this desktop, pasted into the filter row: its numbers fill it.
head -n 1 <<<"$tickets" | xclip -selection clipboard
click "${first_filter_box[@]}"
keys ctrl+v
click "${filter_button[@]}"
no_box_open "after 筛选"
excluded=$(copy_all_of "${excluded_list[@]}")
read -r -a excluded_numbers <<<"$excluded"
[ "${#excluded_numbers[@]}" -gt 0 ] || fail "the filter run excluded no number"
ticket_numbers=" $(head -n 1 <<<"$tickets" | cut -d'>' -f2) "
for number in "${excluded_numbers[@]}"; do
  [[ $ticket_numbers == *" $number "* ]] || fail "excluded $number, not in the ticket$ticket_numbers"
done
echo "the filter run excluded ${excluded_numbers[*]}"

screenshot

click "${exit_button[@]}"
status=0
for _ in $(seq 50); do
  kill -0 "$program" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$program" 2>/dev/null && fail "the exit button did not end the program"
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "the exit button ended the program with exit code 0"
