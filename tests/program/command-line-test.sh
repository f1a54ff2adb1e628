#!/usr/bin/env bash
# The program's own command line and its start without a display, run on the built program.
set -uo pipefail
program="$1"
failures=0
check() { # name, expected status, expected text, then the command
    local name="$1" status="$2" text="$3"
    shift 3
    local output actual
    output=$("$@" 2>&1)
    actual=$?
    if [ "$actual" -ne "$status" ] || [[ "$output" != *"$text"* ]]; then
        echo "FAILED: $name: status $actual, output: $output"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}
check "--help" 0 "Usage: stowhold [--help | --version]" "$program" --help
check "--version" 0 "Stowhold Manager 1.0" "$program" --version
check "unknown option" 2 "unknown option '--bogus'" "$program" --bogus
check "no display" 1 "needs a graphical desktop" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program"
exit $failures
