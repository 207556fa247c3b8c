#!/bin/sh
# The command line: --help and --version answer in a line or two and exit 0
# without opening a window; any other argument is ignored and the program
# starts as usual.
#   options.sh PROGRAM VERSION
set -u
program=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(QT_QPA_PLATFORM=none "$program" --help) || fail "--help exits with $?"
[ "$(printf '%s\n' "$out" | wc -l)" -le 2 ] || fail "--help prints more than two lines: $out"
case $out in
    "Usage: stpole"*StPoleInstr.txt*) ;;
    *) fail "--help prints: $out" ;;
esac

out=$(QT_QPA_PLATFORM=none "$program" --version) || fail "--version exits with $?"
[ "$out" = "stpole $version" ] || fail "--version prints: $out"

# Still running after two seconds: the argument neither stopped nor broke it.
QT_QPA_PLATFORM=offscreen timeout 2 "$program" --no-such-option >/dev/null 2>&1
status=$?
[ "$status" -eq 124 ] || fail "an unknown argument ends the program with $status"
echo "PASS"
