#!/usr/bin/env python3
"""Checks the translation files: every text of the sources is in them
(scripts/update-translations.sh would change nothing), every message is
translated, none is left over from texts the sources no longer have, and
each translation keeps its source's %1, %2 … and %n. Run by CTest
(tst_translations); prints each fault and exits 1 if there is any.

    python3 tests/i18n/check_translations.py [SOURCE_DIR]
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def check_file(path, faults):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path.name}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing"):
                faults.append(f"{where}: not translated")
                continue
            if kind in ("obsolete", "vanished"):
                faults.append(f"{where}: no longer in the sources")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for form in forms:
                if not form.strip():
                    faults.append(f"{where}: an empty translation")
                got = sorted(set(PLACEHOLDER.findall(form)))
                # A plural form may say the one without its number ("jeden pokus").
                if got != wanted and not (message.get("numerus") == "yes" and sorted(set(wanted) - {"%n"}) == got):
                    faults.append(f"{where}: {form!r} has {got}, the source {wanted}")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    files = sorted((root / "i18n").glob("maxima_*.ts"))
    faults = []
    if {f.name for f in files} != {"maxima_cs.ts", "maxima_sk.ts", "maxima_en.ts"}:
        faults.append(f"i18n/ holds {[f.name for f in files]}, not the Czech, Slovak and English files")
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([str(root / "scripts/update-translations.sh"), "--into", scratch], check=True)
        for f in files:
            if (pathlib.Path(scratch) / f.name).read_bytes() != f.read_bytes():
                faults.append(f"{f.name}: behind the sources; run scripts/update-translations.sh and translate")
    for f in files:
        check_file(f, faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
