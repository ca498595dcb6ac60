#!/usr/bin/env bash
# Writes CHANGELOG.md as the plain text a Windows user reads in Notepad:
#   changelog-text.sh <CHANGELOG.md> <output>
# Headings are underlined ("=" under the file's title and each "## <version> (<YYYY-MM-DD>)", "-"
# under each "### <title>"); bold and code marks are dropped and a link [text](address) reads
# "text (address)". Within a version, the sections headed in Chinese come first, then the
# version's opening lines and its other sections, each in the order written: most of the
# program's users read Chinese, and a Chinese section is a version's summary for them. A heading
# counts as Chinese when it has at least half as many Chinese characters as Latin letters, so
# "对奖: checking the tickets" stays English and "Windows 版的变化" is Chinese.
set -euo pipefail
markdown=$1 output=$2

# Bytes, not characters: a Chinese character is three bytes of UTF-8 led by 0xE4 to 0xE9.
LC_ALL=C awk '
function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
  exit 1
}
function plain(text,    link, label, address) {
  gsub(/\*\*/, "", text)
  gsub(/`/, "", text)
  while (match(text, /\[[^]]*\]\([^)]*\)/)) {
    link = substr(text, RSTART, RLENGTH)
    label = substr(link, 2, index(link, "](") - 2)
    address = substr(link, index(link, "](") + 2)
    address = substr(address, 1, length(address) - 1)
    text = substr(text, 1, RSTART - 1) label " (" address ")" substr(text, RSTART + RLENGTH)
  }
  return text
}
# The columns a line takes in a CJK font: two for each three-byte character, one for the others.
function columns(text,    high) {
  high = gsub(/[\200-\377]/, "&", text)
  return length(text) - high + int(high * 2 / 3 + 0.5)
}
function underline(text, mark,    line, i, width) {
  width = columns(text)
  line = ""
  for (i = 0; i < width; i++) line = line mark
  return text "\n" line
}
function chinese(text,    copy, han, latin) {
  copy = text
  han = gsub(/[\344-\351]/, "", copy)
  latin = gsub(/[A-Za-z]/, "", copy)
  return han > 0 && 2 * han >= latin
}
# Adds a line to the section being read, dropping blank lines at its start and keeping at most
# one in a row.
function add(line) {
  if (line ~ /^[ \t]*$/) {
    if (body[section] != "") pending[section] = 1
    return
  }
  if (pending[section]) body[section] = body[section] "\n"
  pending[section] = 0
  body[section] = body[section] (body[section] == "" ? "" : "\n") line
}
function print_section(i) {
  if (heading[i] == "" && body[i] == "") return
  if (printed) print ""
  if (heading[i] != "") print underline(heading[i], "-")
  if (body[i] != "") print body[i]
  printed = 1
}
function close_version(    i) {
  if (version == "") return
  print ""
  print ""
  print underline(version, "=")
  print ""
  printed = 0
  for (i = 1; i <= sections; i++) if (heading[i] != "" && chinese(heading[i])) print_section(i)
  for (i = 0; i <= sections; i++) if (!(heading[i] != "" && chinese(heading[i]))) print_section(i)
  if (!printed) fail("version " version " lists no changes")
  for (i = 0; i <= sections; i++) { delete heading[i]; delete body[i]; delete pending[i] }
}
/^## / {
  close_version()
  if ($0 !~ /^## [^ ]+ \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/)
    fail("a version heading reads \"## <version> (<YYYY-MM-DD>)\", not \"" $0 "\"")
  version = substr($0, 4)
  sections = 0
  section = 0
  heading[0] = ""
  body[0] = ""
  next
}
# What comes before the first version, as it is, with blank lines only between lines.
version == "" && /^[ \t]*$/ { if (introduced) gap = 1; next }
version == "" {
  if (gap) print ""
  gap = 0
  introduced = 1
  if (/^# /) print underline(plain(substr($0, 3)), "=")
  else print plain($0)
  next
}
/^### / { section = ++sections; heading[section] = plain(substr($0, 5)); body[section] = ""; next }
{ add(plain($0)) }
END {
  if (failed) exit 1
  if (version == "") fail("no version heading \"## <version> (<YYYY-MM-DD>)\"")
  close_version()
}
' "$markdown" >"$output.new" || { rm -f "$output.new"; exit 1; }
mv "$output.new" "$output"
