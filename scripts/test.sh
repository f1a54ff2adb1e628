#!/usr/bin/env bash
# Installs what is missing, checks formatting and file names, then builds and runs every test
# twice: plainly, and with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-hygiene.sh

jobs=$(nproc)

for preset in ci asan; do
    echo "=== build and test: $preset ==="
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
