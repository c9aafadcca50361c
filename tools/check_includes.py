"""Fails when an include points against the layering that docs/architecture.md describes."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Lowest first. A file belongs to the longest folder that its path starts with, and may include its own layer and
# those below it.
LAYERS = [
    ["engine/"],
    ["Classes/core/", "include/"],
    ["Classes/ui/"],
    ["Classes/world/"],
    ["Classes/windows/", "Classes/hunting/", "Classes/core/scenes/", "Classes/core/login/", "Classes/core/script/"],
    ["Classes/core/startup/", "host/", "jni/"],
]
SHARED_WITH_SERVER = ("include/protocol/", "Classes/core/text/")
MAY_USE_SDL = ("engine/", "host/")
# What the build writes into its own folder, such as tables baked into the practice server.
GENERATED = "generated/"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])(.+)[>"]', re.MULTILINE)


def layer_of(path):
    folders = [(len(folder), rank) for rank, layer in enumerate(LAYERS) for folder in layer if path.startswith(folder)]
    return max(folders)[1] if folders else len(LAYERS)


def resolve(name):
    return next((root + name for root in ("", "include/", "Classes/") if (ROOT / (root + name)).is_file()), None)


def fault(path, bracket, name):
    if bracket == "<":
        if name.startswith("SDL") and not path.startswith(MAY_USE_SDL):
            return "only engine/ and host/ use SDL"
        # Angle brackets would slip past the layering.
        return "the tree's own headers are included with quotes" if resolve(name) else None
    if name.startswith(GENERATED):
        return None
    target = resolve(name)
    if target is None:
        return "an include is written from the top, include/ or Classes/"
    if path.startswith(("server/", *SHARED_WITH_SERVER)):
        shared = target.startswith(SHARED_WITH_SERVER) or (path.startswith("server/") and target.startswith("server/"))
        return None if shared else "the server shares only the protocol and the text conversion with the client"
    if target.startswith("server/") and layer_of(path) < len(LAYERS):
        return "the client shares only the protocol and the text conversion with the server"
    return "this points to a higher layer" if layer_of(target) > layer_of(path) else None


def main(argv):
    global ROOT
    if argv[:1] == ["--root"] and len(argv) == 2:
        ROOT = Path(argv[1]).resolve()
    elif argv:
        print("usage: check_includes.py [--root DIR]", file=sys.stderr)
        return 2
    faults = 0
    # Tests and benchmarks stand above every layer, but keep to the other rules.
    for folder in ("Classes", "engine", "host", "include", "jni", "server", "tests", "benchmarks"):
        for file in sorted((ROOT / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp") or not file.is_file():
                continue
            path = file.relative_to(ROOT).as_posix()
            for bracket, name in INCLUDE.findall(file.read_text(encoding="utf-8")):
                if reason := fault(path, bracket, name):
                    print(f"{path}: {name}: {reason}")
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
