#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#   0. the boundary: the rules the ports share are written once, in the
#      core (the hint timings, the classic line height and the track bar's
#      clamping each in one file of platform/, scripts/checks.sh);
#   1. build/: unit, gui, e2e (the program under its own Xvfb) and fuzz (a
#      short libFuzzer run) through CTest;
#      then the .deb in a dpkg database of its own: a teacher's edited
#      data files survive an upgrade and a removal (packaging/deb-check.sh);
#   2. clang-tidy: the checks of .clang-tidy over the tree's own sources
#      (scripts/tidy.sh, on build/'s compile_commands.json);
#   3. valgrind memcheck on the monkey test's sessions;
#   4. build-asan/: the unit and gui tests again under AddressSanitizer and
#      UndefinedBehaviorSanitizer, any finding failing the test;
#   5. build-win64/: the Windows build, cross-compiled with MinGW-w64, its
#      widget-free tests and the end-to-end scenarios under Wine, and its
#      zip and installer (tests/windows/test-windows.sh); the tests run in
#      the background during 6 and 7;
#   6. build-null/: the lesson's tests on the null port (no toolkit, no
#      display; label null) and the core's unit tests, built with
#      STPOLE_PORT=null and no Qt include directory, so that a Qt header
#      reached from the core or app/ fails here;
#   7. build-web/: the browser build with Emscripten, the core's tests under
#      node, the pages and their size budget, and the end-to-end scenarios
#      in headless Chromium (tests/web/run.sh).
# Every stage runs even when an earlier one failed; the exit code is 0 only
# when all passed.
#
# STPOLE_BUILD_DIR, STPOLE_ASAN_BUILD_DIR: other build folders;
# STPOLE_MONKEY_EVENTS: events of the random monkey session (default 3000);
# STPOLE_NULL_BUILD_DIR: the null port's build folder;
# STPOLE_WINDOWS_BUILD_DIR: the Windows build folder;
# STPOLE_WEB_BUILD_DIR: the browser build folder;
# STPOLE_SKIP_TIDY=1, STPOLE_SKIP_ASAN=1, STPOLE_SKIP_VALGRIND=1,
# STPOLE_SKIP_WINDOWS=1, STPOLE_SKIP_WEB=1: leave a stage out.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/deps.sh"
stpole_install_packages "${STPOLE_BUILD_PACKAGES[@]}" "${STPOLE_TEST_PACKAGES[@]}"

jobs="$(nproc 2>/dev/null || echo 2)"
build="${STPOLE_BUILD_DIR:-$here/build}"
asan_build="${STPOLE_ASAN_BUILD_DIR:-$here/build-asan}"
export STPOLE_MONKEY_EVENTS="${STPOLE_MONKEY_EVENTS:-3000}"
failed=()
started=$SECONDS

stage() { printf '\n=== %s (%d s so far)\n' "$1" $((SECONDS - started)); }

stage "one rule in one place: the ports share no copy of a core rule"
(source "$here/scripts/checks.sh" && one_place_checks "$here" && checks_summary) ||
    failed+=("one place")

stage "build"
# The presets of CMakePresets.json; -B keeps STPOLE_BUILD_DIR working. A
# warning fails the build here, unlike in a user's build.
cmake -S "$here" --preset default -B "$build" -DSTPOLE_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

stage "unit, gui, e2e and fuzz tests"
ctest --test-dir "$build" --output-on-failure -j "$jobs" || failed+=("ctest")

stage "Debian package: a teacher's edited data files"
"$here/packaging/deb-check.sh" "$build" || failed+=("deb")

if [ "${STPOLE_SKIP_TIDY:-0}" != 1 ]; then
    stage "clang-tidy"
    "$here/scripts/tidy.sh" "$build" || failed+=("clang-tidy")
fi

