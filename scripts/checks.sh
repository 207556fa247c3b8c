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
