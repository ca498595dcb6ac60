#!/usr/bin/env bash
# Installs the build into a staging tree and checks what lands there: exactly the program, its
# desktop entry, icon and software-centre description, tied to each other by one id, and both
# validators content with them; its manual page, which man renders without a warning; and the
# changelog and copyright file, which name this version and quote the licence.
#   check-install.sh <cmake> <build-dir> <stage-dir> <app-id> <version> <licence-file>
set -euo pipefail
cmake=$1 build=$2 stage=$3 id=$4 version=$5 licence=$6

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# The value of a key of a desktop entry (the first line that sets it).
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }

rm -rf "$stage"
"$cmake" --install "$build" --prefix "$stage" >/dev/null

program=$stage/bin/quorvane
desktop=$stage/share/applications/$id.desktop
icon=$stage/share/icons/hicolor/scalable/apps/$id.svg
metainfo=$stage/share/metainfo/$id.metainfo.xml
manual=$stage/share/man/man1/quorvane.1.gz
changelog=$stage/share/doc/quorvane/changelog.gz
copyright=$stage/share/doc/quorvane/copyright

expected=$(printf '%s\n' "$program" "$desktop" "$icon" "$metainfo" "$manual" "$changelog" \
  "$copyright" | sort)
installed=$(find "$stage" -type f | sort)
if [ "$installed" != "$expected" ]; then
  fail "installed files differ from the expected ones:"
  diff <(echo "$expected") <(echo "$installed") >&2 || true
fi

# The program: an executable that finds its libraries where the system keeps them.
[ -x "$program" ] || fail "$program is not executable"
if [ -f "$program" ]; then
  dynamic=$(readelf -d "$program")
  if grep -Eq 'R(UN)?PATH' <<<"$dynamic"; then
    fail "$program keeps a library search path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
  fi
fi

# The desktop entry starts that program and shows that icon, under its names.
if [ -f "$desktop" ]; then
  [ "$(entry Exec)" = quorvane ] || fail "Exec is '$(entry Exec)', not the installed program"
  [ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not the installed icon $id"
  [ "$(entry Name)" = Quorvane ] || fail "Name is '$(entry Name)'"
  # A Chinese name: at least one character of the CJK Unified Ideographs block.
  LC_ALL=C.UTF-8 grep -Pq '^Name\[zh_CN\]=.*[\x{4e00}-\x{9fff}]' "$desktop" ||
    fail "no Chinese name"
  [ -n "$(entry Comment)" ] || fail "no comment"
  [[ ";$(entry Categories)" == *";Utility;"* ]] || fail "Categories lack Utility"
  if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
  fi
fi

# The icon is an SVG drawing, square, as the hicolor theme's scalable icons are.
if [ -f "$icon" ]; then
  grep -q '<svg ' "$icon" || fail "$icon is not an SVG drawing"
  grep -q 'viewBox="0 0 128 128"' "$icon" || fail "$icon is not drawn on a square of 128"
fi

# The description names the same id, launches the same entry and shows a screenshot.
if [ -f "$metainfo" ]; then
  grep -q "<id>$id</id>" "$metainfo" || fail "the description's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the description does not launch $id.desktop"
  grep -Eq '<image[^>]*>https://[^<]+\.png</image>' "$metainfo" || fail "no screenshot image"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
  if grep -Eq '@[A-Z_]+@' "$metainfo"; then fail "a variable is left unconfigured"; fi
  if ! report=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
    fail "appstreamcli validate: $report"
  fi
fi

# The documents Debian wants compressed are, at the highest level and without a name or time
# stamp (gzip's flags byte and the four bytes of time all zero), so every build gives the same.
for document in "$manual" "$changelog"; do
  [ -f "$document" ] || continue
  header=$(od -An -tx1 -j3 -N5 "$document" | tr -d ' \n')
  if ! gzip -t "$document" 2>/dev/null || [ "$header" != 0000000000 ]; then
    fail "$document is not compressed without name and time stamp (header bytes $header)"
  fi
done

# The manual page: this program at this version, and man renders it without a complaint.
if [ -f "$manual" ]; then
  zcat "$manual" | grep -Eq "^\.TH QUORVANE 1 [0-9-]+ \"Quorvane $version\"" ||
    fail "the manual page's title line does not name quorvane(1) at version $version"
  if grep -Eq '@[A-Z_]+@' <(zcat "$manual"); then fail "the manual page has an unset variable"; fi
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 \
    >/dev/null) || fail "man cannot render $manual"
  [ -z "$warnings" ] || fail "man warns about $manual: $warnings"
fi

# The changelog's newest entry, in Debian's format, is this version.
if [ -f "$changelog" ]; then
  newest=$(zcat "$changelog" | head -n 1)
  [[ "$newest" == "quorvane ($version) "* ]] ||
    fail "the changelog's newest entry is '$newest', not quorvane $version"
fi

# The copyright file is machine-readable and names the licence LICENSE states, GPL-3.0-or-later.
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" |
    grep -Fxq 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright does not open with the machine-readable format's line"
  grep -Fxq 'SPDX-License-Identifier: GPL-3.0-or-later' "$licence" ||
    fail "$licence does not state GPL-3.0-or-later"
  grep -Fxq 'License: GPL-3+' "$copyright" || fail "$copyright does not name GPL-3+ as the licence"
  grep -Fq '/usr/share/common-licenses/GPL-3' "$copyright" ||
    fail "$copyright does not point to the GPL's text on the system"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the staged install in $stage failed" >&2
  exit 1
fi
echo "staged install in $stage: 7 files, desktop entry, description and manual page valid"
