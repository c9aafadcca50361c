"""The painters and instruments that recipes are written in, and the makers of each file format.

A function marked @word is a word of the recipe language. Words are found by reading the sources, so that
planning a build loads no drawing library, and a picture depends only on the modules whose words it uses.
"""

import functools
import importlib
import re
from pathlib import Path

FOLDER = Path(__file__).parent


def word(function):
    return function


def source(module):
    return (FOLDER / f"{module}.py").read_text("utf-8")


@functools.cache
def vocabulary():
    """The module of each word."""
    return {name: path.stem for path in sorted(FOLDER.glob("*.py"))
            for name in re.findall(r"^@word\ndef (\w+)\(", source(path.stem), re.MULTILINE)}


def load(module, name):
    return getattr(importlib.import_module(f"{__name__}.{module}"), name)


def lookup(name):
    return load(vocabulary()[name], name)
