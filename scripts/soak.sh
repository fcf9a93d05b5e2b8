#!/usr/bin/env bash
# A real-window soak: the built program on its own X server, driven for
# MINUTES by random real input (xdotool) as a teacher and pupils use it:
# the keys of the key table, clicks anywhere in the window (buttons, the
# chart, the balls, the track bar), the dialogs and windows opened and
# closed again with Esc, zoom and the projector view, questions answered.
# Its resident memory (VmRSS) is sampled each minute; the script prints the
# curve and fails when the second half grew more than 2 MB, or when the
# program died.
#
#     bash scripts/soak.sh [MINUTES] [build/release/hledani-maxima]   # 60 when not given
#
# SOAK_LOG=FILE keeps the program's error output, SOAK_PICTURE=FILE.png a
# picture of the screen at the end.
# Not part of the test command: it takes the time it is given.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-60}
program=${2:-build/release/hledani-maxima}
case $minutes in '' | *[!0-9]* | 0) echo "usage: bash scripts/soak.sh [MINUTES] [PROGRAM]" >&2; exit 2 ;; esac
[ -x "$program" ] || { echo "soak: no program at $program (build it first)" >&2; exit 2; }

display=:61
Xvfb $display -screen 0 1600x1000x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $pid $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# A window manager: the window activated is raised over the others, and
# Alt+F4 closes a window as its close button does.
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $pid $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5

"$program" --seed 7 2>"${SOAK_LOG:-/dev/null}" &
pid=$!
xid=""
for _ in $(seq 50); do
    xid=$(xdotool search --onlyvisible --name 'Algoritmus' | head -1 || true)
    [ -n "$xid" ] && break
    sleep 0.2
done
[ -n "$xid" ] || { echo "soak: the window did not appear" >&2; exit 1; }

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

# What a class does, each entry one xdotool command line.
keys=(1 2 3 F5 Next Next Next Next Right Prior Left p Home f k q u v z j s t a b c d
      ctrl+plus ctrl+minus ctrl+0 F11 Escape F1 ctrl+n ctrl+r Escape Escape)

samples=()
end=$(( $(date +%s) + minutes * 60 ))
next_sample=$(date +%s)
while [ "$(date +%s)" -lt "$end" ]; do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid && status=0 || status=$?
        echo "soak: the program ended (exit status $status)" >&2
        exit 1
    fi
    if [ "$(date +%s)" -ge "$next_sample" ]; then
        samples+=("$(rss)")
        echo "minute ${#samples[@]}: $(rss) kB"
        next_sample=$(( next_sample + 60 ))
    fi
    # The window stays the one that takes the input; what a key opened is
    # closed now and then.
    xdotool windowactivate --sync "$xid" 2>/dev/null || true
    case $(( RANDOM % 10 )) in
        0 | 1 | 2)
            # A click anywhere in the window, either button.
            geometry=$(xdotool getwindowgeometry "$xid" | awk '/Geometry/ { print $2 }')
            w=${geometry%x*} h=${geometry#*x}
            button=$(( RANDOM % 4 == 0 ? 3 : 1 ))
            xdotool mousemove --window "$xid" $(( RANDOM % w )) $(( RANDOM % h )) click $button
            sleep 0.05
            [ $button -eq 3 ] && xdotool key Escape ;;
        3)
            # Every other window closed as a user closes it.
            for other in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
                # Not the main window, whatever id it is found by.
                case $(xdotool getwindowname "$other" 2>/dev/null) in *Algoritmus* | "") continue ;; esac
                xdotool windowactivate --sync "$other" key alt+F4 2>/dev/null || true
            done ;;
        *)
            xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
    esac
    sleep 0.05
done
samples+=("$(rss)")
echo "end: $(rss) kB"
[ -n "${SOAK_PICTURE:-}" ] && import -window root "$SOAK_PICTURE"

count=${#samples[@]}
half=$(( count / 2 ))
grown=$(( samples[count - 1] - samples[half] ))
echo "RSS (kB) per minute: ${samples[*]}"
echo "second half grew by $grown kB"
if [ $grown -gt 2048 ]; then
    echo "soak: the second half grew more than 2 MB" >&2
    exit 1
fi
