"""Each rule of check_includes.py, on a small tree that breaks it once."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECKER = Path(__file__).resolve().parent / "check_includes.py"

HEADERS = [
    "Classes/ui/Panel.h",
    "Classes/core/Log.h",
    "Classes/core/text/Gbk.h",
    "include/protocol/Wire.h",
    "server/Lord.h",
]
# Each file, the line it holds, and the fault expected of it (None: it passes).
CASES = [
    ("engine/Node.cpp", '#include "ui/Panel.h"', "this points to a higher layer"),
    ("Classes/ui/List.cpp", '#include "world/Lord.h"', "an include is written from the top, include/ or Classes/"),
    ("Classes/world/Lord.cpp", '#include "ui/Panel.h"', None),
    ("Classes/core/Net.cpp", "#include <ui/Panel.h>", "the tree's own headers are included with quotes"),
    ("Classes/ui/Draw.cpp", "#include <SDL.h>", "only engine/ and host/ use SDL"),
    ("tests/ui/DrawTest.cpp", "#include <SDL_image.h>", "only engine/ and host/ use SDL"),
    ("host/Window.cpp", "#include <SDL.h>", None),
    ("server/Lords.cpp", '#include "core/Log.h"', "the server shares only the protocol and the text conversion with the client"),
    ("server/Frames.cpp", '#include "protocol/Wire.h"', None),
    ("server/Names.cpp", '#include "core/text/Gbk.h"', None),
    ("include/protocol/Names.h", '#include "ui/Panel.h"', "the server shares only the protocol and the text conversion with the client"),
    ("Classes/core/startup/Wiring.cpp", '#include "ui/Panel.h"', None),
    ("host/Practice.cpp", '#include "server/Lord.h"', "the client shares only the protocol and the text conversion with the server"),
    ("tests/journeys/LordTest.cpp", '#include "server/Lord.h"', None),
]


class CheckIncludesTest(unittest.TestCase):
    def test_each_rule_reports_its_fault_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for header in HEADERS:
                (root / header).parent.mkdir(parents=True, exist_ok=True)
                (root / header).write_text("#pragma once\n", encoding="utf-8")
            for path, line, _ in CASES:
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(line + "\n", encoding="utf-8")
            run = subprocess.run([sys.executable, CHECKER, "--root", folder], capture_output=True, text=True)
            expected = sorted(f"{path}: {line.split()[1][1:-1]}: {fault}" for path, line, fault in CASES if fault)
            self.assertEqual(sorted(run.stdout.splitlines()), expected)
            self.assertEqual(run.returncode, 1)

    def test_the_tree_keeps_to_its_layers(self):
        run = subprocess.run([sys.executable, CHECKER], capture_output=True, text=True)
        self.assertEqual(run.stdout, "")
        self.assertEqual(run.returncode, 0)


if __name__ == "__main__":
    unittest.main()
