#!/usr/bin/env python3
"""A step of the web page handout in headless Chromium: the key's handler
with the style and layout it causes, for every step of an n = 10 page
forward and back. Prints the median and the slowest in ms; prints nothing
and exits 77 where Chromium, chromedriver or Selenium is missing.

Usage: web_browser.py PAGE.html
"""

import os
import shutil
import sys
import tempfile
from pathlib import Path

chromium = shutil.which("chromium") or "/usr/bin/chromium"
chromedriver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
if not (os.access(chromium, os.X_OK) and os.access(chromedriver, os.X_OK)):
    sys.exit(77)
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
except ImportError:
    sys.exit(77)

profile = tempfile.mkdtemp(prefix="hm-chromium-")
options = webdriver.ChromeOptions()
options.binary_location = chromium
for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", "--window-size=1000,1400"):
    options.add_argument(argument)
driver = webdriver.Chrome(service=Service(chromedriver), options=options)
try:
    driver.get(Path(sys.argv[1]).resolve().as_uri())
    times = driver.execute_script("""
        const svg = document.getElementById('obraz'), times = [];
        const press = key => {
            const start = performance.now();
            document.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));
            svg.getBBox();
            document.body.getBoundingClientRect();
            times.push(performance.now() - start);
        };
        // With questions, a step is asked, answered or shown, then taken.
        const data = JSON.parse(document.getElementById('data').textContent);
        const presses = data.predict ? data.steps.length * 3 : data.steps.length - 1;
        for (let turn = 0; turn < 3; ++turn) {
            for (let k = 0; k < presses; ++k) press('ArrowRight');
            for (let k = 0; k < presses; ++k) press('ArrowLeft');
        }
        return times;""")
finally:
    driver.quit()
    shutil.rmtree(profile, ignore_errors=True)
times.sort()
print(f"web_step_median_ms {times[len(times) // 2]:.3f}")
print(f"web_step_max_ms {times[-1]:.3f}")
