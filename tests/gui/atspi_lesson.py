#!/usr/bin/python3
"""A lesson opened from the command line: the program, started with a
lesson file (the minimum of 5, 9, 3, fast, the task and the speed locked),
is driven with real key presses (xdotool) through its computation and read
as a screen reader reads it (AT-SPI): the result box is named for the
minimum and shows 3, and the locked check box is disabled, saying why."""

import subprocess
import sys
import time

import pyatspi

from atspi_common import check, descendants, failures, find_app


def xdotool(*args):
    return subprocess.run(['xdotool', *args], capture_output=True, text=True, timeout=20).stdout.strip()


app = find_app()
if app is None:
    print('the program did not appear on the accessibility bus')
    sys.exit(1)
window = app.getChildAtIndex(0)
xid = ''
for _ in range(300):
    xid = xdotool('search', '--onlyvisible', '--name', 'Algoritmus hledání maxima').split('\n')[0]
    if xid:
        break
    time.sleep(0.1)
check(xid != '', 'no window for xdotool')


def press(key):
    xdotool('windowfocus', '--sync', xid)
    xdotool('key', key)


def named(name):
    """The text box of that name (the label above it has the name too)."""
    return next((o for o in descendants(window) if o.name == name and o.getRoleName() == 'text'), None)


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def wait_for(condition, seconds=20.0):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


result = named('Vypočtená hodnota minima')
check(result is not None, 'no result box named for the minimum')
press('u')  # the task is locked: U changes nothing
press('3')
for _ in range(15):
    press('Next')  # PageDown, as "Krok dál"
if result is not None:
    check(wait_for(lambda: text_of(result) == '3'), 'the result is %r, not 3' % text_of(result))
    check(named('Vypočtená hodnota minima') is not None, 'the task changed under the lock')
fast = next((o for o in descendants(window) if o.getRoleName() == 'check box'), None)
check(fast is not None, 'no check box')
if fast is not None:
    states = fast.getState()
    check(states.contains(pyatspi.STATE_CHECKED), 'the lesson did not switch the fast animation on')
    check(not states.contains(pyatspi.STATE_ENABLED), 'the locked check box is enabled')
    check(fast.description.startswith('Zamčeno v lekci. '), 'the locked check box says %r' % fast.description)
for f in failures:
    print('FAIL:', f)
sys.exit(1 if failures else 0)
