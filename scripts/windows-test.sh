#!/usr/bin/env bash
# The Windows build's checks under wine (make windows-test): scripts/windows-test.sh [build-dir]
#   1. the core and window tests, cross-built, run by ctest under wine (the off-screen platform);
#   2. the installer installs silently for the user, with its Start-menu entry, and uninstalls;
#      over a running copy, silently and in its window as a Chinese player runs it, the
#      installer and the uninstaller change nothing until it is closed, and say so;
#   3. quorvane.exe itself in a real window on a private X server: the caption, a pick that fills
#      the output area, a filter run that excludes numbers, closed by its own exit button, exit 0;
#   4. the round kept across a real restart of quorvane.exe (tests/end-to-end/round-restart-check.sh).
# Everything runs in a wine prefix made in a temporary folder and removed afterwards.
#   SCREENSHOT=<file.png>  also writes a picture of the window after the filter run
#   SCREENSHOTS=<folder>   also writes pictures of the installer's and uninstaller's windows
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
build=$(cd "$build" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "no version in $build/CMakeCache.txt" >&2 && exit 1; }
app_id=$(sed -n 's/^QUORVANE_APP_ID:INTERNAL=//p' "$build/CMakeCache.txt")
[ -n "$app_id" ] || { echo "no application id in $build/CMakeCache.txt" >&2 && exit 1; }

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
# A Chinese desktop for the installer's checks, as a Chinese player has it: the locale compiled
# into a private folder, so that the system's own are left alone.
locales=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-locales.XXXXXX")
trap 'wineserver -k 2>/dev/null; kill "$xvfb" ${window_manager:-} 2>/dev/null; rm -rf "$WINEPREFIX" "$locales"' EXIT
trap 'exit 130' INT TERM

# The prefix, and a wine session that outlives each program: started here with its output away
# from ctest's pipes, it is the one every test joins, so none of them waits on wine's start-up.
make_prefix() {
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  # Debian's wine calls itself Windows 7; the program and its installer need Windows 10.
  windows_version win10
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
  # The manifest Windows reads at start-up, and the version block in Chinese beside the English.
  local resources
  resources=$(x86_64-w64-mingw32-windres "$exe" -O rc 2>/dev/null)
  for expected in '1 24 /\* RT_MANIFEST \*/' '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' \
    '>PerMonitorV2<' '<longPathAware[^>]*>true<' 'BLOCK "080404B0"' 'BLOCK "040904B0"' \
    'Translation", 0x409, 1200, 0x804, 1200'; do
    grep -q "$expected" <<<"$resources" || { echo "no $expected in the resources" >&2 && return 1; }
  done
  echo "stands alone, $(stat -c %s "$exe") bytes, version resource $version in English and Chinese, manifest"
}

# Wine hands a program WINEQT_* as QT_*: the off-screen platform's fonts are read from a folder,
# here Debian's Chinese fonts, whose Latin letters serve too. Wine itself wants the X display even
# for the hidden window that Qt's event loop keeps on Windows. On a loaded machine wine now and
# then fails to start a test at all (it ends in a hundredth of a second with no output), so a test
# that fails is run once more; one that fails twice fails the step.
run_tests() {
  WINEQT_QPA_FONTDIR=$(winepath -w /usr/share/fonts/truetype/arphic 2>/dev/null) \
    ctest --test-dir "$build" -j "${JOBS:-2}" --output-on-failure --no-tests=error \
      --repeat until-pass:2
}

# The Windows version the prefix reports: win7, win10...
windows_version() {
  wine winecfg -v "$1" </dev/null >/dev/null 2>&1
}

# The uninstall entry's value `name`, as reg prints it ("" when there is none).
uninstall_value() {
  chinese wine reg query "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id" \
    /v "$1" </dev/null 2>/dev/null | iconv -f GB18030 -t UTF-8 | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}

