#!/usr/bin/env bash
# Checks the .deb that `make package` built: scripts/check-package.sh <package.deb>
# It must hold the program, its desktop entry, icon and description, manual page, changelog and
# copyright file under /usr and nothing else, and depend on the Qt libraries and the plugins and
# fonts the window loads at run time.
set -euo pipefail
deb=$1
id=$(sed -n "s/^QUORVANE_APP_ID:INTERNAL=//p" "$(dirname "$deb")/CMakeCache.txt")

expected=$(printf '%s\n' ./usr/bin/quorvane "./usr/share/applications/$id.desktop" \
  "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml" \
  ./usr/share/man/man1/quorvane.1.gz ./usr/share/doc/quorvane/changelog.gz \
  ./usr/share/doc/quorvane/copyright | sort)
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
if [ "$files" != "$expected" ]; then
  echo "FAIL: $deb holds other files than expected:" >&2
  diff <(echo "$expected") <(echo "$files") >&2 || true
  exit 1
fi

depends=$(dpkg-deb --field "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins libqt6svg6 \
  qt6-translations-l10n \
  fonts-arphic-uming; do
  if ! grep -Fxq "$needed" <<<"$names"; then
    echo "FAIL: $deb does not depend on $needed (Depends: $depends)" >&2
    exit 1
  fi
done
echo "$(basename "$deb"): 7 files under /usr; Depends: $depends"
