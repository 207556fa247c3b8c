#!/usr/bin/env bash
# make-ico.sh SVG ICO: renders the icon at the sizes Windows asks for (16 to
# 48 for lists, title bars and the task bar; 256 for large Explorer views)
# and packs them into one .ico. Needs rsvg-convert (librsvg2-bin) and icotool
# (icoutils).
set -euo pipefail
svg="$1" ico="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 20 24 32 40 48 64 256; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$svg"
    pngs+=("$work/$size.png")
done
# The 256-pixel image stays PNG-compressed inside the .ico, as Windows expects.
icotool -c -o "$ico" "${pngs[@]:0:7}" -r "${pngs[7]}"
