#!/usr/bin/env bash
# Builds the benchmarks (Release) and measures, on this machine, the
# program against a bare Qt window with the same widgets. Without a display
# it runs them on a virtual X server. HM_BENCH_IDLE_SECONDS shortens the
# idle measurement (three turns of 30 s for each window by default).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

if [ -z "${HM_BENCH_INNER:-}" ]; then
    need_packages $BUILD_PACKAGES $X_PACKAGES $BROWSER_PACKAGES
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$(nproc)" --target bench_startup bench_idle bench_steps bench_trial bench_puzzle bench_results bench_web hledani-maxima >/dev/null
    if [ -z "${DISPLAY:-}" ]; then
        HM_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0"
    fi
fi

bin=build/release/bench
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

runs=15
: >/tmp/hm-startup-ours; : >/tmp/hm-startup-bare; : >/tmp/hm-startup-ours-sk; : >/tmp/hm-startup-ours-en
for _ in $(seq $runs); do
    "$bin/bench_startup" ours 2>/dev/null >>/tmp/hm-startup-ours
    "$bin/bench_startup" bare 2>/dev/null >>/tmp/hm-startup-bare
    "$bin/bench_startup" ours-sk 2>/dev/null >>/tmp/hm-startup-ours-sk
    "$bin/bench_startup" ours-en 2>/dev/null >>/tmp/hm-startup-ours-en
done
sk_ms=$(cut -d' ' -f1 /tmp/hm-startup-ours-sk | median); en_ms=$(cut -d' ' -f1 /tmp/hm-startup-ours-en | median)
ours_ms=$(cut -d' ' -f1 /tmp/hm-startup-ours | median); bare_ms=$(cut -d' ' -f1 /tmp/hm-startup-bare | median)
ours_kb=$(cut -d' ' -f2 /tmp/hm-startup-ours | median); bare_kb=$(cut -d' ' -f2 /tmp/hm-startup-bare | median)

: >/tmp/hm-steps
for _ in 1 2 3 4 5; do QT_QPA_PLATFORM=offscreen "$bin/bench_steps" 2>/dev/null >>/tmp/hm-steps; done
step=$(grep step_median /tmp/hm-steps | cut -d' ' -f2 | median)
fill=$(grep fill_median /tmp/hm-steps | cut -d' ' -f2 | median)
run=$(grep run_n10 /tmp/hm-steps | cut -d' ' -f2 | median)
: >/tmp/hm-trial
for _ in 1 2 3; do QT_QPA_PLATFORM=offscreen "$bin/bench_trial" 2>/dev/null >>/tmp/hm-trial; done
: >/tmp/hm-puzzle
for _ in 1 2 3; do QT_QPA_PLATFORM=offscreen "$bin/bench_puzzle" 2>/dev/null >>/tmp/hm-puzzle; done
: >/tmp/hm-results
for _ in 1 2 3; do QT_QPA_PLATFORM=offscreen "$bin/bench_results" 2>/dev/null >>/tmp/hm-results; done

# Handouts of a full n = 10 computation as whole processes without a
# display, against the same process that only prints its version.
process_ms() {
    local times=()
    for _ in $(seq 10); do
        local start end
        start=$(date +%s%N)
        env -u DISPLAY QT_QPA_PLATFORM=offscreen build/release/hledani-maxima "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=("$(( (end - start) / 1000 ))")
    done
    printf '%s\n' "${times[@]}" | median | awk '{ printf "%.1f", $1 / 1000 }'
}
ten=1,2,3,4,5,6,7,8,9,10
version_ms=$(process_ms --version)
png_ms=$(process_ms --export /tmp/hm-bench.png --values $ten)
pdf_ms=$(process_ms --export /tmp/hm-bench.pdf --values $ten)
gif_ms=$(process_ms --export /tmp/hm-bench.gif --values $ten)
html_ms=$(process_ms --export /tmp/hm-bench.html --values $ten --predict)
html_kb=$(( $(stat -c %s /tmp/hm-bench.html) / 1024 ))
: >/tmp/hm-web
for _ in 1 2 3; do QT_QPA_PLATFORM=offscreen "$bin/bench_web" 2>/dev/null >>/tmp/hm-web; done
# A step of the page in headless Chromium, where it is installed
# (BROWSER_PACKAGES); Debian's Selenium is for Debian's own Python.
env -u DISPLAY QT_QPA_PLATFORM=offscreen build/release/hledani-maxima --export /tmp/hm-bench-steps.html --values $ten
: >/tmp/hm-web-step
for _ in 1 2 3; do /usr/bin/python3 bench/web_browser.py /tmp/hm-bench-steps.html 2>/dev/null >>/tmp/hm-web-step || true; done
web_step=$(grep web_step_median /tmp/hm-web-step | cut -d' ' -f2 | median || true)
web_step_max=$(grep web_step_max /tmp/hm-web-step | cut -d' ' -f2 | median || true)