# Runs a command as on a Chinese Windows: the installer's pages, its boxes and reg's output (in
# code page 936) in Chinese.
chinese() {
  LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 LOCPATH=$locales "$@"
}
make_locale() {
  localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8"
}
menu_entry="Quorvane 彩票选号器.lnk"

# The uninstaller copies itself away and removes the folder from there: waits until it has.
wait_for_removal() {
  local tries
  for tries in $(seq 50); do
    [ -e "$1" ] || return 0
    sleep 0.2
  done
  return 1
}

check_installer() {
  local installer="$build/quorvane-$version-setup.exe"
  local first='C:\users\Public\quorvane-test' second='C:\users\Public\quorvane-moved'
  local folder moved menu links size status=0 manifest
  # The installer draws itself sharp at every scale, as the program does: its manifest says so.
  manifest=$(strings -a "$installer" | grep -E '<(dpiAware|dpiAwareness) ' || true)
  grep -q '>true<' <<<"$manifest" && grep -q '>PerMonitorV2' <<<"$manifest" ||
    { echo "the installer's manifest declares no DPI awareness: $manifest" >&2 && return 1; }
  # Before Windows 10 the installer refuses, installing nothing.
  windows_version win7
  chinese wine "$installer" /S "/D=$first" </dev/null >/dev/null 2>&1 || status=$?
  windows_version win10
  [ "$status" -ne 0 ] && [ ! -e "$(winepath -u "$first")" ] ||
    { echo "the installer went on on Windows 7 (status $status)" >&2 && return 1; }
  echo "refused on Windows 7 with status $status"
  chinese wine "$installer" /S "/D=$first" </dev/null >/dev/null 2>&1
  folder=$(winepath -u "$first")
  for file in quorvane.exe README.txt LICENSE.txt CHANGELOG.txt uninstall.exe licenses/README.txt \
    licenses/Qt.txt licenses/LGPL-3.txt licenses/GPL-3.txt licenses/MinGW-w64.txt licenses/GCC.txt; do
    [ -f "$folder/$file" ] || { echo "the installer left no $file" >&2 && return 1; }
  done
  cmp "$folder/quorvane.exe" "$build/ui/quorvane.exe"
  menu="$(scripts/wine-folder.sh APPDATA)/Microsoft/Windows/Start Menu/Programs" || return 1
  # Start finds it by its Chinese name as well as by Quorvane, and so does the apps list.
  [ -f "$menu/$menu_entry" ] || { echo "no Start-menu entry $menu_entry" >&2 && return 1; }
  [ "$(uninstall_value DisplayName)" = "Quorvane 彩票选号器" ] ||
    { echo "the uninstall entry is called $(uninstall_value DisplayName)" >&2 && return 1; }
  # Settings shows the size from EstimatedSize, in KiB: about the program's.
  size=$(($(uninstall_value EstimatedSize)))
  [ "$size" -ge $(($(stat -c %s "$folder/quorvane.exe") / 1024)) ] ||
    { echo "EstimatedSize is $size KiB, less than the program" >&2 && return 1; }
  echo "installed into $first, Start-menu entry \"${menu_entry%.lnk}\" made, EstimatedSize $size KiB"

  # Again, without a folder: an update of the installed copy, in its folder (the program, made
  # old here, is written anew).
  touch -d '2000-01-01' "$folder/quorvane.exe"
  chinese wine "$installer" /S </dev/null >/dev/null 2>&1
  [ "$(stat -c %Y "$folder/quorvane.exe")" -gt "$(date -d '2000-01-02' +%s)" ] ||
    { echo "installed again, the program in $first was not updated" >&2 && return 1; }
  [ "$(uninstall_value InstallLocation)" = "$first" ] ||
    { echo "installed again, the uninstall entry names $(uninstall_value InstallLocation)" >&2 && return 1; }
  local_appdata=$(scripts/wine-folder.sh LOCALAPPDATA) || return 1
  [ ! -e "$local_appdata/Programs/Quorvane" ] ||
    { echo "installed again, a second copy went to the default folder" >&2 && return 1; }
  echo "installed again: updated in $first"

  # Into another folder: the first copy is removed, not orphaned.
  chinese wine "$installer" /S "/D=$second" </dev/null >/dev/null 2>&1
  moved=$(winepath -u "$second")
  [ -f "$moved/quorvane.exe" ] || { echo "no program in $second" >&2 && return 1; }
  wait_for_removal "$folder" || { echo "installed elsewhere, $first is still there" >&2 && return 1; }
  [ "$(uninstall_value InstallLocation)" = "$second" ] ||
    { echo "the uninstall entry names $(uninstall_value InstallLocation), not $second" >&2 && return 1; }
  links=$(find "$menu" -iname 'quorvane*.lnk' | wc -l)
  [ "$links" -eq 1 ] || { echo "$links Start-menu entries" >&2 && return 1; }
  echo "installed into $second: the copy in $first removed first"

  chinese wine "$moved/uninstall.exe" /S </dev/null >/dev/null 2>&1
  wait_for_removal "$moved" || { echo "the uninstaller left $moved" >&2 && return 1; }
  [ ! -e "$menu/$menu_entry" ] || { echo "the uninstaller left the Start-menu entry" >&2 && return 1; }
  [ -z "$(uninstall_value InstallLocation)" ] ||
    { echo "the uninstaller left the uninstall entry" >&2 && return 1; }
  echo "uninstalled: folder, Start-menu entry and uninstall entry gone"
}

