#!/usr/bin/env bash
# Runs the renderer tests on a virtual X display with a window manager, which frames the
# windows and gives them the focus as a desktop does (the offscreen platform does neither).
set -euo pipefail
tests="$1"
shift
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    status=0
    QT_QPA_PLATFORM=xcb "$@" || status=$?
    kill "$wm" 2>/dev/null || true
    exit "$status"
' run-with-window-manager "$tests" "$@"
