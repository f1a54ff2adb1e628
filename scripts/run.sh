#!/usr/bin/env bash
# Installs what is missing, builds and starts Stowhold Manager on your desktop.
#   scripts/run.sh                      start it on the display of this session
#   scripts/run.sh --virtual-display    start it where nobody sees it (a smoke run under
#                                       Xvfb; end it with Ctrl+C)
set -euo pipefail
cd "$(dirname "$0")/.."
virtual=""
if [ "${1:-}" = "--virtual-display" ]; then
    virtual="yes"
    shift
fi
if [ -z "$virtual" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Stowhold Manager needs a graphical desktop, and this terminal has no display" >&2
    echo "(DISPLAY and WAYLAND_DISPLAY are not set). Run scripts/run.sh from a terminal of" >&2
    echo "your desktop session, or log in with ssh -X. For a smoke run on a virtual display" >&2
    echo "that nobody sees: scripts/run.sh --virtual-display" >&2
    exit 1
fi
scripts/install-deps.sh
echo "Building Stowhold Manager (the first build takes a few minutes)..."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target stowhold
if [ -n "$virtual" ]; then
    echo "Starting Stowhold Manager on a virtual display (Xvfb); nobody can see it. Ctrl+C ends it."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/dev/stowhold "$@"
fi
exec build/dev/stowhold "$@"
