#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer: lesson files (tests/fuzz/fuzz_lesson.cpp), the
# teacher's numbers, seeds and counts (tests/fuzz/fuzz_numbers.cpp),
# pupils' results files (tests/fuzz/fuzz_results.cpp) and program text, as
# pupils arrange lines and lessons write programs, read, printed and run by
# the engine (tests/fuzz/fuzz_engine.cpp).
#
#     bash scripts/fuzz.sh [seconds]   # each target that long; 60 when not given
#
# Builds with Debian's clang 14 into build/fuzz (apart from the normal g++
# build), starts from the seed inputs in tests/fuzz/corpus/ and keeps what
# it finds in build/fuzz/corpus-*. Exits 1 if a target crashed, aborted (a
# broken check such as "saved and opened again, the same lesson") or leaked;
# the input that did it is in build/fuzz/crashes/, to be made a row of the
# target's table test (tests/lessons/, tests/cli/, tests/results/,
# tests/engine/).
set -euo pipefail

seconds=${1:-60}
case $seconds in
    '' | *[!0-9]*) echo "usage: bash scripts/fuzz.sh [seconds]" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/packages.sh
source "$root/scripts/packages.sh"
need_packages clang libclang-rt-14-dev qt6-base-dev pkg-config

out=$root/build/fuzz
mkdir -p "$out/crashes"
# Qt's headers ask for position-independent code; Qt itself is not
# instrumented, so coverage guides through our code only.
flags=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -I"$root/src")
read -r -a qt_flags <<<"$(pkg-config --cflags Qt6Widgets)"
read -r -a qt_libs <<<"$(pkg-config --libs Qt6Gui Qt6Core)"

build() { # target, sources…
    local target=$1
    shift
    echo "Building $target"
    clang++ "${flags[@]}" "${qt_flags[@]}" "$root/tests/fuzz/$target.cpp" "$@" "${qt_libs[@]}" -o "$out/$target"
}
# Lesson and results files name faults and program choices of the catalogue.
algorithm=("$root/src/algorithm/trial.cpp" "$root/src/algorithm/interpreter.cpp"
           "$root/src/algorithm/program_text.cpp" "$root/src/algorithm/prepared_numbers.cpp")
build fuzz_lesson "$root/src/lessons/lesson_settings.cpp" "$root/src/lessons/lesson_file.cpp" \
    "$root/src/platform/files.cpp" "${algorithm[@]}"
build fuzz_numbers "$root/src/input/numbers.cpp"
build fuzz_results "$root/src/results/pupil_results.cpp" "$root/src/platform/files.cpp" "${algorithm[@]}"
# The engine stands alone: no Qt.
echo "Building fuzz_engine"
clang++ "${flags[@]}" "$root/tests/fuzz/fuzz_engine.cpp" "$root"/src/engine/*.cpp -o "$out/fuzz_engine"

failed=0
run() { # target, corpus name, extra options…
    local target=$1 name=$2
    shift 2
    local corpus=$out/corpus-$name
    mkdir -p "$corpus"
    echo "Fuzzing $target for $seconds s"
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$out/$target" "$corpus" "$root/tests/fuzz/corpus/$name" \
        -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$out/crashes/$name-" "$@" 2>"$out/$target.log"; then
        tail -n 40 "$out/$target.log" >&2
        echo "FAIL: $target found an input that breaks it (log: $out/$target.log, input: $out/crashes/)" >&2
        failed=1
        return
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^#[0-9]+.*DONE' "$out/$target.log" || true
}
run fuzz_lesson lesson -dict="$root/tests/fuzz/corpus/lesson.dict"
run fuzz_numbers numbers
run fuzz_results results
run fuzz_engine engine -dict="$root/tests/fuzz/corpus/engine.dict"

[ "$failed" -eq 0 ] && echo "No crash found."
exit "$failed"
