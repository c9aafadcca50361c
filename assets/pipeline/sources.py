"""The quick look at the sources that lets an unchanged build end at once."""

import hashlib
import json
import os
import re
from pathlib import Path

TOOLS = Path(__file__).resolve().parent.parent
MANIFEST = ".manifest.json"
KIT_NAME = re.compile(rb"kit/[a-z_]+_[0-9]+x[0-9]+\.png")


def walk(folder):
    for parent, folders, names in os.walk(folder):
        folders.sort()
        for name in sorted(names):
            yield os.path.join(parent, name)


def kit_names(source):
    """Every sized kit picture that a definition, table, script or the client's code names."""
    names = set()
    for folder in (source / "windows", source / "scp", source / "luascript", source.parent / "Classes"):
        for path in walk(folder):
            with open(path, "rb") as file:
                names.update(KIT_NAME.findall(file.read()))
    return sorted(name.decode() for name in names)


def fingerprint(source, kit):
    digest = hashlib.sha1(repr(kit).encode())
    for folder in sorted({source, TOOLS}):
        for path in walk(folder):
            status = os.stat(path)
            digest.update(f"{path} {status.st_mtime_ns} {status.st_size}\n".encode())
    return digest.hexdigest()


def read_manifest(out):
    """What the last run left: the sources' fingerprint and the key of each output."""
    try:
        return json.loads((out / MANIFEST).read_text())
    except (OSError, ValueError):
        return {"fingerprint": None, "outputs": {}}


def is_current(out, current_fingerprint):
    manifest = read_manifest(out)
    return manifest["fingerprint"] == current_fingerprint and all(
        os.path.exists(f"{out}/{name}") for name in manifest["outputs"])
