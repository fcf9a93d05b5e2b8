#!/usr/bin/env python3
"""The web page handout in a real browser: Debian's headless Chromium driven
through chromedriver. Steps through a page with the keys a class uses (a
presentation clicker sends PageDown and PageUp), answers questions by key
and by click, and compares the lit block and line of a step with the PNG
handout of the same step. Exits 77 (skipped) where Chromium, chromedriver
or Selenium is missing.

Usage: browser_check.py PROGRAM
"""

import http.server
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import urllib.parse
import zlib
from pathlib import Path

# HM_CHROMIUM and HM_CHROMEDRIVER name others, where they are elsewhere.
CHROMIUM = os.environ.get("HM_CHROMIUM") or shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = os.environ.get("HM_CHROMEDRIVER") or shutil.which("chromedriver") or "/usr/bin/chromedriver"

if not (os.access(CHROMIUM, os.X_OK) and os.access(CHROMEDRIVER, os.X_OK)):
    print("skipped: chromium or chromedriver is not installed")
    sys.exit(77)
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("skipped: python3-selenium is not installed")
    sys.exit(77)

PROGRAM = sys.argv[1]
ARTIFACTS = Path(os.environ.get("HM_ARTIFACTS", tempfile.gettempdir())) / "web"
ARTIFACTS.mkdir(parents=True, exist_ok=True)

passed = 0
failed = 0


def check(condition, what):
    global passed, failed
    if condition:
        passed += 1
    else:
        failed += 1
        print(f"FAIL: {what}")


def export(path, *options):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    env["XDG_CONFIG_DIRS"] = "/nonexistent"
    # Czech, as designed, whatever the machine speaks; --lang chooses another.
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    env["LANG"] = "C.UTF-8"
    ran = subprocess.run([PROGRAM, "--export", str(path), *options], env=env, capture_output=True, text=True,
                         timeout=60)
    if ran.returncode != 0:
        raise SystemExit(f"export of {path} failed: {ran.stderr}")


def page_data(path):
    html = Path(path).read_text(encoding="utf-8")
    found = re.search(r'<script type="application/json" id="data">(.*?)</script>', html, re.S)
    return json.loads(found.group(1))


