#!/usr/bin/env python3
"""Checks that every #include in src/ follows the layers: a folder includes
only itself, the folders below it in LAYERS, and the folders every layer
may read; a folder that stands alone (the engine) includes only itself and
no Qt header. Run by CTest (tst_layers); prints each include against the
direction and exits 1 if there is any.

    python3 tests/layers/check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

# What every folder may read.
EVERYONE = {"tasks", "input", "platform", "language", "engine"}

# Folders at the very bottom that stand alone: they include only their own
# files and the standard library, no folder every layer may read and no Qt
# header (the engine also builds for the browser, without Qt).
STANDALONE = {"engine"}

# Each folder and the folders it may include besides its own and EVERYONE.
# The window (main/) is the top; nothing includes it.
LAYERS = {
    "main": {"handouts", "web", "narration", "predict", "desktop", "exercises", "change", "faults", "construct", "results",
             "classroom", "cli", "lessons", "trace", "modes", "notes", "ticker", "projector", "stage",
             "flowchart", "listing", "algorithm"},
    "handouts": {"web", "predict", "trace", "modes", "stage", "faults", "construct", "flowchart", "listing",
                 "algorithm"},
    "narration": {"classroom", "predict", "exercises", "notes", "trace", "modes", "stage", "flowchart", "listing",
                  "algorithm"},
    "classroom": {"handouts", "predict", "exercises", "construct", "lessons", "trace", "modes", "stage", "algorithm"},
    "exercises": {"change", "faults", "construct", "results", "lessons", "flowchart", "listing", "algorithm"},
    "cli": {"lessons", "algorithm"},
    "predict": {"trace", "modes", "stage"},
    "trace": {"modes", "algorithm"},
    "modes": {"stage", "flowchart", "listing", "algorithm"},
    "notes": {"stage", "flowchart"},
    "ticker": set(),
    "stage": {"flowchart", "algorithm"},
    "flowchart": {"algorithm"},
    "listing": {"algorithm"},
    "change": {"algorithm"},
    "faults": {"algorithm"},
    "construct": {"algorithm"},
    "results": {"construct", "algorithm"},
    "lessons": {"construct", "algorithm"},
    "projector": set(),
    "desktop": set(),
    "web": {"predict", "trace", "modes", "stage"},
    "algorithm": set(),
    "tasks": set(),
    "input": set(),
    "platform": set(),
    "language": set(),
    "engine": set(),
}

# Single files a lower folder may read from a higher one: the type two
# folders share. None now; each would count as an include in the check
# that the layers do not go round.
SHARED_FILES = set()

def cycles():
    """The table's own faults: a folder that reaches itself again through
    the folders it may include (a shared file counts as an include), so
    that the chain has no top and no bottom there."""
    edges = {folder: set(below) for folder, below in LAYERS.items()}
    for folder, shared in SHARED_FILES:
        edges.setdefault(folder, set()).add(shared.split("/")[0])
    found = []
    state = {}  # folder: 1 while its descendants are walked, 2 once done

    def walk(folder, path):
        state[folder] = 1
        for below in sorted(edges.get(folder, ())):
            if state.get(below) == 1:
                found.append(" -> ".join(path[path.index(below):] + [below]))
            elif below not in state:
                walk(below, path + [below])
        state[folder] = 2

    for folder in sorted(edges):
        if folder not in state:
            walk(folder, [folder])
    return found


INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*<(Q[A-Za-z]*|qt[a-z]*/[^>]*)>')


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    src = root / "src"
    wrong = [f"the layers go round: {cycle}" for cycle in cycles()]
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in LAYERS:
            wrong.append(f"src/{folder}/: a folder the layers do not name (add it to LAYERS)")
            continue
        allowed = LAYERS[folder] | {folder} if folder in STANDALONE else LAYERS[folder] | EVERYONE | {folder}
        for path in sorted((src / folder).iterdir()):
            if path.suffix not in {".h", ".cpp"}:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if folder in STANDALONE and QT_INCLUDE.match(line):
                    wrong.append(f"src/{folder}/{path.name}:{number}: includes {line.strip()[len('#include'):].strip()}, "
                                 f"but {folder}/ stands alone: the standard library only, no Qt")
                    continue
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target in allowed or (folder, f"{target}/{match.group(2)}") in SHARED_FILES:
                    continue
                wrong.append(f"src/{folder}/{path.name}:{number}: includes {target}/{match.group(2)}, "
                             f"but {folder}/ may include only {', '.join(sorted(allowed))}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
