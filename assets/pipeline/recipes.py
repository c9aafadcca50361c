"""The recipe language: "116x52 button red; text 确定 pad=8" and the variants of a name."""

import re
from typing import NamedTuple

import studio

from . import AssetError

CHOICE = re.compile(r"\{([^{}]*)\}")
TOKEN = re.compile(r"(?:[^\s;']|'[^']*')+|[;\n]")
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)")
SIZE = re.compile(r"(\d+)x(\d+)(?:\*(\d+))?")
STRIP_GAP = 2
STRIP_HEIGHT = 2048


class Layer(NamedTuple):
    word: str
    args: tuple
    options: dict


class Picture(NamedTuple):
    """`frames` holds (phase, layers) for each frame; `strip` says that they are laid out side by side."""
    size: tuple
    frames: tuple
    strip: bool

    def rects(self):
        """Where each frame lies: down a column, then on to the next."""
        w, h = self.size
        if not self.strip:
            return [(0, 0, w, h)]
        rows = max(1, STRIP_HEIGHT // (h + STRIP_GAP))
        return [(STRIP_GAP + i // rows * (w + STRIP_GAP), STRIP_GAP + i % rows * (h + STRIP_GAP), w, h)
                for i in range(len(self.frames))]

    def words(self):
        return frozenset().union(*(words_of(layers) for _, layers in self.frames))


class Variant(NamedTuple):
    """One of the pictures that a name with braces stands for."""
    text: str
    index: int = 0
    count: int = 1


def words_of(layers):
    return frozenset().union(*(layer.args[0].words() if layer.word == "pic" else {layer.word} for layer in layers))


def choices(text):
    """"1..3" or "a|b|c" as a list. A leading zero keeps the width."""
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", text):
        first, last = span.groups()
        return [str(n).zfill(len(first)) for n in range(int(first), int(last) + 1)]
    return text.split("|")


def names(pattern):
    match = CHOICE.search(pattern)
    if not match:
        return [(pattern, "")]
    return [(pattern[:match.start()] + choice + pattern[match.end():], choice) for choice in choices(match[1])]


def variants(pattern, text):
    """Each name of the pattern, with the recipe's own choices made in step with it."""
    expanded = names(pattern)
    for index, (name, choice) in enumerate(expanded):
        def pick(match):
            options = choices(match[1])
            return options[index % len(options)]
        yield name, Variant(CHOICE.sub(pick, text).replace("$", choice), index, len(expanded))


def value(text, progress):
    if "'" in text:
        return text.replace("'", "")
    if NUMBER.fullmatch(text):
        return float(text) if "." in text else int(text)
    if "," in text:
        return tuple(value(item, progress) for item in text.split(","))
    start, _, end = text.partition("~")
    if NUMBER.fullmatch(start) and NUMBER.fullmatch(end):
        return float(start) + (float(end) - float(start)) * progress
    return text


class Reader:
    """Reads recipes against the styles ("@name") and pictures ("pic path") that they may refer to."""

    def __init__(self):
        self.styles = {}
        self.pictures = {}

    def styled(self, text, depth=0):
        def style(match):
            if match[1] not in self.styles or depth > 8:
                raise AssetError(f"no style @{match[1]}")
            return self.styled(self.styles[match[1]], depth + 1)
        return re.sub(r"(?<![^\s;])@(\w+)", style, text)

    def layers(self, text, progress=0.0):
        lines = [[]]
        for token in TOKEN.findall(self.styled(text)):
            if token in (";", "\n"):
                lines.append([])
            else:
                lines[-1].append(token)
        return tuple(self.layer(line, progress) for line in lines if line)

    def layer(self, tokens, progress):
        word, args, options = tokens[0], [], {}
        for token in tokens[1:]:
            if option := re.fullmatch(r"([a-z_]+)=(.*)", token, re.DOTALL):
                options[option[1]] = value(option[2], progress)
            else:
                args.append(value(token, progress))
        if word == "pic":
            if not args or args[0] not in self.pictures:
                raise AssetError(f"no recipe for '{' '.join(tokens)}'")
            args = [self.picture(self.pictures[args[0]])[0]]
        elif word not in studio.vocabulary():
            raise AssetError(f"no painter called '{word}'")
        return Layer(word, tuple(args), options)

    def picture(self, variant):
        """Gives the picture and its image id, if it has one."""
        head = re.match(rf"\s*{SIZE.pattern}(?:\s+id=(\d+)(\+?))?", variant.text)
        if not head:
            raise AssetError("a recipe starts with its size, such as 64x64")
        width, height, strip, image_id, counting = head.groups()
        count = int(strip or variant.count)
        frames = tuple((i / count, self.layers(variant.text[head.end():], i / max(1, count - 1)))
                       for i in (range(count) if strip else [variant.index]))
        image_id = image_id and int(image_id) + (variant.index if counting else 0)
        return Picture((int(width), int(height)), frames, bool(strip)), image_id
