#!/usr/bin/env bash
# The web stage of ./test.sh: the browser build and its tests.
#   1. the core's doctest programs built with em++ and run under node;
#   2. the pages (packaging/web/build.sh), their sizes against the budget
#      (600 KB, 250 KB gzip);
#   3. the contract suite on the browser port in headless Chromium
#      (contract.mjs plays the user for tests/contract/drivers/web.cpp),
#      built in BUILD_DIR/contract/;
#   4. the end-to-end scenarios in headless Chromium through puppeteer-core
#      (e2e.mjs, node's test runner).
# Skips, with a note, only where a package cannot be had.
#
# Usage: tests/web/run.sh [--build | --test] [BUILD_DIR]   (default build-web/)
# --build makes the programs, the pages and the test driver's node modules,
# --test runs what --build made: test.sh builds while the Windows tests run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$here/scripts/stage.sh"
stpole_stage_args "$here/build-web" "$@"
part="$stage_part" build="$stage_build"
source "$here/scripts/deps.sh"
if ! stpole_install_packages "${STPOLE_WEB_PACKAGES[@]}"; then
    echo "web: SKIPPED: the Debian packages of the browser build cannot be had here"
    exit 0
fi
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="$(nproc 2>/dev/null || echo 2)"

failed=0

# The contract suite's page waits through Asyncify, which needs the
# JavaScript-based exceptions: it has a build of its own beside the
# program's.
contract="$build/contract"

build_part() {
    emcmake cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTPOLE_PORT=web \
        >/dev/null
    local unit
    mapfile -t unit < <(ctest --test-dir "$build" -N -L unit \
        | sed -n 's/^ *Test *#[0-9]*: *\([A-Za-z0-9_]*\).*/\1/p')
    cmake --build "$build" -j "$jobs" --target "${unit[@]}"
    "$here/packaging/web/build.sh" "$build"
    emcmake cmake -S "$here" -B "$contract" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTPOLE_PORT=web \
        -DSTPOLE_WEB_EXCEPTIONS=js >/dev/null
    cmake --build "$contract" -j "$jobs" --target tst_contract_web
    if [ ! -d "$here/tests/web/node_modules/puppeteer-core" ]; then
        (cd "$here/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund) ||
            echo "web: puppeteer-core cannot be had from npm"
    fi
}

test_part() {
    ctest --test-dir "$build" -L unit --output-on-failure -j "$jobs" || failed=1

    local page size gz
    page="$build/dist/stpole.html"
    size="$(stat -c %s "$page")"
    gz="$(gzip -9 -c "$page" | wc -c)"
    if [ "$size" -gt 614400 ] || [ "$gz" -gt 256000 ]; then
        echo "web: the single page is over its budget: $size bytes, $gz gzip"
        failed=1
    fi

    cd "$here/tests/web"
    if [ ! -d node_modules/puppeteer-core ]; then
        echo "web: SKIPPED the scenarios in Chromium: puppeteer-core cannot be had from npm"
        return
    fi
    echo "web: the contract suite in Chromium"
    node contract.mjs "$contract/tests/tst_contract_web.html" || failed=1
    STPOLE_WEB_DIST="$build/dist" STPOLE_DATA="$here/data" \
        node --test e2e.mjs || failed=1
}

[ "$part" = test ] || build_part
[ "$part" = build ] || test_part
exit "$failed"
