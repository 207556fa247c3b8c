#!/usr/bin/env bash
# Renders the PNG icons from icons/stpole.svg (run after changing the SVG;
# the PNGs are kept in the repository so the build needs no renderer).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for size in 64 128; do
    convert -background none -density 384 "$here/icons/stpole.svg" -resize "${size}x${size}" \
        -strip "PNG32:$here/icons/stpole-$size.png"
done
