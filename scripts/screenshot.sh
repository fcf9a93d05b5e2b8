#!/usr/bin/env bash
# Inside an X server: start a window manager and the program, wait for its
# window, save a screenshot of the screen, then close both.
set -euo pipefail
program=$1
shot=$2
openbox >/dev/null 2>&1 &
wm=$!
"$program" &
app=$!
trap 'kill $app $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    xdotool search --name "Algoritmus hledání maxima" >/dev/null 2>&1 && break
    sleep 0.1
done
# Let the window paint and the credit line type a few characters.
sleep 1.5
import -window root "$shot"
