#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
# Without a display it runs the program on a virtual X server instead and
# saves a screenshot of its window.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

need_packages $BUILD_PACKAGES
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target hledani-maxima

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/hledani-maxima
fi

echo "No display found (DISPLAY is not set), so the window cannot be shown here."
echo "Starting the program on a virtual X server to take a screenshot of it instead."
need_packages $X_PACKAGES
shot="$PWD/build/release/screenshot.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/screenshot.sh build/release/hledani-maxima "$shot"
echo "Screenshot of the window: $shot"
