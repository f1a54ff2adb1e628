#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
# The one list of dependencies: README, CI and developers all run this script.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format-14 git
    qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins
    libzip-dev zlib1g-dev libjpeg62-turbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2 xvfb xauth openbox xdotool xdg-utils zip unzip attr
    # The renderer tests read the window manager's properties of a window from the X server.
    libxcb1-dev
    # The fuzz preset only: clang with libFuzzer and the sanitizers' runtime.
    clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not available. Ask an administrator to run:" >&2
        echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
