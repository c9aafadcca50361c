"""Works out what the asset folder must hold and keeps it so. Drawing is left to `studio`."""

from typing import NamedTuple


class AssetError(Exception):
    """A fault in the sources, worded for the person who wrote them."""


class Job(NamedTuple):
    """Files that are made together: `maker` ("module.function" in `studio`) is called with `args`."""
    origin: str
    outputs: tuple
    maker: str
    args: tuple
    words: frozenset = frozenset()


def plain_file(origin, output, data):
    """A job whose content is already known."""
    return Job(origin, (output,), "", (data,))
