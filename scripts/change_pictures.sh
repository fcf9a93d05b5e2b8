#!/usr/bin/env bash
# Makes the docs' pictures of "Změnit program", "Porovnat se správným",
# "Najdi chybu", "Slož program" and "Doplň diagram": the built program on
# its own X server, driven with real key presses and clicks (xdotool),
# photographed with ImageMagick's import.
# Usage: bash scripts/change_pictures.sh [build/release/hledani-maxima]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/hledani-maxima}
# -noreset: the server stays as it is between one program and the next.
Xvfb :57 -screen 0 1400x800x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=:57 QT_QPA_PLATFORM=xcb

# The program started with these options, its window found: $pid, $xid.
start() {
    "$program" "$@" &
    pid=$!
    xid=$(window 'Algoritmus hledání maxima')
    sleep 1
}

window() {
    local xid=""
    for _ in $(seq 50); do
        xid=$(xdotool search --onlyvisible --name "$1" | head -1 || true)
        [ -n "$xid" ] && break
        sleep 0.2
    done
    echo "$xid"
}

# The position of the maximum on two equal largest numbers, the comparison
# changed to >= (Down on the focused choice), then run to the end.
start --task index --values 37,91,4,58,25,66,91 --change
xdotool windowfocus --sync "$xid" key Down
sleep 0.3
xdotool key Escape key 3
for _ in $(seq 40); do xdotool key Next; done
sleep 0.5
import -window "$xid" docs/change.png
xdotool mousemove --window "$xid" 708 294 click 1 # "Porovnat se správným"
import -window "$(window 'Porovnat se správným')" docs/trial.png
kill $pid

# A planted fault after two wrong guesses and the right one.
start --values 5,9,3,9,1 --fault loop-short
# Esc gives the keys from the list of lines back to the window.
xdotool windowfocus --sync "$xid" key Escape key 3
for _ in $(seq 30); do xdotool key Next; done
# Line 8 clicked in the listing and guessed, then line 7 with the list's keys.
xdotool mousemove --window "$xid" 330 189 click 1 key Return
for key in Up Return; do xdotool key $key; done
sleep 0.5
import -window "$xid" docs/fault.png
kill $pid

# Slož program: S, two lines moved up with Alt+↑, one put aside, a hint.
start --seed 5
xdotool windowfocus --sync "$xid" key s
sleep 0.3
xdotool key Down Down alt+Up Down Down Down alt+Up alt+Up Delete
xdotool mousemove --window "$xid" 708 146 click 1 # "Nápověda"
sleep 0.5
import -window "$xid" docs/puzzle.png
kill $pid

# Doplň diagram: the menu's item (it has no key), two blocks filled with
# the keyboard, then "Zkontrolovat".
start --seed 5
xdotool mousemove --window "$xid" 560 360 click 3
sleep 0.5
for _ in $(seq 12); do xdotool key Down; done # the first enabled items down to "Doplň diagram"
xdotool key Return
sleep 0.5
xdotool key Down Down Tab Down Down Down
sleep 0.3
xdotool mousemove --window "$xid" 708 247 click 1 # "Zkontrolovat"
sleep 0.5
import -window "$xid" docs/chart-fill.png
kill $pid

