#!/usr/bin/env bash
# Checks the formatting of every C++ file, that no two committed names differ only in case and
# that every #include keeps to the layers.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ ${#sources[@]} -gt 0 ]; then
    if ! clang-format-14 --dry-run --Werror "${sources[@]}"; then
        echo "clang-format: the files above are not formatted (run clang-format-14 -i)." >&2
        status=1
    fi
fi

clashes=$(git ls-files | tr '[:upper:]' '[:lower:]' | sort | uniq -d)
if [ -n "$clashes" ]; then
    echo "These committed paths differ only in letter case:" >&2
    echo "$clashes" >&2
    status=1
fi
scripts/check-includes.sh || status=1
exit $status
