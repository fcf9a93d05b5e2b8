"""What both AT-SPI checks share: finding the program on the accessibility
bus, walking its objects, and collecting what failed."""

import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    # Started beside other tests on two cores, a program can take a while.
    for _ in range(600):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == 'hledani-maxima' and app.childCount > 0:
                return app
        time.sleep(0.05)
    return None


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)
