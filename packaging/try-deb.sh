#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Builds the Debian package, installs it with apt-get, starts the installed
# program the way a new user's desktop would (a fresh account, its own Xvfb,
# `gio launch` on the desktop entry, which honours Exec= and Path=), takes a
# screenshot, then removes the package and the account again. Needs root.
#
#   packaging/try-deb.sh [BUILD_DIR] [SCREENSHOT]
#       (defaults: build/ and ./stpole-installed.png)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
shot="$(realpath -m "${2:-stpole-installed.png}")"
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 1; }

# shellcheck source=../scripts/deps.sh
source "$root/scripts/deps.sh"
stpole_install_packages "${STPOLE_BUILD_PACKAGES[@]}" dpkg-dev xvfb x11-utils xdotool \
    imagemagick libglib2.0-bin procps
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target stpole
(cd "$build" && cpack -G DEB)
# shellcheck disable=SC2012  # the newest package cpack wrote
deb="$(ls -t "$build"/stpole_*.deb | head -1)"

user="stpole-try-$$"
cleanup() {
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq stpole >/dev/null 2>&1 || true
    if id "$user" >/dev/null 2>&1; then
        userdel -r "$user" 2>/dev/null || true
    fi
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
useradd -m -s /bin/bash "$user"
session="$(mktemp /tmp/stpole-try-XXXXXX.sh)"
chmod 755 "$session"
cat >"$session" <<'EOF'
set -euo pipefail
export XDG_RUNTIME_DIR="$HOME/.run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
n=83
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pid=""
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$n"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
gio launch /usr/share/applications/stpole.desktop
timeout 20 xdotool search --sync --onlyvisible --classname stpole >/dev/null
sleep 3
pid="$(pgrep -u "$(id -u)" -x stpole)"
echo "running: $(readlink "/proc/$pid/exe") in $(readlink "/proc/$pid/cwd")"
import -window root "$HOME/stpole-installed.png"
EOF
su - "$user" -c "bash $session"
cp "/home/$user/stpole-installed.png" "$shot"
rm -f "$session"
echo "screenshot: $shot"
