"""What the AT-SPI checks share: finding the program and its window, walking
its objects, real key presses, waiting, and collecting what failed."""

import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def finish():
    """Prints what failed and exits with 1 if anything did, else 0."""
    for f in failures:
        print('FAIL:', f)
    sys.exit(1 if failures else 0)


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


def program_window():
    """The program's window on the accessibility bus; exits 1 when the
    program never appears there."""
    app = find_app()
    if app is None:
        print('the program did not appear on the accessibility bus')
        sys.exit(1)
    return app.getChildAtIndex(0)


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def xdotool(*args):
    import subprocess
    return subprocess.run(['xdotool', *args], capture_output=True, text=True, timeout=20).stdout.strip()


def window_id():
    """The program's window as xdotool finds it; '' (a failure noted) when it does not."""
    xid = ''
    for _ in range(300):
        xid = xdotool('search', '--onlyvisible', '--name', 'Algoritmus hledání maxima').split('\n')[0]
        if xid:
            break
        time.sleep(0.1)
    check(xid != '', 'no window for xdotool')
    return xid


def press(xid, key):
    """A real key press in the program's window."""
    xdotool('windowfocus', '--sync', xid)
    xdotool('key', key)


def wait_for(condition, seconds=10.0):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False
