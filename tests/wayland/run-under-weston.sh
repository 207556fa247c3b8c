#!/bin/sh
# Runs a Qt test program under a private headless weston (Wayland, frames
# drawn by the client). Exit 77, the skip code, where weston or Qt's Wayland
# plugin is missing.
#   run-under-weston.sh PROGRAM [ARGS...]
set -eu
command -v weston >/dev/null 2>&1 || { echo "weston is not installed: skipped"; exit 77; }
runtime="$(mktemp -d)"
chmod 700 "$runtime"
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT INT TERM
export XDG_RUNTIME_DIR="$runtime"
weston --backend=headless-backend.so --socket=stpole-test --width=1024 --height=768 \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
tries=0
while [ ! -S "$runtime/stpole-test" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "weston did not start:"
        cat "$runtime/weston.log"
        exit 1
    fi
    sleep 0.05
done
export WAYLAND_DISPLAY=stpole-test QT_QPA_PLATFORM=wayland
unset DISPLAY
# Without Qt's Wayland plugin there is nothing to test.
if ! "$@" -functions >/dev/null 2>&1; then
    echo "Qt cannot open the Wayland display (is qt6-wayland installed?): skipped"
    exit 77
fi
"$@"
