#!/usr/bin/python3
"""A lesson opened from the command line: the program, started with a
lesson file (the minimum of 5, 9, 3, fast, the task and the speed locked),
is driven with real key presses (xdotool) through its computation and read
as a screen reader reads it (AT-SPI): the result box is named for the
minimum and shows 3, and the locked check box is disabled, saying why."""

import pyatspi

from atspi_common import check, descendants, finish, press, program_window, wait_for, window_id

window = program_window()
xid = window_id()


def named(name):
    """The text box of that name (the label above it has the name too)."""
    return next((o for o in descendants(window) if o.name == name and o.getRoleName() == 'text'), None)


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


result = named('Vypočtená hodnota minima')
check(result is not None, 'no result box named for the minimum')
press(xid, 'u')  # the task is locked: U changes nothing
press(xid, '3')
for _ in range(15):
    press(xid, 'Next')  # PageDown, as "Krok dál"
if result is not None:
    check(wait_for(lambda: text_of(result) == '3', 20.0), 'the result is %r, not 3' % text_of(result))
    check(named('Vypočtená hodnota minima') is not None, 'the task changed under the lock')
fast = next((o for o in descendants(window) if o.getRoleName() == 'check box'), None)
check(fast is not None, 'no check box')
if fast is not None:
    states = fast.getState()
    check(states.contains(pyatspi.STATE_CHECKED), 'the lesson did not switch the fast animation on')
    check(not states.contains(pyatspi.STATE_ENABLED), 'the locked check box is enabled')
    check(fast.description.startswith('Zamčeno v lekci. '), 'the locked check box says %r' % fast.description)
finish()
