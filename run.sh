#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the folder that
# holds its two data files.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/deps.sh"
stpole_install_packages "${STPOLE_BUILD_PACKAGES[@]}"

cmake -S "$here" --preset default >/dev/null
cmake --build "$here/build" --target stpole

cd "$here/data"
exec "$here/build/app/stpole" "$@"
