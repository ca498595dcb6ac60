#!/usr/bin/env bash
# The changelog as the Windows package's plain text (desktop/windows/changelog-text.sh): a small
# changelog written out exactly, a faulty one refused, and the project's own CHANGELOG.md left
# with no Markdown in it and each version's Chinese sections first.
#   changelog-text-check.sh <changelog-text.sh> <CHANGELOG.md>
set -euo pipefail
convert=$1 changelog=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat >"$work/in.md" <<'EOF'
# 更新记录 · Changelog

Newest first.

## 2.1 (2027-01-02)

The second version.


### For players

- **对奖…** shows `中6个：0注`; see [the guide](docs/guide.zh.md).
  A second line of the item.

### 对奖: checking the tickets

- Stays among the English sections.

### 中文说明

- 第二个版本。

### Windows 版的变化

- 安装程序。

## 2.0 (2026-12-01)

### For packagers

- A package.
EOF
cat >"$work/expected.txt" <<'EOF'
更新记录 · Changelog
====================

Newest first.


2.1 (2027-01-02)
================

中文说明
--------
- 第二个版本。

Windows 版的变化
----------------
- 安装程序。

The second version.

For players
-----------
- 对奖… shows 中6个：0注; see the guide (docs/guide.zh.md).
  A second line of the item.

对奖: checking the tickets
--------------------------
- Stays among the English sections.


2.0 (2026-12-01)
================

For packagers
-------------
- A package.
EOF
if "$convert" "$work/in.md" "$work/out.txt"; then
  diff -u "$work/expected.txt" "$work/out.txt" || fail "the small changelog is not written as expected"
else
  fail "the small changelog was refused"
fi

# A version heading without its date, and a version with nothing in it, are refused, and no
# output is left behind.
printf '# Changelog\n\n## 2.1\n\n- A change.\n' >"$work/undated.md"
printf '# Changelog\n\n## 2.1 (2027-01-02)\n\n## 2.0 (2026-12-01)\n\n- A change.\n' >"$work/empty.md"
for faulty in undated empty; do
  if "$convert" "$work/$faulty.md" "$work/$faulty.txt" 2>"$work/$faulty.err"; then
    fail "the $faulty changelog was accepted"
  elif [ -e "$work/$faulty.txt" ]; then
    fail "the $faulty changelog left an output"
  elif ! [ -s "$work/$faulty.err" ]; then
    fail "the $faulty changelog was refused without a word"
  fi
done

# The project's own changelog: no Markdown is left, and each version's sections headed in
# Chinese alone (no Latin letter) come first under it, in their order.
if "$convert" "$changelog" "$work/changelog.txt"; then
  if grep -nE '\*\*|`|^#|\]\(' "$work/changelog.txt" >&2; then
    fail "Markdown is left in the plain changelog"
  fi
  awk '/^## / { version = substr($0, 4) } /^### / && !/[A-Za-z]/ { print version "\t" substr($0, 5) }' \
    "$changelog" >"$work/chinese"
  # Version and section headings are the lines above a line of "=" or of "-"; the lines that
  # open a version, before its first section, count as a section of their own.
  awk '
    { line[NR] = $0 }
    END {
      for (i = 1; i <= NR; i++) {
        if (line[i + 1] ~ /^=+$/) { version = line[i]; opening = 1; i++; continue }
        if (line[i + 1] ~ /^-+$/) { print version "\t" line[i]; opening = 0; i++; continue }
        if (opening && line[i] != "") { print version "\t(opening lines)"; opening = 0 }
      }
    }
  ' "$work/changelog.txt" >"$work/sections"
  awk -F '\t' '
    FILENAME == ARGV[1] { wanted[$1] = wanted[$1] "\n" $2; next }
    { seen[$1] = seen[$1] "\n" $2 }
    END {
      for (v in wanted)
        if (index(seen[v], wanted[v]) != 1) { print "version " v ": " seen[v]; bad = 1 }
      exit bad
    }
  ' "$work/chinese" "$work/sections" >&2 || fail "a version does not open with its Chinese sections"
  # So that the file opens in Chinese, the newest version has a Chinese section too.
  newest=$(sed -n 's/^## //p' "$changelog" | head -n 1)
  grep -q "^$newest"$'\t' "$work/chinese" ||
    fail "the newest version, $newest, has no section headed in Chinese"
else
  fail "CHANGELOG.md was refused"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the changelog reads as plain text, Chinese sections first"
