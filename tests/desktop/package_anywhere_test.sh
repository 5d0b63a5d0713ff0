#!/usr/bin/env bash
# Configures and builds the Debian package in two build folders of different names and depths,
# and checks that the two packages are the same to the byte: nothing of where it was built
# reaches the programs or the package.
set -euo pipefail
source=$1
jobs=${2:-4}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

package() {
    cmake -S "$source" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMERA_TESTS=OFF >/dev/null
    cmake --build "$1" -j "$jobs" >"$1.log" 2>&1 || { cat "$1.log"; return 1; }
    cpack -G DEB --config "$1/CPackConfig.cmake" -B "$1/package" >/dev/null
    echo "$1"/package/lumera_*.deb
}
first=$(package "$out/a")
second=$(package "$out/somewhere/much/deeper/b")
cmp "$first" "$second" || { echo "the package depends on the folder it was built in"; exit 1; }