if [ "${STPOLE_SKIP_VALGRIND:-0}" != 1 ]; then
    stage "valgrind memcheck"
    # A random session of a few hundred events and the scripted session
    # (every operation, a sweep over all ranges, help, timer ticks, close):
    # any memcheck error or definite leak fails; tests/valgrind.supp holds
    # the reasoned suppressions for system libraries.
    log="$build/valgrind-memcheck.log"
    if (cd "$build" && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 STPOLE_MONKEY_EVENTS=300 \
        valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
            --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=30 \
            --suppressions="$here/tests/valgrind.supp" --log-file="$log" \
            "$build/tests/tst_monkey"); then
        grep -E 'ERROR SUMMARY|definitely lost' "$log" | sed 's/^==[0-9]*== */valgrind: /'
    else
        cat "$log"
        failed+=("valgrind")
    fi
fi

if [ "${STPOLE_SKIP_ASAN:-0}" != 1 ]; then
    stage "sanitizer build"
    cmake -S "$here" --preset asan -B "$asan_build" -DSTPOLE_WERROR=ON >/dev/null
    # Only the programs of the unit and gui tests (a test is named after its
    # program), not the benchmarks or the application alone.
    mapfile -t targets < <(ctest --test-dir "$asan_build" -N -L 'unit|gui' \
        | sed -n 's/^ *Test *#[0-9]*: *\([A-Za-z0-9_]*\).*/\1/p')
    cmake --build "$asan_build" -j "$jobs" --target "${targets[@]}"

    stage "unit and gui tests under the sanitizers"
    # Findings abort the test. Leaks are checked; tests/lsan.supp names the
    # system libraries whose own allocations are left out, each with why.
    # The large-file case is smaller here: the point is memory safety.
    ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1" \
    LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    STPOLE_LARGE_FILE_MB=5 \
        ctest --test-dir "$asan_build" -L 'unit|gui' --output-on-failure -j "$jobs" \
        || failed+=("sanitizers")
fi

# The Windows tests mostly wait for Wine, so they run in the background while
# the null port and the browser build are made at the lowest priority, which
# leaves Wine the processor whenever it wants it.
low=()
windows_pid=""
windows_log="$(mktemp)"
trap 'rm -f "$windows_log"' EXIT
windows_build="${STPOLE_WINDOWS_BUILD_DIR:-$here/build-win64}"
if [ "${STPOLE_SKIP_WINDOWS:-0}" != 1 ]; then
    stage "Windows: cross-build, what the zip and the exe hold"
    if "$here/tests/windows/test-windows.sh" --build "$windows_build"; then
        "$here/tests/windows/test-windows.sh" --test "$windows_build" >"$windows_log" 2>&1 &
        windows_pid=$!
        low=(nice -n 19)
        echo "(the tests under Wine run meanwhile; their report follows the next builds)"
    else
        failed+=("windows build")
    fi
fi

stage "the null port: the lesson with no toolkit, the core with no Qt header"
# A Qt header reached from the core or app/ fails this build: it has no Qt
# include directory at all.
null_build="${STPOLE_NULL_BUILD_DIR:-$here/build-null}"
if cmake -S "$here" -B "$null_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSTPOLE_PORT=null >/dev/null && "${low[@]}" cmake --build "$null_build" -j "$jobs"; then
    env -u DISPLAY -u WAYLAND_DISPLAY "${low[@]}" ctest --test-dir "$null_build" \
        --output-on-failure -j "$jobs" || failed+=("null")
else
    failed+=("null build")
fi

web_built=0
if [ "${STPOLE_SKIP_WEB:-0}" != 1 ]; then
    stage "web: the browser build and its pages"
    web_build="${STPOLE_WEB_BUILD_DIR:-$here/build-web}"
    if "${low[@]}" "$here/tests/web/run.sh" --build "$web_build"; then
        web_built=1
    else
        failed+=("web build")
    fi
fi

if [ -n "$windows_pid" ]; then
    stage "Windows: tests, end-to-end scenarios, scaling and installer under Wine"
    windows_status=0
    wait "$windows_pid" || windows_status=$?
    cat "$windows_log"
    [ "$windows_status" -eq 0 ] || failed+=("windows")
fi

if [ "$web_built" = 1 ]; then
    stage "web: the core under node, the pages' scenarios in Chromium"
    "$here/tests/web/run.sh" --test "$web_build" || failed+=("web")
fi

stage "done"
if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED: ${failed[*]}"
    exit 1
fi
echo "All stages passed."