source tests/end-to-end/window-session.sh

# The windows of the installer and the uninstaller as a player sees them: pages and boxes alike
# are captioned "Quorvane <version> 安装" (卸载 for the uninstaller). await_caption sets $found
# to the first window so captioned other than the one given second (the page, to find its box).
await_caption() {
  local tries
  found=""
  for tries in $(seq 150); do
    found=$( (xdotool search --onlyvisible --name "$1" 2>/dev/null || true) | grep -vx "${2:-none}" | head -n 1 || true)
    [ -n "$found" ] && return 0
    sleep 0.2
  done
  echo "no window captioned $1" >&2
  return 1
}
await_no_caption() {
  local tries
  for tries in $(seq 150); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  echo "a window captioned $1 stayed open" >&2
  return 1
}
press() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  sleep 0.4
  xdotool key --clearmodifiers "${@:2}"
  sleep 1
}
shot() {
  [ -n "${SCREENSHOTS:-}" ] || return 0
  mkdir -p "$SCREENSHOTS"
  import -window root "$SCREENSHOTS/$1.png"
}
# The installed program, started as from its Start-menu entry, and closed with its own exit
# button.
start_copy() {
  wine "$1/quorvane.exe" </dev/null >/dev/null 2>&1 &
  copy=$!
  await_caption "^QuorvaneV${version//./\\.}\$" || return 1
  copy_window=$found
}
close_copy() {
  xdotool windowactivate --sync "$copy_window" >/dev/null 2>&1 || true
  sleep 0.4
  xdotool mousemove --window "$copy_window" 294 297 click 1
  wait "$copy" || { echo "the running copy ended with status $?" >&2 && return 1; }
}
# The program's file unchanged since `touch -d 2000-01-01`.
untouched() { [ "$(stat -c %Y "$1")" -lt "$(date -d '2000-01-02' +%s)" ]; }

