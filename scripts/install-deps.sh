#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those missing.
# Safe to run again: when everything is present it installs nothing and never touches apt.
set -euo pipefail

packages=(
  cmake make g++ pkgconf
  qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-arphic-uming fonts-arphic-ukai
)
# Named groups for the steps beyond building and running, given as arguments:
for group in "$@"; do
  case $group in
    validate) packages+=(desktop-file-utils appstream man-db xvfb xauth openbox x11-utils xdotool xclip) ;;  # test tools
    fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;  # libFuzzer and its sanitizers
    package) packages+=(dpkg-dev file) ;;             # CPack's .deb and its Depends
    lint) packages+=(clang-format clang-tidy) ;;      # the style and static checks
    lintian) packages+=(lintian) ;;                   # Debian's checker of the .deb
    wheels) packages+=(coinor-cbc python3-numpy) ;;   # the exact solver; drop-numbers.py
    # The Windows build and its tests under wine: the cross compiler, Qt's source (fetched with
    # apt-get source, unpacked by dpkg-source), the icon tools, NSIS, GoogleTest's sources, and
    # the real-window check on a private X server; unzip for the relink kit's check; the
    # Chinese locale's source, which the installer's checks compile into a private folder.
    windows)
      packages+=(g++-mingw-w64-x86-64-posix dpkg-dev ninja-build qt6-base-dev-tools
        librsvg2-bin imagemagick nsis googletest wine wine64 xvfb xauth xdotool xclip openbox unzip
        locales)
      ;;
    *) echo "unknown package group: $group" >&2 && exit 2 ;;
  esac
done
# Extra groups on demand, e.g. QUORVANE_EXTRA_PACKAGES="xvfb xdotool" for screenshots.
read -r -a extra <<<"${QUORVANE_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
