#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Builds the Debian package, installs it with apt-get, starts the installed
# program the way a new user's desktop would (a fresh account, its own Xvfb,
# `gio launch` on the desktop entry, which honours Exec= and Path=), takes a
# screenshot, then removes the package, what it pulled in and the account
# again. An stpole installed before is put back as it was. Needs root.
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
work="$(mktemp -d /tmp/stpole-try-XXXXXX)"
session="$work/session.sh"

# An stpole installed before the trial is packed up again from dpkg's own
# records (its files, control fields and scripts), so it can be put back.
previous=""
if [ "$(dpkg-query -W -f='${db:Status-Status}' stpole 2>/dev/null)" = installed ]; then
    stage="$work/previous"
    mkdir -p "$stage/DEBIAN"
    while IFS= read -r path; do
        if [ -f "$path" ] && [ ! -L "$path" ]; then
            mkdir -p "$stage$(dirname "$path")"
            cp -a "$path" "$stage$path"
        fi
    done </var/lib/dpkg/info/stpole.list
    dpkg-query -s stpole | grep -v -e '^Status:' -e '^Installed-Size:' >"$stage/DEBIAN/control"
    for part in conffiles preinst postinst prerm postrm; do
        if [ -f "/var/lib/dpkg/info/stpole.$part" ]; then
            cp -a "/var/lib/dpkg/info/stpole.$part" "$stage/DEBIAN/$part"
        fi
    done
    previous="$work/stpole-previous.deb"
    dpkg-deb --build --root-owner-group "$stage" "$previous" >/dev/null
    echo "stpole $(dpkg-query -W -f='${Version}' stpole) is installed; it is put back afterwards"
fi
installed_before="$work/packages-before"
dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' \
    | sort >"$installed_before"

cleanup() {
    export DEBIAN_FRONTEND=noninteractive
    apt-get remove -y -qq stpole >/dev/null 2>&1 || true
    # What the package pulled in (its fonts, say) goes with it.
    local added
    added="$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' \
        | sort | comm -13 "$installed_before" -)"
    if [ -n "$added" ]; then
        # shellcheck disable=SC2086  # one word per package
        apt-get purge -y -qq $added >/dev/null 2>&1 || true
    fi
    if [ -n "$previous" ]; then
        dpkg -i "$previous" >/dev/null
    fi
    if id "$user" >/dev/null 2>&1; then
        userdel -r "$user" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "$previous" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq stpole >/dev/null
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
useradd -m -s /bin/bash "$user"
chmod 755 "$work"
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
echo "screenshot: $shot"
