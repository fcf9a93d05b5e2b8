#!/usr/bin/env bash
# Starts the program on its own X server and accessibility bus and reads it
# as a screen reader would (atspi_check.py). Exit 77: a tool is missing.
set -u
# The program as designed, in Czech, whatever the machine's language.
export LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
program=$1
here=$(dirname "$0")
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is not installed"; exit 77; }

# inner DISPLAY SCRIPT ARGUMENTS…: the program with these arguments on an X
# server of its own at that display number, read by SCRIPT. Each run has
# its own number: a server just ended can still hold a number for a moment,
# and a program started then on the same number found no display.
inner() {
    local display=$1 script=$2
    shift 2
    # -noreset: without it the server starts afresh whenever its last client
    # leaves (the check below), and a program connecting then finds none.
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset &
    local xvfb=$!
    export DISPLAY=":$display"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local bus=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$@" &
    local shown=$!
    timeout 120 /usr/bin/python3 "$here/$script"
    local rc=$?
    kill $shown $bus $xvfb 2>/dev/null
    wait 2>/dev/null
    return $rc
}
export -f inner
export program here
quiet() { grep -v "dbus-daemon\|SpiRegistry\|XDG_RUNTIME" >&2; }
dbus-run-session -- bash -c 'inner 91 atspi_check.py --values 5,3,9' 2> >(quiet) || exit 1
# A Slovak system: the program speaks Slovak to the screen reader too.
LANG=sk_SK.UTF-8 dbus-run-session -- bash -c 'inner 96 atspi_slovak.py --values 5,3,9' 2> >(quiet) || exit 1
# Predictions answered with real key presses.
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
dbus-run-session -- bash -c 'inner 92 atspi_predict.py --values 5,3,9 --predict' 2> >(quiet) || exit 1
# A pupil changes the comparison with real keys.
dbus-run-session -- bash -c 'inner 93 atspi_change.py --task index --values 37,91,4,58,25,66,91' 2> >(quiet) || exit 1
# Slož program solved with the keyboard alone.
dbus-run-session -- bash -c 'inner 94 atspi_puzzle.py --seed 5' 2> >(quiet) || exit 1
# A lesson named on the command line, as a double-click starts it.
lesson=$(mktemp --suffix=.lekce)
trap 'rm -f "$lesson"' EXIT
printf '{"format": 1, "task": "min", "values": [5, 9, 3], "fast": true, "locked": ["task", "fast"]}\n' >"$lesson"
export lesson
dbus-run-session -- bash -c 'inner 95 atspi_lesson.py "$lesson"' 2> >(quiet)
