#!/usr/bin/env bash
# Installs what is missing, builds and starts Stowhold Manager.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target stowhold
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Stowhold Manager under Xvfb (a virtual X server)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/dev/stowhold "$@"
fi
exec build/dev/stowhold "$@"