# Idle CPU is a fraction of a percent of the time, so the machine's own
# noise is as large: three turns each, alternating, and the medians.
idle=${HM_BENCH_IDLE_SECONDS:-30}
: >/tmp/hm-idle-ours; : >/tmp/hm-idle-bare
for _ in 1 2 3; do
    "$bin/bench_idle" ours "$idle" 2>/dev/null >>/tmp/hm-idle-ours
    "$bin/bench_idle" bare "$idle" 2>/dev/null >>/tmp/hm-idle-bare
done
ours_cpu=$(median </tmp/hm-idle-ours)
bare_cpu=$(median </tmp/hm-idle-bare)

cat <<TABLE
| measure | program | baseline | ratio | goal |
|---|---|---|---|---|
| start-up to first paint (median of $runs) | $ours_ms ms | $bare_ms ms | $(ratio "$ours_ms" "$bare_ms") | ≤ 1.2 |
| peak memory at first paint | $ours_kb kB | $bare_kb kB | $(ratio "$ours_kb" "$bare_kb") | ≤ 1.2 |
| start-up in Slovak (median of $runs) | $sk_ms ms | in Czech: $ours_ms ms | $(ratio "$sk_ms" "$ours_ms") | ≤ 1.05 |
| start-up in English (median of $runs) | $en_ms ms | in Czech: $ours_ms ms | $(ratio "$en_ms" "$ours_ms") | ≤ 1.05 |
| one computation step with its repaint (median) | $step ms | filling the 490 × 572 image: $fill ms | | ≤ 0.5 ms |
| CPU over $idle s idle (median of 3) | $ours_cpu s | $bare_cpu s | $(ratio "$ours_cpu" "$bare_cpu") | ≤ 1.05 |
| a full n = 10 computation in virtual time (median) | $run ms | | | ≤ 4 ms |
| a key step (PageDown) with its repaint (median) | $(grep key_step /tmp/hm-steps | cut -d' ' -f2 | median) ms | | | ≤ 0.5 ms |
| a back step (PageUp) with its repaint (median) | $(grep back_step /tmp/hm-steps | cut -d' ' -f2 | median) ms | | | ≤ 1 ms |
| predicting: a question put on screen (PageDown) with its repaint (median) | $(grep question_median /tmp/hm-steps | cut -d' ' -f2 | median) ms | | | ≤ 0.5 ms |
| a computation step at 200 % (the window in its scaled view) with its repaint (median) | $(grep zoom200_step /tmp/hm-steps | cut -d' ' -f2 | median) ms | filling the image at 200 % (980 × 1144): $(grep zoom200_fill /tmp/hm-steps | cut -d' ' -f2 | median) ms | $(ratio "$(grep zoom200_step /tmp/hm-steps | cut -d' ' -f2 | median)" "$(grep zoom200_fill /tmp/hm-steps | cut -d' ' -f2 | median)") | ≤ 3 |
| the step history after a full n = 10 computation | $(grep history_n10 /tmp/hm-steps | cut -d' ' -f2 | median) kB | | | ≤ 2048 kB |
| \`--export\` PNG of an n = 10 run, whole process (median of 10) | $png_ms ms | \`--version\`: $version_ms ms | | ≤ 20 ms more |
| \`--export\` PDF, 44 pages | $pdf_ms ms | | | ≤ 300 ms |
| \`--export\` GIF, 44 frames | $gif_ms ms | | | ≤ 500 ms |
| \`--export\` web page (.html), 44 steps with \`--predict\` | $html_ms ms, $html_kb kB | in the process: $(grep web_export_n10_median /tmp/hm-web | cut -d' ' -f2 | median) ms | | ≤ 300 ms, ≤ 1536 kB |
| a step of the web page in headless Chromium, script with style and layout (median; slowest) | ${web_step:-–} ms; ${web_step_max:-–} ms | | | ≤ 16 ms |
| "Porovnat se správným": all sets, positions of ten numbers, every point changed (median) | $(grep trial_model /tmp/hm-trial | cut -d' ' -f2 | median) ms | the table filled and painted: $(grep trial_window /tmp/hm-trial | cut -d' ' -f2 | median) ms | | ≤ 5 ms |
| "Slož program": a check over every trial set, ten numbers and three distractors (median) | $(grep puzzle_check /tmp/hm-puzzle | cut -d' ' -f2 | median) ms | "Doplň diagram", five blocks: $(grep chart_check /tmp/hm-puzzle | cut -d' ' -f2 | median) ms | | ≤ 5 ms |
| "Slož program": a line moved with Alt+↑ and the whole list painted (median) | $(grep puzzle_move /tmp/hm-puzzle | cut -d' ' -f2 | median) ms | painting the list alone: $(grep puzzle_list_paint /tmp/hm-puzzle | cut -d' ' -f2 | median) ms | | ≤ 0.5 ms |
| class results: the overview of 30 pupils' files (median) | $(grep results_overview_30 /tmp/hm-results | cut -d' ' -f2 | median) ms | one pupil's save: $(grep results_save /tmp/hm-results | cut -d' ' -f2 | median) ms | | ≤ 100 ms; ≤ 5 ms |
TABLE
