#!/usr/bin/env bash
# shellcheck disable=SC2034  # the package lists are used by the scripts that source this file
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

# Build: compiler, CMake, Ninja, Qt 6 Widgets, utfcpp (UTF-8 decoding in the
# toolkit-free core), doctest (the core's tests). Run: the Tahoma-compatible
# face from Wine's fonts, Liberation (stands in for Courier New), DejaVu.
STPOLE_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev
    libutfcpp-dev doctest-dev
    libbenchmark-dev dpkg-dev fonts-wine fonts-liberation fonts-dejavu-core)
# Tests: a real X server and the tools that drive and read it (the end-to-end
# test is a Python 3 script on the standard library); clang with its runtime
# libraries for the libFuzzer targets; valgrind for the memcheck session;
# pyatspi (the AT-SPI client screen readers use), a private D-Bus session and
# the accessibility bus for reading the program as a screen reader does;
# weston and Qt's Wayland plugin for the window under a Wayland compositor;
# clang-tidy (with run-clang-tidy) for the static checks of .clang-tidy.
STPOLE_TEST_PACKAGES=(xvfb xdotool xclip x11-utils imagemagick xauth libx11-6 python3
    clang libclang-rt-dev valgrind python3-pyatspi dbus-daemon at-spi2-core weston qt6-wayland
    clang-tidy)
# The Windows build (packaging/windows/build.sh): MinGW-w64 for 64-bit
# Windows, the header-only utfcpp it compiles the core with, the icon made
# from the SVG (rsvg-convert, icotool), the zip and the NSIS installer.
STPOLE_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 cmake ninja-build libutfcpp-dev librsvg2-bin icoutils
    zip nsis)
# Its tests: doctest, the 64-bit Wine with its Tahoma-compatible fonts,
# unzip and MinGW's objdump for the packages, and the X tools of the
# end-to-end test.
STPOLE_WINDOWS_TEST_PACKAGES=(doctest-dev wine wine64 fonts-wine unzip binutils-mingw-w64-x86-64
    xvfb xauth xdotool xclip imagemagick libx11-6 python3)
# The browser build (packaging/web/build.sh) and its tests (tests/web/run.sh):
# Emscripten (3.1.6, with Debian's clang, binaryen and node), the fonts the
# page bundles (Wine's Tahoma-compatible face, Liberation Mono 2 under the
# OFL) and fontTools with brotli to cut them to the letters the page needs;
# Chromium for the end-to-end scenarios (puppeteer-core from npm drives it,
# pinned in tests/web/package-lock.json, installed with the npm that comes
# with the machine's node); doctest and utfcpp for the core.
STPOLE_WEB_PACKAGES=(emscripten cmake ninja-build libutfcpp-dev doctest-dev fonts-wine
    fonts-liberation2 python3 python3-fonttools python3-brotli chromium)
