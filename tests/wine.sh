#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests need it:
#   tests/wine.sh PROGRAM.exe [ARGUMENT]...
#   tests/wine.sh --path-of FOLDER     (prints FOLDER as a Windows program sees it)
#   tests/wine.sh --prepare            (makes the prefix, if it is not there yet)
# in a scratch Wine prefix of its own (WINEPREFIX, default under TMPDIR), made
# once on first use; with no display, and with no Wine messages on standard
# error, so that the program's standard error is its own. The cross build's
# toolchain (cmake/mingw-w64-x86_64.cmake) names this script as its runner.
set -u
export WINEDEBUG=-all DISPLAY= WAYLAND_DISPLAY=
export LC_ALL=C.UTF-8  # names beyond ASCII pass between Wine and the system as UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko
export WINEPREFIX=${WINEPREFIX:-${TMPDIR:-/tmp}/gamrec-wine-$(id -u)}
if [ ! -f "$WINEPREFIX/.gamrec-ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.gamrec-ready" ]; then
      wineboot -i >/dev/null 2>&1 && wineserver -w && touch "$WINEPREFIX/.gamrec-ready"
    fi
  ) 9> "$WINEPREFIX/.gamrec-lock"
fi
# One Wine server serves the runs that follow each other, so that none starts
# while the last one's server is going away; it ends half a minute after them.
wineserver -p30 2>/dev/null
if [ "${1:-}" = --prepare ]; then exit 0; fi
if [ "${1:-}" = --path-of ]; then exec winepath -w "$2"; fi
exec wine "$@"
