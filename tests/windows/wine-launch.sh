#!/usr/bin/env bash
# wine-launch.sh PROGRAM.exe [ARGS...]: runs a Windows program in the Wine
# prefix of the environment (tests/windows/wine.sh) and exits with the
# program's exit code. A program can outlive its wine launcher, so whenever
# the launcher ends, normally or by a signal, everything still running in
# the prefix is ended too.
set -uo pipefail
end_prefix() {
    wineserver -k >/dev/null 2>&1
}
wine "$@" &
child=$!
trap 'kill "$child" 2>/dev/null; end_prefix; exit 143' TERM INT
wait "$child"
status=$?
end_prefix
exit "$status"
