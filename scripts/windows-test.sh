#!/usr/bin/env bash
# The Windows build's checks under wine (make windows-test): scripts/windows-test.sh [build-dir]
#   1. the core and window tests, cross-built, run by ctest under wine (the off-screen platform);
#   2. the installer installs silently for the user, with its Start-menu entry, and uninstalls;
#   3. quorvane.exe itself in a real window on a private X server: the caption, a pick that fills
#      the output area, a filter run that excludes numbers, closed by its own exit button, exit 0;
#   4. the round kept across a real restart of quorvane.exe (scripts/round-restart-check.sh).
# Everything runs in a wine prefix made in a temporary folder and removed afterwards.
#   SCREENSHOT=<file.png>  also writes a picture of the window after the filter run
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
build=$(cd "$build" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no version in $build/CMakeCache.txt" >&2 && exit 1; }

step() {
  local start=$SECONDS
  echo "== $1"
  "${@:2}"
  echo "== $1: done in $((SECONDS - start)) s"
}

export WINEPREFIX WINEDEBUG=-all WINEARCH=win64
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-wine.XXXXXX")
# No offers to install Mono or Gecko into the fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# One private X display for the whole wine session: wine's desktop process, started with the
# prefix, stays tied to the display it first saw.
for display in $(seq 110 199); do
  [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] || break
done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$display QUORVANE_DISPLAY=$display
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.2
done
trap 'wineserver -k 2>/dev/null; kill "$xvfb" 2>/dev/null; rm -rf "$WINEPREFIX"' EXIT
trap 'exit 130' INT TERM

# The prefix, and a wine session that outlives each program: started here with its output away
# from ctest's pipes, it is the one every test joins, so none of them waits on wine's start-up.
make_prefix() {
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  # The fonts the window asks for on a Chinese Windows, mapped to the CJK fonts Debian installs
  # (fonts-arphic-uming, fonts-arphic-ukai), in this prefix only.
  local key='HKCU\Software\Wine\Fonts\Replacements'
  local font
  for font in SimSun NSimSun 宋体 新宋体; do
    wine reg add "$key" /v "$font" /d "AR PL UMing CN" /f </dev/null >/dev/null 2>&1
  done
  for font in KaiTi STXingkai 楷体 华文行楷; do
    wine reg add "$key" /v "$font" /d "AR PL UKai CN" /f </dev/null >/dev/null 2>&1
  done
}

# The program file stands alone: it asks for Windows' own DLLs only (no C++ runtime, no Qt), and
# carries its version resource and icon.
check_program_file() {
  local exe="$build/ui/quorvane.exe" dlls foreign
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -u)
  echo "needs: $(tr '\n' ' ' <<<"$dlls")"
  foreign=$(grep -viE '^(api-ms-win-.*|kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|imm32|winmm|ws2_32|uxtheme|dwmapi|version|shlwapi|setupapi|netapi32|userenv|wtsapi32|d3d11|d3d9|dxgi|dwrite|authz|mpr|msvcrt|ucrtbase|crypt32|rpcrt4|secur32|bcrypt|comctl32|winspool\.drv|cfgmgr32|ntdll|mswsock|iphlpapi|shcore)(\.dll)?$' <<<"$dlls" || true)
  [ -z "$foreign" ] || { echo "quorvane.exe needs DLLs Windows does not have: $foreign" >&2 && return 1; }
  local strings
  strings=$(strings -el "$exe")
  for expected in ProductName FileVersion FileDescription "$version"; do
    grep -qx "$expected" <<<"$strings" || { echo "no $expected in the version resource" >&2 && return 1; }
  done
  x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.rsrc' || { echo "no resources" >&2 && return 1; }
  echo "stands alone, $(stat -c %s "$exe") bytes, version resource $version"
}

# Wine hands a program WINEQT_* as QT_*: the off-screen platform's fonts are read from a folder,
# here Debian's Chinese fonts, whose Latin letters serve too. Wine itself wants the X display even
# for the hidden window that Qt's event loop keeps on Windows.
run_tests() {
  WINEQT_QPA_FONTDIR=$(winepath -w /usr/share/fonts/truetype/arphic 2>/dev/null) \
    ctest --test-dir "$build" -j "${JOBS:-2}" --output-on-failure --no-tests=error
}

check_installer() {
  local installer="$build/quorvane-$version-setup.exe" target='C:\users\Public\quorvane-test'
  local folder
  wine "$installer" /S "/D=$target" </dev/null >/dev/null 2>&1
  folder=$(winepath -u "$target")
  for file in quorvane.exe README.txt LICENSE.txt CHANGELOG.txt uninstall.exe; do
    [ -f "$folder/$file" ] || { echo "the installer left no $file" >&2 && return 1; }
  done
  cmp "$folder/quorvane.exe" "$build/ui/quorvane.exe"
  local menu
  menu=$(winepath -u "$(wine cmd /c echo %APPDATA% </dev/null 2>/dev/null | tr -d '\r')")
  [ -f "$menu/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk" ] ||
    { echo "no Start-menu entry" >&2 && return 1; }
  wine "$folder/uninstall.exe" /S </dev/null >/dev/null 2>&1
  # The uninstaller copies itself away and removes the folder from there: wait for it.
  local tries
  for tries in $(seq 50); do
    [ -e "$folder/quorvane.exe" ] || break
    sleep 0.2
  done
  [ ! -e "$folder/quorvane.exe" ] || { echo "the uninstaller left the program" >&2 && return 1; }
  [ ! -e "$menu/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk" ] ||
    { echo "the uninstaller left the Start-menu entry" >&2 && return 1; }
  echo "installed into $target, Start-menu entry made, uninstalled"
}

step "program file" check_program_file
step "wine prefix" make_prefix
step "tests under wine" run_tests
step "installer" check_installer
step "the program in a real window" scripts/windows-window-check.sh "$build/ui/quorvane.exe" "$version"
step "the round kept across a restart" scripts/round-restart-check.sh "$build/ui/quorvane.exe" "$version"
