# shellcheck shell=bash
# A private Wine for the Windows tests and benchmarks. Sourced, not run.
#
#   stpole_wine_setup DIR   makes DIR/prefix (a fresh Wine prefix) and DIR/home
#                           and exports what every later wine call needs
#   stpole_wine_managed Y|N whether the X server's window manager (none, under
#                           Xvfb) is asked to manage Wine's windows
#   stpole_wine_end         ends every process of the prefix
#
# The home folder is private too: Wine links the prefix's Desktop to $HOME and
# writes menu entries there, which a test must not leave on the machine.

stpole_wine_setup() {
    local dir="$1"
    mkdir -p "$dir/home" "$dir/prefix"
    export HOME="$dir/home"
    export WINEPREFIX="$dir/prefix"
    export WINEARCH=win64
    export WINEDEBUG=-all
    # No Mono or Gecko prompt, no menu entries or file associations.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Created without a display, so no window of Wine's own turns up on
    # the tests' X server.
    env -u DISPLAY wineboot --init >/dev/null 2>&1
    wineserver -w
}

# Under Xvfb no window manager runs, and Wine waits up to 2 s for one each
# time a managed window is hidden or destroyed: the widget tests, which make
# and drop a window per case, spent three quarters of their time waiting.
# Unmanaged windows (N) are mapped and unmapped at once, but Wine draws their
# frame itself, which moves the client area: the end-to-end scenarios and
# the scaling check need the default (Y), as on a pupil's desktop.
stpole_wine_managed() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1
    wineserver -w
}

stpole_wine_end() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
}
