#!/usr/bin/env bash
# Writes CHANGELOG.md as the changelog of a native Debian package, in the format Debian's tools
# read, so that the package carries the project's own changelog:
#   debian-changelog.sh <CHANGELOG.md> <package> <maintainer> <output>
# Each "## <version> (<YYYY-MM-DD>)" section becomes one entry, signed by the maintainer on that
# day. Within it, a paragraph becomes lines indented by two blanks, a "- " item a "  * " item, a
# "### <title>" line "  <title>:", words wrapped to 78 columns and bold marks dropped. What comes
# before the first version is the file's own introduction and is left out.
set -euo pipefail
markdown=$1 package=$2 maintainer=$3 output=$4

awk -v package="$package" -v maintainer="$maintainer" '
function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
  exit 1
}
# Prints `text` wrapped to 78 columns, its first line after `first` and the others after `rest`.
function wrap(text, first, rest,    words, count, i, line) {
  gsub(/\*\*/, "", text)
  count = split(text, words, " ")
  line = first words[1]
  for (i = 2; i <= count; i++) {
    if (length(line) + 1 + length(words[i]) > 78) {
      print line
      line = rest words[i]
    } else {
      line = line " " words[i]
    }
  }
  print line
}
# Prints the paragraph or item gathered so far, after a blank line if one came before it.
function flush() {
  if (block == "") return
  if (blank && written && !titled) print ""
  if (kind == "item") wrap(block, "  * ", "    ")
  else wrap(block, "  ", "  ")
  block = ""
  blank = 0
  titled = 0
  written = 1
}
function close_entry() {
  flush()
  if (!written) fail("version " version " lists no changes")
  print ""
  print " -- " maintainer "  " date
}
function heading(text) {
  flush()
  if (written) print ""
  print "  " text ":"
  written = 1
  titled = 1
}
/^## / {
  if (version != "") { close_entry(); print "" }
  if ($0 !~ /^## [^ ]+ \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/)
    fail("a version heading reads \"## <version> (<YYYY-MM-DD>)\", not \"" $0 "\"")
  version = $2
  day = substr($3, 2, 10)
  command = "LC_ALL=C date -u -R -d " day " 2>/dev/null"
  date = ""
  command | getline date
  close(command)
  if (date == "") fail("no such day: " day)
  print package " (" version ") unstable; urgency=medium"
  print ""
  written = 0
  blank = 0
  next
}
version == "" { next }
/^### / { heading(substr($0, 5)); next }
/^[ \t]*$/ { flush(); blank = 1; next }
/^[-*] / { flush(); kind = "item"; block = substr($0, 3); next }
/^[ \t]/ && kind == "item" && block != "" { block = block " " $0; next }
{
  if (block == "" || kind != "text") { flush(); kind = "text"; block = $0 }
  else block = block " " $0
}
END {
  if (failed) exit 1
  if (version == "") fail("no version heading \"## <version> (<YYYY-MM-DD>)\"")
  close_entry()
}
' "$markdown" >"$output.new" || { rm -f "$output.new"; exit 1; }
mv "$output.new" "$output"
