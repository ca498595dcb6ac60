#!/usr/bin/env bash
# Prints the Unix path of a folder that a Windows environment variable names, in the wine prefix
# WINEPREFIX names:   scripts/wine-folder.sh APPDATA
# cmd's answer goes through a file, not a pipe (wine's background processes may hold a pipe), and
# is asked again a few times: it has once given no answer at all, and an empty answer would turn
# every path built on it into a path under /.
set -uo pipefail
name=$1
[ -n "${WINEPREFIX:-}" ] || { echo "wine-folder: WINEPREFIX is not set" >&2 && exit 2; }
answer=$(mktemp)
trap 'rm -f "$answer"' EXIT
for attempt in 1 2 3 4 5; do
  wine cmd /c echo "%$name%" </dev/null >"$answer" 2>/dev/null
  windows=$(tr -d '\r\n' <"$answer")
  if [ -n "$windows" ] && [[ $windows != *%* ]]; then
    unix=$(winepath -u "$windows" 2>/dev/null </dev/null)
    if [ -n "$unix" ] && [[ $unix == "$WINEPREFIX"/* ]]; then
      echo "$unix"
      exit 0
    fi
  fi
  sleep "$attempt"
done
echo "wine-folder: no folder for %$name% in $WINEPREFIX (cmd answered '${windows:-}')" >&2
exit 1
