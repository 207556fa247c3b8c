# shellcheck shell=bash
# A private Wine for the Windows tests and benchmarks. Sourced, not run.
#
#   stpole_wine_setup DIR   makes DIR/prefix (a fresh Wine prefix) and DIR/home
#                           and exports what every later wine call needs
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

stpole_wine_end() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
}
