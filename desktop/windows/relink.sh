#!/bin/sh
# Links quorvane.exe again from the object files beside this script, with the Qt for Windows in
# QT-FOLDER (as scripts/build-qt-windows.sh installs it), by the very command the released
# quorvane.exe was linked with. Needs Debian's g++-mingw-w64-x86-64-posix.
#   sh relink.sh QT-FOLDER      writes ui/quorvane.exe
set -eu
[ $# -eq 1 ] && [ -d "$1/lib" ] || { echo "usage: sh relink.sh QT-FOLDER" >&2 && exit 2; }
qt=$(cd "$1" && pwd)
cd "$(dirname "$0")/ui"
sed "s|@QT@|$qt|g" linkLibs.rsp.in >linkLibs.rsp
x86_64-w64-mingw32-g++-posix -O3 -DNDEBUG -mwindows -static -s -Wl,-Bstatic -Wl,--gc-sections \
  -Wl,--whole-archive objects.a -Wl,--no-whole-archive -o quorvane.exe @linkLibs.rsp
echo "$(pwd)/quorvane.exe"
