#!/usr/bin/env bash
# The engine as the browser will run it: its own test (tst_engine.cpp,
# the standard library alone) built with emscripten into one .js file, the
# WebAssembly inside it, and run in node. Run by CTest (tst_engine_wasm).
#
#     bash tests/engine/wasm_check.sh SOURCE_DIR OUTPUT_DIR
#
# Debian's emscripten brings its system libraries built (a frozen cache
# under /usr/share/emscripten/cache), so even the first build on a clean
# machine takes seconds. One .js file rather than .js beside .wasm: node 18
# and later have fetch(), which the loader of emscripten 3.1.6 then tries,
# and fails, on a file path. Exits 77 (skipped) where emcc or node is
# missing.
set -euo pipefail

src=${1:?source folder}
out=${2:?output folder}
for tool in emcc node; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed (scripts/packages.sh: WASM_PACKAGES): skipped"
        exit 77
    fi
done
mkdir -p "$out"

# Built again only when a source is newer than the last build.
js=$out/tst_engine.js
sources=("$src"/src/engine/*.h "$src"/src/engine/*.cpp "$src"/tests/engine/tst_engine.cpp
         "$src"/tests/engine/check.h "$0")
newer=$([ -f "$js" ] && find "${sources[@]}" -newer "$js" | head -n 1 || echo none)
if [ -n "$newer" ]; then
    started=$(date +%s%N)
    emcc -std=c++20 -O1 -Wall -Wextra -sSINGLE_FILE=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 \
        -I"$src/src" "$src"/src/engine/*.cpp "$src/tests/engine/tst_engine.cpp" -o "$js.part"
    mv "$js.part" "$js"
    echo "emcc: $(( ($(date +%s%N) - started) / 1000000 )) ms"
fi

node "$js"

