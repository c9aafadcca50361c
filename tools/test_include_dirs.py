"""The folders that the build lets the engine, the text conversion, the practice server and the client see: each finds
what its layer may include, and a header of a higher layer, of the rest of the client or of SDL is not found.

Called by the build with the compiler and, for each library, its name and its include folders joined by ';'."""

import subprocess
import sys
import tempfile
from pathlib import Path

# Each library, and for each header whether the library finds it.
CASES = {
    "engine": [
        ("engine/Node.h", True),
        ("SDL.h", True),
        ("protocol/Wire.h", False),
        ("core/Log.h", False),
        ("ui/Windows.h", False),
    ],
    "text": [("core/text/Gbk.h", True), ("protocol/Wire.h", True), ("core/Log.h", False), ("server/Lord.h", False)],
    "server": [
        ("server/Lord.h", True),
        ("protocol/Messages.h", True),
        ("core/text/Format.h", True),
        ("core/Log.h", False),
        ("ui/Windows.h", False),
        ("IGameWorld.h", False),
    ],
    "client": [("ui/Windows.h", True), ("SDL.h", False)],
}


def finds(compiler, folders, header):
    with tempfile.TemporaryDirectory() as scratch:
        probe = Path(scratch) / "probe.cpp"
        probe.write_text(f'#include "{header}"\n', encoding="utf-8")
        flags = [f"-I{folder}" for folder in folders if folder]
        run = subprocess.run([compiler, "-std=c++20", "-E", *flags, str(probe), "-o", "/dev/null"], capture_output=True)
        return run.returncode == 0


def main(argv):
    if len(argv) < 1 or len(argv[1:]) % 2:
        print("usage: test_include_dirs.py COMPILER [LIBRARY FOLDERS]...", file=sys.stderr)
        return 2
    compiler, pairs = argv[0], argv[1:]
    libraries = dict(zip(pairs[::2], (folders.split(";") for folders in pairs[1::2])))
    wrong = []
    for library, cases in CASES.items():
        for header, expected in cases:
            if finds(compiler, libraries[library], header) != expected:
                wrong.append(f"{library} {'does not find' if expected else 'finds'} {header}")
    print("\n".join(wrong) if wrong else "each library sees what its layer may include")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
