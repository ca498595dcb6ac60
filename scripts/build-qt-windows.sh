#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once and prints where it is:
#   scripts/build-qt-windows.sh [--folder] [QT-SOURCE]
# from Debian's own qt6-base 6.4.2 source, fetched, or from the qt6-base 6.4.2 source tree
# QT-SOURCE, changed as you like (Debian's unpacked, say, with `apt-get source qt6-base`).
# Static and release-only, holding only what the program uses, with the build machine's Qt 6.4.2
# (moc, rcc, uic) as the host tools. The result goes to a cache outside the clone, keyed by the Qt
# version, a hash of the configure options and the toolchain file and, for a tree given, a hash
# of every file in it, so that later runs and other clones on the same machine reuse it, and a
# changed tree builds anew; it appears there only once complete. --folder prints the folder that
# Qt is or would be built in, and builds nothing.
#   QUORVANE_CACHE   the cache folder (default: $XDG_CACHE_HOME/quorvane or ~/.cache/quorvane)
#   JOBS             parallel build jobs (default: the number of cores)
# Needs Debian 12's g++-mingw-w64-x86-64-posix, cmake, ninja-build, perl, qt6-base-dev and
# qt6-base-dev-tools (the host tools), and for the fetch dpkg-dev and deb-src access to Debian.
set -euo pipefail
cd "$(dirname "$0")/.."

qt_version=6.4.2
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}
jobs=${JOBS:-$(nproc)}

options=(
  -release -static -static-runtime
  -nomake examples -nomake tests
  # The third-party libraries Qt bundles, so that the program needs no Windows library beside it.
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-doubleconversion -no-libjpeg
  # Off what the program does not use.
  -no-icu -no-zstd -no-dbus -no-opengl -no-feature-vulkan -no-feature-direct2d
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
  -no-feature-tabletevent
  # With DirectWrite 3 the static windows platform plugin leaves its font database's constructor
  # undefined at the program's link; plain DirectWrite stays on.
  -no-feature-directwrite3
)
folder_only=""
if [ "${1:-}" = --folder ]; then
  folder_only=1
  shift
fi
[ $# -le 1 ] || { echo "usage: scripts/build-qt-windows.sh [--folder] [QT-SOURCE]" >&2 && exit 2; }
given=""
if [ $# -eq 1 ]; then
  given=$(cd "$1" && pwd) || exit 2
  [ -x "$given/configure" ] && grep -q "QT_REPO_MODULE_VERSION \"$qt_version\"" "$given/.cmake.conf" ||
    { echo "$1 is not a qt6-base $qt_version source tree" >&2 && exit 2; }
fi
# The tree given counts by its contents, names included: any change to it is another Qt.
tree_hash() {
  (cd "$given" && find . -path ./.git -prune -o \( -type f -o -type l \) -print0 | LC_ALL=C sort -z |
    xargs -0 sha256sum) | sha256sum | cut -d' ' -f1
}
hash=$( (printf '%s\n' "$qt_version" "${options[@]}"; cat "$toolchain"
  [ -z "$given" ] || echo "source $(tree_hash)") | sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-windows-$hash

if [ -n "$folder_only" ] || [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache/qt-$qt_version-windows-$hash.build.XXXXXX" 2>/dev/null ||
  { mkdir -p "$cache" && mktemp -d "$cache/qt-$qt_version-windows-$hash.build.XXXXXX"; })
trap 'rm -rf "$work"' EXIT
echo "Building Qt $qt_version for Windows in $work (once; 15-30 minutes on two cores)" >&2

if [ -n "$given" ]; then
  source_dir=$given
else
  # Debian's source of qt6-base through a private source list and private package lists, so that
  # the system's own apt set-up and lists stay as they are.
  mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >"$work/apt/sources/debian-src.sources"
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/apt/sources/debian-src.list"
  fi
  apt_private=(
    -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/sources"
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
  )
  apt-get "${apt_private[@]}" update >&2
  (cd "$work" && apt-get "${apt_private[@]}" source qt6-base >&2)
  source_dir=$(echo "$work"/qt6-base-"$qt_version"*)
  [ -x "$source_dir/configure" ] || { echo "no qt6-base $qt_version source in $work" >&2 && exit 1; }
fi

staging=$work/install
mkdir -p "$work/build"
(
  cd "$work/build"
  "$source_dir/configure" -prefix "$staging" "${options[@]}" -qt-host-path /usr -- \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
  nice cmake --build . --parallel "$jobs" >&2
  cmake --install . >&2
)
# The installed Qt finds itself relative to its own folder, so it can be moved into place.
mv "$staging" "$prefix.part"
mv -T "$prefix.part" "$prefix"
echo "$prefix"
