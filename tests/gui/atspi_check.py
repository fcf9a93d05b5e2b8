#!/usr/bin/python3
"""What a screen reader finds in the running program, read through AT-SPI
(the accessibility bus screen readers such as Orca use): names of the
controls, the chart's blocks, listing lines and balls as objects, and a
notification for each step of a computation on 5, 3, 9."""

import pyatspi
from gi.repository import GLib

from atspi_common import check, descendants, finish, program_window


window = program_window()
everything = list(descendants(window))


def named(role, name):
    return [o for o in everything if o.getRoleName() == role and o.name == name]


check(window.name == 'Algoritmus hledání maxima', 'window name: %r' % window.name)
check(len(named('slider', 'Počet čísel')) == 1, 'no slider "Počet čísel"')
check(len(named('text', 'Vypočtená hodnota maxima')) == 1, 'no text "Vypočtená hodnota maxima"')
check(len(named('text', 'Poznámky')) == 1, 'no text "Poznámky"')
steps = named('push button', 'Krok dál')
check(len({b.description for b in steps}) == 3, 'the three "Krok dál" are not told apart: %r'
      % [b.description for b in steps])
notifications = [o for o in everything if o.getRoleName() == 'notification']
check(len(notifications) == 1, 'no notification object')

heard = []


def on_event(event):
    try:
        if event.source.getRoleName() == 'notification':
            heard.append((event.type, event.source.name))
    except Exception:  # the object may be gone
        pass


pyatspi.Registry.registerEventListener(on_event, 'object:state-changed:showing',
                                       'object:property-change:accessible-name')

start = named('push button', 'Animovaný výpočet')[0]
step = [b for b in steps if 'výpočtu' in b.description][0]
actions = [lambda: start.queryAction().doAction(0)] + [lambda: step.queryAction().doAction(0)] * 3


def next_action():
    if actions:
        actions.pop(0)()
        return True
    GLib.timeout_add(500, lambda: pyatspi.Registry.stop())
    return False


GLib.timeout_add(300, next_action)
pyatspi.Registry.start()

said = [name for kind, name in heard if kind.startswith('object:state-changed:showing')]
check(any(s == 'Animovaný výpočet.' for s in said), 'the start was not announced: %r' % said)
check(any(s.startswith('Animovaný výpočet, krok 3: ') for s in said),
      'step 3 was not announced: %r' % said)
print('announced:', *said, sep='\n  ')

image = [o for o in everything if o.getRoleName() == 'image'][0]
parts = [image.getChildAtIndex(i) for i in range(image.childCount)]
names = [p.name for p in parts]
check(any(n.startswith('blok 7: rozhodování') for n in names), 'no "blok 7" in %r' % names[:3])
check(any(n.startswith('řádek 9: ') for n in names), 'no "řádek 9"')
lit = [p.name for p in parts if p.getState().contains(pyatspi.STATE_SELECTED)]
check(len(lit) >= 1, 'nothing lit in the image')
check('krok 3' in image.description, 'the image does not say its step: %r' % image.description)
balls = [o.name for o in descendants(window) if o.name.startswith('míček ')]
check('míček 1: 5' in balls and 'míček 3: 9' in balls, 'balls: %r' % balls)
print('lit:', lit)

finish()
