#!/usr/bin/env bash
# The program's own command line and its start without a display, run on the built program.
set -uo pipefail
program="$1"
source "$(dirname "$0")/check.sh"
check "--help" 0 "Usage: stowhold [--help | --version]" "$program" --help
check "--version" 0 "Stowhold Manager 1.0" "$program" --version
check "unknown option" 2 "unknown option '--bogus'" "$program" --bogus
check "no display" 1 "needs a graphical desktop" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
exit $failures
