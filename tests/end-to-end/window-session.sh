# The player's hands on the program's window, for the scripts that use it in a real window
# (sourced, not run). start_window_session sets DISPLAY to a private X server (or the one
# QUORVANE_DISPLAY names) under openbox, which frames windows as a desktop does; the caller's
# EXIT trap ends $window_manager and $xvfb. The helpers act on the window $window.

start_window_session() {
  local display=${QUORVANE_DISPLAY:-}
  if [ -z "$display" ]; then
    for display in $(seq 110 199); do
      [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] || break
    done
  fi
  export DISPLAY=:$display
  # The display named may be running already (windows-test.sh keeps one for the wine session).
  if [ ! -e "/tmp/.X11-unix/X$display" ]; then
    Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    xvfb=$!
  fi
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.2
  done
  openbox </dev/null >/dev/null 2>&1 &
  window_manager=$!
  # The window manager ready before the window opens, so that it frames the window when it maps.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.2
  done
}

# Waits for the window captioned QuorvaneV$version of the started $program and sets $window to
# it; calls the caller's fail when the program ends first or no such window opens.
await_window() {
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "^QuorvaneV${version//./\\.}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || fail "the program ended before its window opened"
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window with the caption QuorvaneV$version"
}

# Positions in the window, from the layout: a control's place in its group box plus the box's.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}" && sleep 0.4; }
keys() { xdotool key --clearmodifiers "$@" && sleep 0.4; }
# What a box holds, through the clipboard (emptied first, so that a copy that fails shows; the
# clipboard's keeper must not hold the output of the command substitution open).
copy_all_of() {
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  click "$1" "$2"
  keys ctrl+a ctrl+c
  timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true
}
# A box of the program's own (an error, say) would stand in front of the window.
no_box_open() {
  local boxes
  boxes=$( (xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null || true) | wc -l)
  [ "$boxes" -eq 0 ] || fail "a box opened: $1"
}
# Writes a picture of the window, its frame included, to $SCREENSHOT when that is set.
screenshot() {
  [ -n "${SCREENSHOT:-}" ] || return 0
  xdotool mousemove 1 1
  sleep 0.5
  local frame
  frame=$(xwininfo -children -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  import -window "${frame:-$window}" "$SCREENSHOT"
  echo "wrote $SCREENSHOT"
}
