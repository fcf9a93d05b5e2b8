#!/usr/bin/env bash
# Runs the Orca screen reader on a virtual X server with the program and a
# computation on 5, 3, 9 stepped with PageDown, and prints what Orca says
# (from its debug log; speech itself is off). Builds the program first if
# needed: bash scripts/orca_check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages $BUILD_PACKAGES $X_PACKAGES orca
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target hledani-maxima >/dev/null
program=$PWD/build/release/hledani-maxima
log=$(mktemp /tmp/hm-orca.XXXXXX)

session() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$log.display" &
    local xvfb=$!
    for _ in $(seq 100); do [ -s "$log.display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$log.display")
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local bus=$!
    sleep 1
    orca --replace -d speech -u "$log.prefs" --debug-file "$log" &
    local orca=$!
    sleep 6
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --values 5,3,9 &
    local shown=$!
    sleep 4
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name 'Algoritmus hledání maxima' | head -1)"
    for key in Tab Tab Tab Escape 3; do xdotool key $key; sleep 1; done
    for _ in $(seq 16); do xdotool key Next; sleep 1; done
    kill $shown $orca $bus $xvfb 2>/dev/null || true
}
export -f session
export program log
dbus-run-session -- bash -c session >/dev/null 2>&1 || true
grep 'SPEECH OUTPUT' "$log" | sed "s/^[0-9:.]* - SPEECH OUTPUT: '//; s/ *' *{.*//"
rm -rf "$log" "$log.display" "$log.prefs"
