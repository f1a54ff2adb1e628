#!/usr/bin/env bash
# The two scripts a newcomer runs first, where they cannot do their work.
set -uo pipefail
source_dir="$1"
source "$(dirname "$0")/check.sh"

check "run.sh without a display" 1 "Stowhold Manager needs a graphical desktop" \
    env -u DISPLAY -u WAYLAND_DISPLAY "$source_dir/scripts/run.sh"
check "run.sh without a display names the smoke run" 1 "scripts/run.sh --virtual-display" \
    env -u DISPLAY -u WAYLAND_DISPLAY "$source_dir/scripts/run.sh"

# A user who is not root on a machine without sudo, with every package missing.
fake_bin=$(mktemp -d)
trap 'rm -rf "$fake_bin"' EXIT
printf '#!/bin/sh\necho 1000\n' >"$fake_bin/id"
printf '#!/bin/sh\nexit 1\n' >"$fake_bin/dpkg-query"
chmod +x "$fake_bin/id" "$fake_bin/dpkg-query"
ln -s "$(command -v grep)" "$fake_bin/grep"
bash_path=$(command -v bash)
check "install-deps.sh without sudo lists the missing packages" 1 \
    "These Debian packages are missing: build-essential cmake" \
    env PATH="$fake_bin" "$bash_path" "$source_dir/scripts/install-deps.sh"
check "install-deps.sh without sudo gives the administrator's line" 1 \
    "    apt-get update && apt-get install -y --no-install-recommends build-essential cmake" \
    env PATH="$fake_bin" "$bash_path" "$source_dir/scripts/install-deps.sh"
exit $failures
