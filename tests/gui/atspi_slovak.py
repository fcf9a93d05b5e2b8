#!/usr/bin/python3
"""The program started on a Slovak system (LANG=sk_SK.UTF-8) as a screen
reader finds it: the window, its controls, the chart's blocks and the balls
named in Slovak, and a computation's step announced in Slovak."""

import pyatspi
from gi.repository import GLib

from atspi_common import check, descendants, finish, program_window


window = program_window()
everything = list(descendants(window))


def named(role, name):
    return [o for o in everything if o.getRoleName() == role and o.name == name]


check(window.name == 'Algoritmus hľadania maxima', 'window name: %r' % window.name)
check(len(named('slider', 'Počet čísel')) == 1, 'no slider "Počet čísel"')
check(len(named('text', 'Vypočítaná hodnota maxima')) == 1, 'no text "Vypočítaná hodnota maxima"')
check(len(named('text', 'Poznámky')) == 1, 'no text "Poznámky"')
check(len(named('check box', 'Rýchle kroky')) == 1, 'no check box "Rýchle kroky"')
steps = named('push button', 'Ďalší krok')
check(len(steps) == 3, 'not three "Ďalší krok": %r' % [o.name for o in everything if o.getRoleName() == 'push button'])
check('Ďalší krok animovaného výpočtu' in [b.description for b in steps],
      'step descriptions: %r' % [b.description for b in steps])
starts = named('push button', 'Animovaný výpočet')
check(len(starts) == 1, 'no "Animovaný výpočet"')

heard = []


def on_event(event):
    try:
        if event.source.getRoleName() == 'notification':
            heard.append(event.source.name)
    except Exception:  # the object may be gone
        pass


pyatspi.Registry.registerEventListener(on_event, 'object:state-changed:showing',
                                       'object:property-change:accessible-name')
step = [b for b in steps if 'výpočtu' in b.description]
actions = [lambda: starts[0].queryAction().doAction(0)] + [lambda: step[0].queryAction().doAction(0)] * 3


def next_action():
    if actions and starts and step:
        actions.pop(0)()
        return True
    GLib.timeout_add(500, lambda: pyatspi.Registry.stop())
    return False


GLib.timeout_add(300, next_action)
pyatspi.Registry.start()
print('announced:', *heard, sep='\n  ')
check(any(s.startswith('Animovaný výpočet, krok 3: ') for s in heard), 'step 3 was not announced: %r' % heard)

image = [o for o in everything if o.getRoleName() == 'image'][0]
names = [image.getChildAtIndex(i).name for i in range(image.childCount)]
check(any(n.startswith('blok 7: rozhodovanie') for n in names), 'no "blok 7: rozhodovanie" in %r' % names[:8])
check(any(n.startswith('riadok 9: ') for n in names), 'no "riadok 9" in %r' % names[-13:])
balls = [o.name for o in descendants(window) if o.name.startswith('loptička ') or o.name.startswith('gulička ')]
check(len(balls) >= 3, 'balls: %r' % balls)

finish()
