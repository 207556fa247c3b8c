#!/usr/bin/env bash
# The clang-tidy stage: the checks chosen in .clang-tidy over the program's
# own C++ sources (the lesson, the core and the ports a build compiles), read
# from its compile_commands.json. The tests and benchmarks are left out: they
# are built with every warning as an error and run under the sanitizers, and
# checking them too doubled the stage's time on a 2-core machine.
#
#   scripts/tidy.sh [BUILD_DIR]        (default: build/, the default preset)
#
# Generated sources (moc) are left out; the Qt port's and the tests' files
# include the moc output, so it is generated first. Any finding fails: the
# exit code is non-zero and the finding is printed with its check's name.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build}")"
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: no $build/compile_commands.json; configure first (cmake --preset default)" >&2
    exit 2
fi

tidy=""
for candidate in run-clang-tidy run-clang-tidy-14; do
    command -v "$candidate" >/dev/null && { tidy="$candidate"; break; }
done
if [ -z "$tidy" ]; then
    echo "tidy: run-clang-tidy is missing (Debian package clang-tidy)" >&2
    exit 2
fi
binary="clang-tidy"
command -v "$binary" >/dev/null || binary="clang-tidy-14"

mapfile -t generators < <(ninja -C "$build" -t targets all 2>/dev/null |
    sed -n 's/^\([A-Za-z0-9_]*_autogen\):.*/\1/p' | sort -u)
if [ ${#generators[@]} -ne 0 ]; then
    cmake --build "$build" --target "${generators[@]}" >/dev/null
fi

# Files: the tree's own, not the build folders' generated ones. Headers:
# the tree's own too, wherever a source includes them from.
own="$(printf '%s' "$here" | sed 's/[.[\*^$()+?{}|]/\\&/g')"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
"$tidy" -p "$build" -clang-tidy-binary "$(command -v "$binary")" -quiet \
    -j "$(nproc 2>/dev/null || echo 2)" \
    -header-filter="^$own/(app|drawing|listing|model|platform)/" \
    "^$own/(app|drawing|listing|model|platform)/" >"$log" 2>&1 || status=$?
# Without colours (run-clang-tidy always asks for them), the command line of
# every file, and clang's counts of the warnings it suppressed outside the
# tree.
sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^[^ ]*clang-tidy[^ ]* .* -quiet ' ||
    true
if [ "$status" -eq 0 ]; then
    echo "tidy: no findings"
fi
exit "$status"
