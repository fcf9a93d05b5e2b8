#!/usr/bin/python3
"""Slož program with the keyboard alone: the program, started with its seed,
gets S; a screen reader's view (AT-SPI) reads the shuffled lines ("řádek 3
z 12: …"), and real key presses (xdotool: Home, Down, Alt+Up, Delete,
Enter) put them in order and the distractors aside; the check's verdict is
then read from the panel and heard."""

import pyatspi

from atspi_common import check, descendants, finish, press, program_window, wait_for, window_id

RIGHT = ['begin', 'pole_cisel;', 'max := p[1];', 'for i := 2 to 7 do', 'begin', 'if p[i] > max then',
         'max := p[i];', 'end;', 'edit1.text := IntToStr(max);', 'end;']

window = program_window()
xid = window_id()


def program_list():
    return next((o for o in descendants(window)
                 if o.getRoleName() == 'list' and o.name == 'Program' and o.getState().contains(pyatspi.STATE_SHOWING)),
                None)


def lines():
    """The program's lines as a screen reader reads them, without their numbers."""
    found = program_list()
    if found is None:
        return []
    return [c.name.split(': ', 1)[1] for c in descendants(found) if c.getRoleName() == 'list item' and ': ' in c.name]


notification = next(o for o in descendants(window) if o.getRoleName() == 'notification')
press(xid, 's')
check(wait_for(lambda: len(lines()) == 12), 'no twelve lines to arrange: %r' % lines())
shown = lines()
check(sorted(shown) == sorted(RIGHT + ['if p[i] >= max then', 'max := 0;']), 'other lines: %r' % shown)
check(any(item.name.startswith('řádek 1 z 12: ') for item in descendants(program_list() or window)),
      'the lines are not named "řádek k z 12"')


def select(row):
    press(xid, 'Home')
    for _ in range(row):
        press(xid, 'Down')


# The distractors aside, from the bottom up, then each right line moved up
# into its place.
for row in reversed(range(len(shown))):
    if shown[row] not in RIGHT:
        select(row)
        press(xid, 'Delete')
        check(wait_for(lambda: len(lines()) == len(shown) - 1), 'Delete put nothing aside')
        shown = lines()
for k, line in enumerate(RIGHT):
    row = shown.index(line, k)
    select(row)
    for _ in range(row - k):
        before = notification.name
        press(xid, 'alt+Up')
        wait_for(lambda: notification.name != before, 2.0)
    check(wait_for(lambda: lines()[k] == line if len(lines()) > k else False), 'line %d is not %r' % (k + 1, line))
    shown = lines()
check(shown == RIGHT, 'not in order: %r' % shown)
check(notification.name.startswith('přesunuto na '), 'a move was not announced: %r' % notification.name)
press(xid, 'Return')
check(wait_for(lambda: notification.name.startswith('Správně!')), 'the verdict heard: %r' % notification.name)
verdicts = [o.name for o in descendants(window) if o.getRoleName() == 'label' and o.name.startswith('Správně!')]
check(bool(verdicts), 'no verdict in the panel')
finish()
