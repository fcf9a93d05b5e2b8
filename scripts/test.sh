#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest: the headless
# ones and the group labelled gui, which drives the program in a real X server.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

need_packages $BUILD_PACKAGES $SANITIZE_PACKAGES $X_PACKAGES $DESKTOP_PACKAGES $HANDOUT_PACKAGES $BROWSER_PACKAGES $WASM_PACKAGES
# Ninja for a new build folder (it starts the next unit as soon as a core
# is free); an existing one keeps the generator it was made with.
generator=()
[ -f build/sanitize/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build/sanitize "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHM_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j"$(nproc)"
cd build/sanitize
ctest --output-on-failure -j"$(nproc)"