# Installing and uninstalling over a running copy: silently, each changes nothing, exits with
# status 2 and says why on its standard error; in its window, each asks for the copy to be
# closed (重试 or 取消), and goes on once it is.
check_running_copy() {
  local installer="$build/quorvane-$version-setup.exe" v=${version//./\\.}
  local first='C:\users\Public\quorvane-running' second='C:\users\Public\quorvane-other'
  local folder moved menu status message box page program_pid
  # openbox on the session's display, for the windows' frames and their activation.
  start_window_session
  chinese wine "$installer" /S "/D=$first" </dev/null >/dev/null 2>&1
  folder=$(winepath -u "$first")
  moved=$(winepath -u "$second")
  menu="$(scripts/wine-folder.sh APPDATA)/Microsoft/Windows/Start Menu/Programs" || return 1
  start_copy "$folder" || return 1
  touch -d '2000-01-01' "$folder/quorvane.exe"

  status=0
  message=$(chinese wine "$installer" /S </dev/null 2>&1) || status=$?
  [ "$status" -eq 2 ] || { echo "a silent update over a running copy ended with status $status" >&2 && return 1; }
  grep -q 'Quorvane 正在运行，没有安装' <<<"$message" ||
    { echo "a silent update over a running copy said: $message" >&2 && return 1; }
  untouched "$folder/quorvane.exe" || { echo "a silent update replaced the running copy" >&2 && return 1; }
  echo "updated silently over a running copy: status 2, \"$(tr -d '\r' <<<"$message")\", nothing replaced"

  status=0
  message=$(chinese wine "$installer" /S "/D=$second" </dev/null 2>&1) || status=$?
  [ "$status" -eq 2 ] && [ ! -e "$moved/quorvane.exe" ] && [ -f "$folder/uninstall.exe" ] &&
    [ "$(uninstall_value InstallLocation)" = "$first" ] ||
    { echo "a silent move of a running copy ended with status $status: $message" >&2 && return 1; }
  echo "moved silently with a copy running: status 2, nothing installed, nothing removed"

  # In place (_?=), so that the status is the uninstaller's own rather than that of the copy of
  # itself it otherwise starts from a temporary folder.
  status=0
  message=$(chinese wine "$folder/uninstall.exe" /S "_?=$first" </dev/null 2>&1) || status=$?
  [ "$status" -eq 2 ] && grep -q 'Quorvane 正在运行，没有卸载' <<<"$message" ||
    { echo "a silent uninstall of a running copy ended with status $status: $message" >&2 && return 1; }
  [ -f "$folder/quorvane.exe" ] && [ -f "$menu/$menu_entry" ] &&
    [ "$(uninstall_value InstallLocation)" = "$first" ] ||
    { echo "a silent uninstall of a running copy removed part of it" >&2 && return 1; }
  echo "uninstalled silently with the copy running: status 2, \"$(tr -d '\r' <<<"$message")\", program and entries kept"

  # The player's uninstall, cancelled at the box: the page says it stopped, nothing goes.
  chinese wine "$folder/uninstall.exe" </dev/null >/dev/null 2>&1 &
  await_caption "^Quorvane $v 卸载" || return 1
  page=$found
  shot uninstall-1-confirm
  press "$page" Return
  await_caption "^Quorvane $v 卸载" "$page" || return 1
  box=$found
  shot uninstall-2-running
  press "$box" Escape
  shot uninstall-3-stopped
  press "$page" Escape
  await_no_caption "^Quorvane $v 卸载" || return 1
  [ -f "$folder/quorvane.exe" ] && [ -f "$folder/uninstall.exe" ] && [ -f "$menu/$menu_entry" ] &&
    [ "$(uninstall_value InstallLocation)" = "$first" ] ||
    { echo "an uninstall cancelled at the box removed part of the copy" >&2 && return 1; }
  echo "the uninstaller's box over a running copy, cancelled: nothing removed"

  # The player's install into another folder given by /D=: the folder page shows it; the box
  # asks for the running copy to be closed; once it is, 重试 goes on, and the copy in the old
  # folder is uninstalled.
  chinese wine "$installer" "/D=$second" </dev/null >/dev/null 2>&1 &
  program_pid=$!
  await_caption "^Quorvane $v 安装" || return 1
  page=$found
  shot install-1-welcome
  # Its pictures are the program's own: NSIS unpacks those it shows into its temporary folder.
  local temp pictures=""
  temp=$(scripts/wine-folder.sh TEMP) || return 1
  for pictures in $(ls -td "$temp"/ns*.tmp 2>/dev/null); do
    [ -f "$pictures/modern-wizard.bmp" ] && break
  done
  cmp -s "$pictures/modern-wizard.bmp" "$build/windows/installer-side.bmp" &&
    cmp -s "$pictures/modern-header.bmp" "$build/windows/installer-header.bmp" ||
    { echo "the installer shows pictures not its own (${pictures:-none unpacked})" >&2 && return 1; }
  echo "the installer's pages show the program's own pictures"
  press "$page" Return
  shot install-2-licence
  press "$page" Return
  shot install-3-folder
  press "$page" Return
  await_caption "^Quorvane $v 安装" "$page" || return 1
  box=$found
  shot install-4-running
  close_copy
  press "$box" Return
  for _ in $(seq 50); do
    [ "$(uninstall_value InstallLocation)" = "$second" ] && break
    sleep 0.2
  done
  sleep 1
  shot install-5-finished
  # The finish page's "运行 Quorvane" off, then 完成.
  press "$page" space
  press "$page" alt+f
  wait "$program_pid" || { echo "the installer ended with status $?" >&2 && return 1; }
  [ -f "$moved/quorvane.exe" ] && [ "$(uninstall_value InstallLocation)" = "$second" ] ||
    { echo "the folder given by /D= was not installed into" >&2 && return 1; }
  wait_for_removal "$folder" || { echo "installed elsewhere, $first is still there" >&2 && return 1; }
  echo "installed into $second as /D= asked, once the running copy was closed; $first removed"

  # The player's uninstall once more, 重试 after closing the copy: all of it goes.
  start_copy "$moved" || return 1
  chinese wine "$moved/uninstall.exe" </dev/null >/dev/null 2>&1 &
  await_caption "^Quorvane $v 卸载" || return 1
  page=$found
  press "$page" Return
  await_caption "^Quorvane $v 卸载" "$page" || return 1
  box=$found
  close_copy
  press "$box" Return
  wait_for_removal "$moved" || { echo "uninstalled after 重试, $moved is still there" >&2 && return 1; }
  shot uninstall-4-done
  press "$page" Return
  await_no_caption "^Quorvane $v 卸载" || return 1
  [ ! -e "$menu/$menu_entry" ] && [ -z "$(uninstall_value InstallLocation)" ] ||
    { echo "uninstalled after 重试, an entry is left" >&2 && return 1; }
  echo "the uninstaller's box over a running copy: 重试 once it was closed removed all of it"
  kill "$window_manager" 2>/dev/null
  wait "$window_manager" 2>/dev/null || true
  window_manager=""
}

# What wine's console shows on a terminal, as text: it moves the cursor over blanks.
console_text() {
  perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g'
}

# --help and a refusal typed in cmd.exe: the Windows help and the refusal arrive in its console,
# with the exit status. (cmd on a terminal hands its handles on to any program; in a console
# window of its own, wineconsole, a window program is handed none and reaches the console only
# by joining it, which ReachTheCallersConsole does.)
check_console_help() {
  local shown
  shown=$(cd "$build/ui" && script -qc "wine cmd /c quorvane.exe --help" /dev/null </dev/null | console_text)
  grep -q '^Usage: quorvane ' <<<"$shown" || { echo "no help in the console: $shown" >&2 && return 1; }
  grep -q 'README.txt' <<<"$shown" || { echo "the help does not point to README.txt" >&2 && return 1; }
  ! grep -qE 'xcb|wayland|man quorvane' <<<"$shown" || { echo "the help names Linux: $shown" >&2 && return 1; }
  shown=$(cd "$build/ui" && script -qc "wine cmd /c 'quorvane.exe -v extra & echo status %errorlevel%'" /dev/null </dev/null | console_text)
  grep -q "unexpected argument 'extra'" <<<"$shown" && grep -q 'status 2' <<<"$shown" ||
    { echo "-v extra was not refused with status 2 in the console: $shown" >&2 && return 1; }
  echo "the help and a refusal (status 2) arrive in cmd's console"
}

# The relink kit links a working program from its object files and the Qt of this build.
check_relink_kit() {
  local kit qt relinked
  kit=$(mktemp -d)
  qt=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build/CMakeCache.txt")
  qt=$(cd "$qt/../../.." && pwd)
  (cd "$kit" && unzip -q "$build/quorvane-$version-windows-x86_64-relink.zip")
  relinked=$(sh "$kit/quorvane-$version-windows-x86_64-relink/relink.sh" "$qt")
  [ "$(wine "$relinked" --version </dev/null 2>/dev/null | tr -d '\r' | head -n 1)" = "quorvane $version" ] ||
    { echo "the relinked program does not answer --version" >&2 && rm -rf "$kit" && return 1; }
  echo "relinked from the kit: $(stat -c %s "$relinked") bytes (the build's: $(stat -c %s "$build/ui/quorvane.exe")), answers --version"
  # Its readme names every archive it holds and every object in each.
  local root="$kit/quorvane-$version-windows-x86_64-relink" archive member count=0
  while IFS= read -r archive; do
    grep -q "^   ${archive#"$root/"}" "$root/README.txt" ||
      { echo "the kit's readme does not name ${archive#"$root/"}" >&2 && rm -rf "$kit" && return 1; }
    [[ $archive == *.a ]] || continue
    for member in $(x86_64-w64-mingw32-ar t "$archive"); do
      grep -qF "$member" "$root/README.txt" ||
        { echo "the kit's readme does not name $member" >&2 && rm -rf "$kit" && return 1; }
      count=$((count + 1))
    done
  done < <(find "$root" -name '*.a' -o -name '*.obj')
  echo "the kit's readme names each of its archives and their $count objects"
  rm -rf "$kit"
  check_qt_source_key "$qt"
}

# scripts/build-qt-windows.sh keys the Qt it builds by the source tree it is given: Debian's own,
# fetched, is the Qt of this build; a tree given builds elsewhere, and anew once changed; a tree
# of another version is refused.
check_qt_source_key() {
  local tree fetched given changed status=0
  tree=$(mktemp -d)
  fetched=$(scripts/build-qt-windows.sh --folder)
  [ "$fetched" = "$1" ] || { echo "the fetched Qt's folder is $fetched, not this build's $1" >&2 && return 1; }
  printf '#!/bin/sh\n' >"$tree/configure"
  chmod +x "$tree/configure"
  printf 'set(QT_REPO_MODULE_VERSION "6.4.2")\n' >"$tree/.cmake.conf"
  mkdir "$tree/src" && echo one >"$tree/src/qwidget.cpp"
  given=$(scripts/build-qt-windows.sh --folder "$tree")
  echo two >"$tree/src/qwidget.cpp"
  changed=$(scripts/build-qt-windows.sh --folder "$tree")
  printf 'set(QT_REPO_MODULE_VERSION "6.5.0")\n' >"$tree/.cmake.conf"
  scripts/build-qt-windows.sh --folder "$tree" >/dev/null 2>&1 || status=$?
  rm -rf "$tree"
  [ "$given" != "$fetched" ] && [ "$changed" != "$given" ] && [ "$(dirname "$given")" = "$(dirname "$fetched")" ] ||
    { echo "a source tree given is keyed $given, changed $changed (fetched: $fetched)" >&2 && return 1; }
  [ "$status" -eq 2 ] || { echo "a tree of Qt 6.5.0 was taken (status $status)" >&2 && return 1; }
  echo "Qt's source in its cache key: a tree given builds in $(basename "$given"), changed in $(basename "$changed"); 6.5.0 refused"
}

step "program file" check_program_file
step "wine prefix" make_prefix
step "Chinese locale" make_locale
step "tests under wine" run_tests
step "installer" check_installer
step "installer over a running copy" check_running_copy
step "help in the console" check_console_help
step "relink kit" check_relink_kit
step "the program in a real window" tests/end-to-end/windows-window-check.sh "$build/ui/quorvane.exe" "$version"
step "the round kept across a restart" tests/end-to-end/round-restart-check.sh "$build/ui/quorvane.exe" "$version"
