#!/usr/bin/python3
"""Predictions in the running program, started with --predict on 5, 3, 9:
real key presses (xdotool) answer the questions, and a screen reader's view
(AT-SPI) finds the panel named for each question, the answers named for
their letters, the verdicts announced and, at the end, the tally."""

import pyatspi

from atspi_common import check, descendants, finish, press, program_window, wait_for, window_id

window = program_window()
xid = window_id()


def panel():
    """The question panel: shown, named for its question or the tally,
    with the answer buttons inside."""
    for o in descendants(window):
        try:
            if (o.getState().contains(pyatspi.STATE_SHOWING) and o.getRoleName() != 'notification'
                    and (o.name.endswith('?') or o.name.startswith('Správně '))
                    and any(c.getRoleName() == 'push button' for c in descendants(o))):
                return o
        except Exception:
            pass
    return None


notification = next(o for o in descendants(window) if o.getRoleName() == 'notification')
said = []


def press_and_hear(key):
    before = notification.name
    press(xid, key)
    wait_for(lambda: notification.name != before)
    said.append(notification.name)


def right_answer(question, answers):
    if question.startswith('Je p['):
        _, rest = question.split('] = ', 1)
        value, rest = rest.split(' větší než max = ')
        greater = int(value) > int(rest.rstrip('?'))
        return next(a for a in answers if ('Ano' in a) == greater)
    if question.startswith('Konec cyklu'):
        i = int(question.split('i = ')[1].split(',')[0])
        n = int(question.split('n = ')[1].split('.')[0])
        return next(a for a in answers if ('Ano' in a) == (i < n))
    if 'nová hodnota max' in question:
        value = question.split('] = ')[1].split(' ')[0]
        return next(a for a in answers if a.endswith(': ' + value))
    return next(a for a in answers if a.endswith(': 9'))


questions = []
press_and_hear('3')
for _ in range(60):
    press_and_hear('Next')  # PageDown
    p = panel()
    if p is None:
        continue
    if ' z ' in p.name and p.name.startswith('Správně '):
        break
    if not p.name.endswith('?') or not notification.name.startswith(p.name):
        continue  # the answer is on screen: the next PageDown runs the step
    answers = [c.name for c in descendants(p)
               if c.getRoleName() == 'push button' and c.getState().contains(pyatspi.STATE_SHOWING)]
    questions.append((p.name, answers))
    press_and_hear(right_answer(p.name, answers)[0].lower())


asked = [q for q, _ in questions]
print('asked:', *asked, sep='\n  ')
check('Je p[2] = 3 větší než max = 5?' in asked, 'the first comparison was not asked: %r' % asked)
check('Jaké číslo program vypíše jako max?' in asked, 'the result was not asked: %r' % asked)
check(all(len(a) >= 2 and a[0].startswith('A: ') and a[1].startswith('B: ') for _, a in questions),
      'answers not named for their letters: %r' % questions)
check(any(s.startswith('Správně. Porovnáme p[2] = 3 s max = 5') for s in said),
      'the verdict was not announced: %r' % said)
final = [o.name for o in descendants(window) if o.name.startswith('Správně ') and ' z ' in o.name]
check(any(n == 'Správně 6 z 6' for n in final), 'no tally "Správně 6 z 6": %r' % final)
finish()
