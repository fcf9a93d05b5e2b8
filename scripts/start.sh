#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
# Without a display it cannot show the window; it saves the program's own
# picture of its window a few steps into an animated computation instead.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

need_packages $BUILD_PACKAGES
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target hledani-maxima

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/hledani-maxima "$@"
fi

echo "No display found (DISPLAY is not set), so the window cannot be shown here."
shot="$PWD/build/release/screenshot.png"
build/release/hledani-maxima --export "$shot" --values 3,8,5,9,2 --step 8
echo "The program's picture of its window during an animated computation: $shot"
