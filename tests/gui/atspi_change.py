#!/usr/bin/python3
"""Změnit program with real keys: the program, started for the position of
the maximum on two equal largest numbers (37, 91, 4, 58, 25, 66, 91), gets
Z, Down (the comparison becomes >=), Esc and the computation's keys
(xdotool); a screen reader (AT-SPI) hears the change, finds the choice
described as changed, and reads the result: the position of the last 91."""

import pyatspi

from atspi_common import check, descendants, finish, press, program_window, wait_for, window_id

window = program_window()
xid = window_id()


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def comparison_box():
    """The choice under the label "Porovnání": on Linux Qt names a combo box
    by its current text and lets the label tell what it is."""
    labelled = False
    for o in descendants(window):
        if o.getRoleName() == 'label' and o.name == 'Porovnání' and o.getState().contains(pyatspi.STATE_SHOWING):
            labelled = True
        elif labelled and o.getRoleName() == 'combo box':
            return o
    return None


notification = next(o for o in descendants(window) if o.getRoleName() == 'notification')
press(xid, 'z')
check(wait_for(lambda: comparison_box() is not None), 'no choice named Porovnání after Z')
press(xid, 'Down')
check(wait_for(lambda: notification.name == 'Porovnání změněno na >='),
      'the change was not announced: %r' % notification.name)
box = comparison_box()
if box is not None:
    check(box.description == 'změněno', 'the changed choice says %r' % box.description)
press(xid, 'Escape')  # the keys back to the window
press(xid, '3')
for _ in range(40):
    press(xid, 'Next')  # PageDown, as "Krok dál"
result = next((o for o in descendants(window) if o.name == 'Vypočtená pozice maxima' and o.getRoleName() == 'text'),
              None)
check(result is not None, 'no result box for the position')
if result is not None:
    check(wait_for(lambda: text_of(result) == '7', 20.0), 'the result is %r, not 7' % text_of(result))
finish()
