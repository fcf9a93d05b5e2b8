#!/usr/bin/env bash
# Checks that a change leaves what the window shows exactly as it was: the
# window at every step of its three presentations and a computation run by
# its timer (fast and slow, a fingerprint per quarter second), made by the
# same small program built on BASE and on the working tree, compared byte
# for byte.
#
#     scripts/compare_steps.sh BASE_COMMIT
#
# Builds both in Release under /tmp/hm-compare (the base in a worktree of
# its own); needs what scripts/test.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:?usage: scripts/compare_steps.sh BASE_COMMIT}
work=/tmp/hm-compare
rm -rf "$work/base-src"
git worktree prune
mkdir -p "$work"
git worktree add --detach "$work/base-src" "$base" >/dev/null
trap 'git worktree remove --force "$work/base-src"' EXIT

build() { # source dir, build dir, picture dir
  mkdir -p "$2"
  cat > "$2/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(step_pictures LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
# The program's targets link Qt's; they must be seen from here too.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
set(HM_BUILD_TESTS OFF CACHE BOOL "" FORCE)
add_subdirectory($1 program)
add_executable(step_pictures $PWD/scripts/step_pictures/step_pictures.cpp)
target_link_libraries(step_pictures PRIVATE maxima_core)
CMAKE
  cmake -S "$2" -B "$2/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$2/build" --target step_pictures -j"$(nproc)" >/dev/null
  rm -rf "$3" && mkdir -p "$3"
  QT_QPA_PLATFORM=offscreen "$2/build/step_pictures" "$3"
}

build "$work/base-src" "$work/base-build" "$work/base"
build "$PWD" "$work/head-build" "$work/head"
if diff -r "$work/base" "$work/head" >/dev/null; then
  echo "identical: $(ls "$work/head" | wc -l) files (pictures and the timeline)"
else
  echo "DIFFERENT:"
  diff -rq "$work/base" "$work/head" || true
  exit 1
fi
