#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Sourced by run.sh and test.sh.
set -euo pipefail

stpole_install_packages() {
    local wanted=("$@") missing=()
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Build: compiler, CMake, Ninja, Qt 6 Widgets. Run: the Tahoma-compatible face
# from Wine's fonts, Liberation (stands in for Courier New), DejaVu.
STPOLE_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev
    fonts-wine fonts-liberation fonts-dejavu-core)
# Tests: a real X server and the tools that drive and read it.
STPOLE_TEST_PACKAGES=(xvfb xdotool xclip x11-utils imagemagick xauth)
