# shellcheck shell=bash
# The checks of the packaging and installer scripts. Sourced, not run.
#
#   check NAME COMMAND...   runs COMMAND; prints "PASS  NAME" or "FAIL  NAME"
#   checks_summary          prints "N passed, M failed"; fails if any failed
#   sha FILE                the file's SHA-256 (empty when it is missing)
#   same_file FILE SUM      FILE exists and has that SHA-256
passed=0
failures=0
check() {
    local name="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "PASS  $name"
    else
        failures=$((failures + 1))
        echo "FAIL  $name"
    fi
}
checks_summary() {
    echo "$passed passed, $failures failed"
    [ "$failures" -eq 0 ]
}
sha() { sha256sum "$1" 2>/dev/null | cut -d' ' -f1; }
same_file() { [ -f "$1" ] && [ "$(sha "$1")" = "$2" ]; }

# The rules the ports share live once, in the core: a rule written in two
# ports drifts. Each check finds the files under platform/ whose code (line
# comments left out) states the rule and passes when there is exactly one.
#
#   one_place ROOT NAME PATTERN [SKIP]   a check that PATTERN (grep -E) is
#                                        in one file; SKIP (grep -E) names
#                                        files left out
#   one_place_checks ROOT                the hint timings, the classic line
#                                        height, the track bar's clamping
platform_files_with() {
    local root="$1" pattern="$2" skip="${3:-^$}" file
    while IFS= read -r file; do
        sed 's://.*$::' "$root/$file" | grep -qE "$pattern" && echo "$file"
    done < <(cd "$root" && find platform -name '*.cpp' -o -name '*.h' -o -name '*.js' | grep -v iconpixels |
        grep -vE "$skip" | sort)
    return 0
}
in_one_file() {
    local files
    files="$(platform_files_with "$@")"
    [ "$(printf '%s' "$files" | grep -c .)" -eq 1 ] && return 0
    echo "expected in one file, found in: ${files:-none}" | tr '\n' ' '
    echo
    return 1
}
one_place() {
    local root="$1" name="$2"
    shift 2
    check "$name" in_one_file "$root" "$@"
}
one_place_checks() {
    local root="$1"
    one_place "$root" "the hint timings (500 ms, 2500 ms)" '\b(500|2500)\b'
    one_place "$root" "the classic 13-pixel line height" '[Ll]ine[Hh]eight\w* *= *13\b'
    one_place "$root" "the track bar's clamping" 'clamp\([^)]*[Pp]osition'
}
