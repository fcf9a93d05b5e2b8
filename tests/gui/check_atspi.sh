#!/usr/bin/env bash
# Starts the program on its own X server and accessibility bus and reads it
# as a screen reader would (atspi_check.py). Exit 77: a tool is missing.
set -u
program=$1
here=$(dirname "$0")
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is not installed"; exit 77; }

inner() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/hm-atspi-display.$$ &
    local xvfb=$!
    for _ in $(seq 100); do [ -s /tmp/hm-atspi-display.$$ ] && break; sleep 0.1; done
    export DISPLAY=:$(cat /tmp/hm-atspi-display.$$)
    rm -f /tmp/hm-atspi-display.$$
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    local bus=$!
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --values 5,3,9 &
    local shown=$!
    timeout 60 /usr/bin/python3 "$here/atspi_check.py"
    local rc=$?
    kill $shown $bus $xvfb 2>/dev/null
    wait 2>/dev/null
    return $rc
}
export -f inner
export program here
dbus-run-session -- bash -c inner 2> >(grep -v "dbus-daemon\|SpiRegistry\|XDG_RUNTIME" >&2)
