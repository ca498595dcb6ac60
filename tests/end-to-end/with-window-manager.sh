#!/bin/sh
# Runs a command on the current X display under a window manager (openbox), which frames each
# window with a border and a title bar as a desktop does; the manager ends with the command.
set -eu
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ]; then
    echo "the window manager did not start" >&2
    exit 1
  fi
  sleep 0.05
done
"$@"