# PNG files as rows of RGB, enough for Qt's and Chromium's (8 bits, RGB or
# RGBA, not interlaced): the test needs nothing beyond the standard library.
def read_png(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def yellow_boxes(png, to_window, split):
    """The bounding boxes of the yellow pixels left and right of x = split
    (window coordinates): the lit flowchart block and the lit listing line."""
    width, height, channels, rows = png
    boxes = [None, None]
    for y, row in enumerate(rows):
        for x in range(width):
            r, g, b = row[x * channels], row[x * channels + 1], row[x * channels + 2]
            if r > 200 and g > 200 and b < 100:
                wx, wy = to_window(x, y)
                side = 0 if wx < split else 1
                box = boxes[side]
                boxes[side] = (wx, wy, wx, wy) if box is None else (
                    min(box[0], wx), min(box[1], wy), max(box[2], wx), max(box[3], wy))
    return boxes


def near(a, b, tolerance):
    return a is not None and b is not None and all(abs(p - q) <= tolerance for p, q in zip(a, b))


class Flow:
    """What the page should show after each key: the program's prediction
    flow (a question before a deciding step, answered or shown, then the step)."""

    def __init__(self, steps, predict):
        self.steps, self.predict = steps, predict
        self.restart()

    def restart(self):
        self.pos, self.phase, self.chosen, self.answers = 0, "closed", -1, {}

    def question(self):
        return None if self.phase == "closed" else self.steps[self.pos + 1]["q"]

    def record(self, choice):
        self.answers.setdefault(self.pos + 1, (choice, choice == self.question()["right"]))

    def forward(self):
        if self.phase == "asking":
            self.record(-1)
            self.phase = "revealed"
        elif self.phase != "closed":
            self.phase, self.chosen, self.pos = "closed", -1, self.pos + 1
        elif self.pos + 1 < len(self.steps):
            if self.predict and "q" in self.steps[self.pos + 1]:
                self.phase, self.chosen = "asking", -1
            else:
                self.pos += 1

    def backward(self):
        if self.phase != "closed":
            self.phase, self.chosen = "closed", -1
        elif self.pos > 0:
            self.pos -= 1

    def answer(self, choice):
        if self.phase == "asking" and choice < len(self.question()["answers"]):
            self.record(choice)
            self.phase, self.chosen = "answered", choice

    def verdict(self):
        q = self.question()
        if self.phase == "answered":
            return q["ok"] if self.chosen == q["right"] else q["wrong"]
        return q["shown"] if self.phase == "revealed" else ""

    def tally(self):
        given = [a for a in self.answers.values() if a[0] >= 0]
        if not self.answers or self.pos != len(self.steps) - 1 or self.phase != "closed":
            return ""
        return f"Správně {sum(1 for a in given if a[1])} z {len(given)}"


def text(driver, element_id):
    return driver.execute_script(f"return document.getElementById('{element_id}').textContent")


def visible(driver, element_id):
    return driver.find_element(By.ID, element_id).is_displayed()


def told(flow):
    """The step on screen as the page tells it now: before a question,
    until the class answers it or is shown it, without the answer."""
    step = flow.steps[flow.pos]
    return step["held"] if "held" in step and flow.phase in ("closed", "asking") else step


def tells_answer(text, q):
    """Whether a text tells q's answer: the sentence of the step asked
    about (in the verdict after "Správně. "), or, before a new maximum, the
    variable asked for with its new value ("max := 9", "k := 3")."""
    explanation = q["ok"].split(" ", 1)[1]
    if explanation in text:
        return True
    asked = re.search(r"Jaká bude nová hodnota (\w+)\?", q["text"])
    if not asked:
        return False
    right = re.escape(q["answers"][q["right"]])
    return re.search(rf"\b{asked.group(1)} := (?:[^,.:]* = )?{right}(?!\d)", text) is not None


def shown_row(driver):
    return driver.execute_script("const r = document.querySelector('#prubeh tbody tr[aria-current]');"
                                 "return r ? r.textContent : ''")


def agrees(driver, flow, what):
    step = flow.steps[flow.pos]
    check(text(driver, "veta") == told(flow)["sentence"], f"{what}: the sentence of step {flow.pos + 1}")
    check(text(driver, "pocitadlo") == f"Krok {flow.pos + 1} z {len(flow.steps)}", f"{what}: the step counter")
    check(text(driver, "popis") == told(flow)["title"], f"{what}: the picture's title")
    if flow.predict:
        row = driver.execute_script("const r = document.querySelectorAll('#prubeh tbody tr')[arguments[0]];"
                                    "return r.cells[r.cells.length - 2].textContent", flow.pos)
        check(row == told(flow)["sentence"], f"{what}: the row of step {flow.pos + 1}")
    coming = flow.steps[flow.pos + 1].get("q") if flow.predict and flow.pos + 1 < len(flow.steps) else None
    if coming and flow.phase in ("closed", "asking"):
        for element in ("veta", "popis", "radek"):
            check(not tells_answer(text(driver, element), coming),
                  f"{what}: #{element} tells the answer to \"{coming['text']}\": {text(driver, element)}")
        check(not tells_answer(shown_row(driver), coming),
              f"{what}: the table tells the answer to \"{coming['text']}\": {shown_row(driver)}")
    q = flow.question()
    check(visible(driver, "otazka") == (q is not None or flow.tally() != ""), f"{what}: the question shown or not")
    if q:
        check(text(driver, "otazka-text") == q["text"], f"{what}: the question")
        check(text(driver, "verdikt") == flow.verdict(), f"{what}: the verdict")
    check(text(driver, "skore") == flow.tally(), f"{what}: the tally")
    rows = driver.execute_script("return Array.from(document.querySelectorAll('#prubeh tbody tr'))"
                                 ".filter(r => !r.hidden).length")
    check(rows == flow.pos + 1, f"{what}: the table's rows so far")


def main():
    folder = Path(tempfile.mkdtemp(prefix="hm-web-"))
    profile = tempfile.mkdtemp(prefix="hm-chromium-")
    asked = folder / "výpočet s otázkami.html"
    export(asked, "--values", "5,3,9", "--predict")
    steps = page_data(asked)["steps"]

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    # Without a network: no connections for Chromium to wait on.
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={profile}", "--window-size=1000,1400", "--force-device-scale-factor=1"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        driver.get(asked.as_uri())
        WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.readyState") == "complete")
        check(driver.execute_script("return document.documentElement.lang") == "cs", "lang")
        check(driver.title == "Algoritmus hledání maxima · čísla 5, 3, 9", "the page's title")
        check(driver.execute_script("return performance.getEntriesByType('resource').length") == 0, "nothing fetched")
        check(driver.execute_script("return document.cookie") == "", "no cookie")
        check(driver.find_element(By.ID, "veta").get_attribute("aria-live") == "polite", "the live region")
        check([b.text for b in driver.find_elements(By.CSS_SELECTOR, "nav button")] == ["Zpět", "Krok dál", "Znovu"],
              "the buttons")

        flow = Flow(steps, True)
        agrees(driver, flow, "at the start")
        keys = ActionChains(driver)

        def press(key, what, move):
            keys.send_keys(key).perform()
            move()
            agrees(driver, flow, what)

        # To the first question, a step back from it and to it again.
        while flow.phase == "closed":
            press(Keys.ARROW_RIGHT, "→", flow.forward)
        first = flow.question()
        check([b.text for b in driver.find_elements(By.CSS_SELECTOR, "#odpovedi button") if b.is_displayed()] ==
              [f"{'ABCD'[k]} {a}" for k, a in enumerate(first["answers"])], "the answers' buttons")
        press(Keys.ARROW_LEFT, "← closes the question", flow.backward)
        press(Keys.PAGE_DOWN, "PageDown asks again", flow.forward)
        # The right answer by its letter, then the step.
        right = first["right"]
        press("abcd"[right], "the right answer by key", lambda: flow.answer(right))
        check(text(driver, "verdikt").startswith("Správně. "), "the verdict of a right answer")
        press(Keys.PAGE_DOWN, "PageDown after the answer", flow.forward)
        # The next question: a wrong answer by a click.
        while flow.phase == "closed":
            press(Keys.ARROW_RIGHT, "→ to the second question", flow.forward)
        wrong = 1 - flow.question()["right"] if flow.question()["right"] < 2 else 0
        driver.find_elements(By.CSS_SELECTOR, "#odpovedi button")[wrong].click()
        flow.answer(wrong)
        agrees(driver, flow, "a wrong answer by a click")
        check(text(driver, "verdikt").startswith("Chyba. Správná odpověď je "), "the verdict of a wrong answer")
        buttons = driver.find_elements(By.CSS_SELECTOR, "#odpovedi button")
        check(buttons[wrong].text.endswith("✗") and buttons[flow.question()["right"]].text.endswith("✓"),
              "the chosen answer crossed, the right one ticked")
        # The rest: each question shown without an answer.
        while flow.pos < len(steps) - 1:
            press(Keys.ARROW_RIGHT, "→ to the end", flow.forward)
        check(text(driver, "skore") == "Správně 1 z 2", "the tally at the end")
        answers = driver.execute_script(
            "return Array.from(document.querySelectorAll('#prubeh tbody tr')).map(r => r.lastElementChild.textContent)")
        check(answers.count("ukázáno") == len(flow.answers) - 2 and answers.count("") == len(steps) - len(flow.answers),
              "the answers in the table")
        check(f"{'ABCD'[right]}, správně" in answers and f"{'ABCD'[wrong]}, chyba" in answers,
              "the answers given in the table")
        press(Keys.PAGE_UP, "PageUp at the end", flow.backward)
        press(Keys.HOME, "Home starts again", flow.restart)
        driver.find_element(By.ID, "dal").click()
        flow.forward()
        agrees(driver, flow, "the button Krok dál")
        driver.find_element(By.ID, "zpet").click()
        flow.backward()
        agrees(driver, flow, "the button Zpět")

        # Every task on numbers that ask every kind of question, some with
        # four answers: each asked with all its buttons, nothing on screen
        # telling its answer; one answered by its last letter, the others
        # shown, and the step's whole sentence back after each.
        four = 0
        for task in ("max", "min", "index", "min-index"):
            path = folder / f"{task}.html"
            export(path, "--values", "5,8,9,2" if task in ("max", "index") else "5,2,1,8", "--predict", "--task", task)
            driver.get(path.as_uri())
            WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.readyState") == "complete")
            flow = Flow(page_data(path)["steps"], True)
            agrees(driver, flow, f"{task}: at the start")
            while flow.pos < len(flow.steps) - 1:
                press(Keys.ARROW_RIGHT, f"{task}: → to step {flow.pos + 2}", flow.forward)
                q = flow.question()
                if flow.phase != "asking":
                    continue
                shown = [b.text for b in driver.find_elements(By.CSS_SELECTOR, "#odpovedi button") if b.is_displayed()]
                check(shown == [f"{'ABCD'[k]} {a}" for k, a in enumerate(q["answers"])],
                      f"{task}: the buttons of \"{q['text']}\": {shown}")
                if len(q["answers"]) == 4:
                    four += 1
                    press("d", f"{task}: D answers \"{q['text']}\"", lambda: flow.answer(3))
                    check(text(driver, "verdikt") != "", f"{task}: a verdict for D")
        check(four > 0, "the numbers ask a question with four answers")

        # The picture of step 8 against the PNG of the same step: the lit
        # block and the lit line in the same places.
        lit = 8
        plain = folder / "bez otázek.html"
        export(plain, "--values", "5,3,9")
        export(folder / "krok.png", "--values", "5,3,9", "--step", str(lit))
        driver.get(plain.as_uri())
        WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.readyState") == "complete")
        flow = Flow(page_data(plain)["steps"], False)
        for _ in range(lit - 1):
            press(Keys.ARROW_RIGHT, "→ without questions", flow.forward)
        check(flow.steps[flow.pos]["facts"].startswith(f"Krok {lit} · blok 9 · řádek 11"), "step 8 lights block 9")
        svg = driver.find_element(By.ID, "obraz")
        shot = svg.screenshot_as_png
        (ARTIFACTS / "krok.png").write_bytes(shot)
        box = driver.execute_script("const r = arguments[0].getBoundingClientRect(), v = arguments[0].viewBox.baseVal;"
                                    "return [r.width, v.x, v.y, v.width, v.height]", svg)
        screen = read_png(shot)
        scale = (screen[0] - 2) / box[3]
        # The element's picture includes its one-pixel border.
        in_page = yellow_boxes(screen, lambda x, y: (box[1] + (x - 1) / scale, box[2] + (y - 1) / scale), 300)
        window = yellow_boxes(read_png((folder / "krok.png").read_bytes()), lambda x, y: (x, y), 300)
        check(window[0] is not None and window[1] is not None, "the PNG lights a block and a line")
        check(near(in_page[0], window[0], 3), f"the lit block: page {in_page[0]}, PNG {window[0]}")
        check(near(in_page[1], window[1], 3), f"the lit line: page {in_page[1]}, PNG {window[1]}")

        # From a web server on this machine, as a school's web would serve it:
        # the page is the one thing asked for.
        asked_for = []

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=str(folder), **kwargs)

            def log_message(self, *args):
                asked_for.append(self.path)

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            driver.get(f"http://127.0.0.1:{server.server_address[1]}/{urllib.parse.quote(plain.name)}")
            WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.readyState") == "complete")
            flow.restart()
            agrees(driver, flow, "served")
            press(Keys.ARROW_RIGHT, "→ served", flow.forward)
        finally:
            server.shutdown()
            server.server_close()
        check([p for p in asked_for if p != "/favicon.ico"] == ["/" + urllib.parse.quote(plain.name)],
              f"only the page asked for: {asked_for}")

        # A phone held upright: the picture fits the width, nothing scrolls sideways.
        driver.set_window_size(390, 844)
        driver.execute_script("document.querySelector('details').open = true")
        widths = driver.execute_script("return [document.documentElement.scrollWidth, "
                                       "document.documentElement.clientWidth, "
                                       "document.getElementById('obraz').getBoundingClientRect().right]")
        driver.save_screenshot(str(ARTIFACTS / "telefon.png"))
        check(widths[0] <= widths[1] and widths[2] <= widths[1], f"no sideways scrolling on a phone: {widths}")

        # A page written while the program speaks English: its buttons, and
        # the texts its script writes as it steps.
        driver.set_window_size(1000, 1400)
        english = folder / "english.html"
        export(english, "--values", "5,3,9", "--predict", "--lang", "en")
        driver.get(english.as_uri())
        WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.readyState") == "complete")
        check(driver.execute_script("return document.documentElement.lang") == "en", "lang of an English page")
        check([b.text for b in driver.find_elements(By.CSS_SELECTOR, "nav button")] == ["Back", "Next step", "Restart"],
              "the buttons of an English page")
        flow = Flow(page_data(english)["steps"], True)
        count = len(flow.steps)
        check(text(driver, "pocitadlo") == f"Step 1 of {count}", "the English step counter")

        def step_on():
            keys.send_keys(Keys.ARROW_RIGHT).perform()
            flow.forward()

        while flow.phase == "closed":
            step_on()
        right = flow.question()["right"]
        keys.send_keys("abcd"[right]).perform()
        flow.answer(right)
        check(text(driver, "verdikt").startswith("Correct. "), "the English verdict of a right answer")
        while flow.pos < count - 1:
            step_on()
        check(text(driver, "pocitadlo") == f"Step {count} of {count}", "the English step counter at the end")
        check(text(driver, "skore") == "1 of 1 correct", "the English tally")
        answers = driver.execute_script(
            "return Array.from(document.querySelectorAll('#prubeh tbody tr')).map(r => r.lastElementChild.textContent)")
        check(f"{'ABCD'[right]}, correct" in answers and answers.count("shown") == len(flow.answers) - 1,
              f"the English answers in the table: {answers}")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
