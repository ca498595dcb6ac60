#!/usr/bin/env bash
# The round kept across a real restart of the program, in a real window, used as a player would:
#   tests/end-to-end/round-restart-check.sh <quorvane or quorvane.exe> <version>
# On a private X server with openbox: a pick of 1000 tickets, a filter run, the tickets saved
# with Ctrl+S through the file dialog, the program closed by its exit button; started again with
# the saved file on its command line, the output area holds every ticket; 恢复上次的内容 brings
# back the whole round (the kept file after it is the very file kept before); and a program killed
# right after a change has kept the change before. A .exe runs under wine, in the prefix
# WINEPREFIX names; QUORVANE_DISPLAY=<n> names the display to use; SCREENSHOT=<file.png> writes a
# picture of the window after the restore.
set -euo pipefail
program_file=$1
version=$2

fail() {
  echo "round check: $*" >&2
  exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-round.XXXXXX")
program="" window_manager="" xvfb=""
trap 'kill $program $window_manager $xvfb 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
source "$(dirname "$0")/window-session.sh"
start_window_session

# Where the program keeps its round, and how it names a file of this folder.
if [[ $program_file == *.exe ]]; then
  [ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set"
  run=(wine "$program_file")
  appdata=$("$(dirname "$0")/../../scripts/wine-folder.sh" APPDATA) || fail "no folder for %APPDATA% in the wine prefix"
  kept="$appdata/Quorvane/round"
  name_of() { winepath -w "$1" 2>/dev/null; }
else
  run=("$program_file")
  export XDG_DATA_HOME=$work/data
  kept="$XDG_DATA_HOME/Quorvane/round"
  name_of() { echo "$1"; }
fi
rm -f "$kept"

window=""
start() {
  "${run[@]}" "$@" </dev/null >>"$work/program.log" 2>&1 &
  program=$!
  await_window
  sleep 1
}
wait_for_file() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.2
  done
  fail "no file $1"
}
close_by_exit_button() {
  click "${exit_button[@]}"
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$program" 2>/dev/null && fail "the exit button did not end the program"
  wait "$program" || fail "the program ended with exit code $?"
  program=""
}
ticket_count=(292 123) pick_button=(292 152) output_area=(132 160) first_filter_box=(28 362)
filter_button=(643 362) excluded_list=(330 386) selected_list=(330 408) exit_button=(294 297)

# The first run: a pick, a filter run, the tickets saved.
start
click "${ticket_count[@]}"
keys ctrl+a
xdotool type --delay 50 1000
click "${pick_button[@]}"
no_box_open "after 随机选号"
tickets=$(copy_all_of "${output_area[@]}")
count=$(grep -cE '^[0-9]+> ([0-9]{2} ){5}[0-9]{2}$' <<<"$tickets" || true)
[ "$count" -eq 1000 ] || fail "the pick gave $count tickets, not 1000"
sed -n 2p <<<"$tickets" | xclip -selection clipboard
click "${first_filter_box[@]}"
keys ctrl+v
click "${filter_button[@]}"
no_box_open "after 筛选"
excluded=$(copy_all_of "${excluded_list[@]}")
selected=$(copy_all_of "${selected_list[@]}")
[ -n "$excluded" ] || fail "the filter run excluded no number"
echo "picked 1000 tickets, the filter run excluded $excluded"

saved="$work/saved.txt"
click "${output_area[@]}"
keys ctrl+s
sleep 2
# The name typed over the one offered (Windows' name box knows no Ctrl+A).
keys Home shift+End
xdotool type --delay 30 "$(name_of "$saved")"
keys Return
wait_for_file "$saved"
printf '\xEF\xBB\xBF' | cmp -s -n 3 - "$saved" || fail "the saved file has no UTF-8 mark"
[ "$(tail -c +4 "$saved" | tr -d '\r')" = "$tickets" ] || fail "the saved file is not the tickets"
[ "$(grep -c $'\r$' "$saved")" -eq 1000 ] || fail "the saved file's lines do not end in CR LF"
echo "saved the tickets with Ctrl+S: UTF-8 with its mark, CR LF"
sleep 1
close_by_exit_button
[ -s "$kept" ] || fail "no kept round at $kept"
cp "$kept" "$work/kept-first"
echo "closed by 退出系统; the round is kept in $kept"

# The second run, with the saved file on the command line: the tickets are back in the output
# area, and 恢复上次的内容 brings back the whole round.
start "$(name_of "$saved")"
no_box_open "after opening the saved file"
[ "$(copy_all_of "${output_area[@]}")" = "$tickets" ] || fail "the opened file is not the tickets"
[ -z "$(copy_all_of "${excluded_list[@]}")" ] || fail "the window did not start as usual"
echo "started again with the saved file: every ticket is in the output area"
click "${output_area[@]}" 3
keys Down Return
no_box_open "after 恢复上次的内容"
[ "$(copy_all_of "${excluded_list[@]}")" = "$excluded" ] || fail "the excluded list was not restored"
[ "$(copy_all_of "${selected_list[@]}")" = "$selected" ] || fail "the selected list was not restored"
[ "$(copy_all_of "${output_area[@]}")" = "$tickets" ] || fail "the output area was not restored"
echo "恢复上次的内容 brought back the lists and the tickets"
screenshot
sleep 1
close_by_exit_button
cmp -s "$kept" "$work/kept-first" || fail "the round kept after the restore differs from the first"
echo "the round kept after the restore is the very round kept before"

# A killed program: the change written before the kill is there, the next one (not yet written)
# at most is lost.
start
click "${pick_button[@]}"
sleep 2
cp "$kept" "$work/kept-picked"
click "${pick_button[@]}"
kill -9 "$program"
wait "$program" 2>/dev/null || true
program=""
sleep 2  # wine's own processes let go of the program (windows-test.sh keeps its wine session)
whole() {
  python3 -c 'import sys, zlib
b = open(sys.argv[1], "rb").read()
i = b.rfind(b"end ")
sys.exit(0 if b.startswith(b"Quorvane kept round 1\n") and b[i:] == b"end %08x\n" % zlib.crc32(b[:i]) else 1)' "$1"
}
whole "$work/kept-picked" || fail "the round kept after a pick is not whole"
cmp -s "$work/kept-picked" "$work/kept-first" && fail "the pick of the third run was not kept"
whole "$kept" || fail "the kept round is damaged after a kill"
if cmp -s "$kept" "$work/kept-picked"; then
  echo "killed right after a change: the round kept before it is whole (the change was lost)"
else
  echo "killed right after a change: the change had been kept whole already"
fi
