#!/usr/bin/env bash
# Makes the browser pages into build-web/dist/:
#   stpole.html                       one self-contained page: opens from
#                                     file://, mail it or copy it anywhere;
#   served/index.html, index.js, index.wasm and the two data files, for a
#                                     web server (files beside the page
#                                     replace the texts it holds).
# --data DIR makes the pages with a teacher's own StPoleInstr.txt and
# StPoleNapoveda1.txt (read the way the program reads them) instead of
# data/; that needs no new build, only the page step.
#
# Usage: packaging/web/build.sh [--data DIR] [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
data="$here/data"
build=""
while [ $# -gt 0 ]; do
    case "$1" in
        --data) data="$(cd "$2" && pwd)"; shift 2 ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        *) build="$1"; shift ;;
    esac
done
build="${build:-$here/build-web}"
source "$here/scripts/deps.sh"
stpole_install_packages "${STPOLE_WEB_PACKAGES[@]}"
# Debian's emcc runs its optimiser on the machine's node, which finds acorn
# only in Debian's own module folder.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

emcmake cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTPOLE_PORT=web \
    >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target stpole_single stpole

dist="$build/dist"
rm -rf "$dist"
mkdir -p "$dist/served"
page() {
    /usr/bin/python3 "$here/packaging/web/page.py" data --page "$1" --out "$2" --data "$data" \
        --decoder "$build/packaging/web/stpole_decode.js" --node "$(command -v node)"
}
page "$build/page-single/stpole.template.html" "$dist/stpole.html"
page "$build/page-served/index.template.html" "$dist/served/index.html"
cp "$build/page-served/index.js" "$build/page-served/index.wasm" "$dist/served/"
cp "$data/StPoleInstr.txt" "$data/StPoleNapoveda1.txt" "$dist/served/"

size="$(stat -c %s "$dist/stpole.html")"
gz="$(gzip -9 -c "$dist/stpole.html" | wc -c)"
echo "$dist/stpole.html: $size bytes, $gz gzip"
echo "$dist/served/: index.html, index.js, index.wasm and the data files"
