"""Ink-wash country: skies, hills, ground, water, trees and rocks."""

import math
from typing import NamedTuple

import numpy as np

from . import word
from .canvas import TAU, linear, radial
from .palette import dark, fade, light, mix, rgba


class Mood(NamedTuple):
    zenith: str
    horizon: str
    hill: str
    ground: str
    sun: str
    tree: str


MOODS = {
    "day": Mood("#7fbfe6", "#f3f1d8", "#2f7468", "#8fb45c", "#fffbe0", "pine"),
    "dawn": Mood("#9db4dc", "#ffe0c0", "#4d6a86", "#93ab6a", "#ff8a5c", "blossom"),
    "dusk": Mood("#6a3f6e", "#ffbe6e", "#5a2c3c", "#a67c48", "#fff0b0", "maple"),
    "night": Mood("#0f1734", "#4a6494", "#101c36", "#2d4652", "#fff6d8", "pine"),
    "ink": Mood("#e9dab2", "#f6ecd0", "#34403e", "#d9c99a", "#d0402e", "pine"),
    "autumn": Mood("#9cc4d8", "#fbe8bc", "#8a5a30", "#c4a558", "#fff6d0", "maple"),
    "snow": Mood("#8fa8c4", "#eef4f8", "#56708e", "#e6eef5", "none", "pine"),
    "desert": Mood("#8fbcd4", "#fde4b0", "#a8683c", "#e0bc78", "#fffbe8", "bare"),
    "war": Mood("#2a1418", "#e8702e", "#2a1216", "#6e4a34", "#ffd070", "bare"),
    "storm": Mood("#2c3442", "#98a4ac", "#222e38", "#566650", "none", "bare"),
}
LEAVES = {"pine": "#2f6b4a", "round": "#5a9e48", "blossom": "#f5a3bd", "maple": "#dd6428", "willow": "#8fbf4e",
          "bamboo": "#5aa052", "bare": "none"}


def grid(c):
    return np.mgrid[:max(1, int(c.h)), :max(1, int(c.w))].astype(np.float32)


@word
def sky(c, mood="day", sun=0.72):
    """`sun` is how far across the sun or moon stands; 0 leaves it out."""
    look = MOODS[mood]
    c.inside().fill({0: look.zenith, 0.85: look.horizon})
    for _ in range(int(c.w * c.h / 4000) if mood == "night" else 0):
        c.oval(c.rng.uniform(0, c.w), c.rng.uniform(0, c.h * 0.7), c.rng.uniform(0.4, 1.3)).fill(fade("white", c.rng.random()))
    if sun and look.sun != "none":
        x, y, size = c.w * sun, c.h * 0.27, min(c.h * 0.1, 46)
        with c.inside().clipped():
            c.oval(x, y, size * 5).fill(radial(x, y, size * 5, [fade(look.sun, 0.5), fade(look.sun, 0.12), fade(look.sun, 0)]))
        c.oval(x, y, size).fill(fade(look.sun, 0.92))
    seamless = np.clip(np.minimum(grid(c)[1], c.w - grid(c)[1]) / 60, 0, 1)
    c.wash(light(look.horizon, 0.15), (c.noise(300, 46, 5) - 0.52) * 2 * seamless)


@word
def hills(c, mood="day", ranges=3, taper=0):
    """Ranges of peaks that dissolve into mist. With `taper` they sink away at both ends."""
    look, (ys, xs) = MOODS[mood], grid(c)
    across = xs[0]
    for i in range(ranges):
        near = (i + 1) / ranges
        tall, height = c.h * (0.98 - 0.5 * i / ranges), np.zeros_like(across)
        for _ in range(int(c.w / tall * 2.6) + 2):
            centre, width = c.rng.uniform(0.2 * taper, 1 - 0.2 * taper) * c.w, tall * c.rng.uniform(0.13, 0.3)
            distance = abs(across - centre) / width
            height = np.maximum(height, tall * c.rng.uniform(0.35, 0.92) * (0.68 * np.exp(-distance**2.6) + 0.32 * np.exp(-distance**2 / 9)))
        height = height * (0.88 + 0.24 * c.noise(tall / 7, c.h * 9, 5)[0]) + tall * 0.05
        if taper:
            height *= np.clip(np.minimum(across, c.w - across) / (c.w * 0.16), 0, 1)
        depth = ys - (c.h - height)
        cover = np.clip(depth, 0, 1) * (np.clip((c.h - ys) / (c.h * 0.14), 0, 1) if taper else 1)
        colour = mix(mix(look.horizon, look.zenith, 0.45), look.hill, 0.22 + 0.72 * near**1.5)
        c.wash(mix(look.horizon, colour, 0.16), cover)
        strokes = c.noise(tall / 16, tall / 5, 4)
        body = np.clip((c.h - ys) / (height * 0.9 + tall * 0.1), 0, 1) * (0.55 + 0.8 * strokes)
        c.wash(colour, cover * (body + 0.3 * np.exp(-abs(depth) / 3)))
        c.wash(dark(colour, 0.3), cover * np.clip((strokes - 0.58) * 5, 0, 0.5) * body * near)


@word
def ground(c, colour="day", road=0):
    """Open ground in a colour or a mood's colour; a `road` takes that share of its height."""
    colour = MOODS[colour].ground if colour in MOODS else colour
    ys, _ = grid(c)
    c.inside().fill([light(colour, 0.22), colour, dark(colour, 0.16)])
    c.wash(dark(colour, 0.4), (c.noise(170, 34, 5) - 0.5) * 1.1)
    c.wash(light(colour, 0.25), (c.noise(110, 22, 5) - 0.54) * 1.4)
    for _ in range(int(c.w * c.h / 2600)):
        y = c.rng.uniform(8, c.h)
        with c.at(c.rng.uniform(0, c.w), y, scale=0.5 + 0.7 * y / c.h):
            c.path("M-2,0 L-6,-6 M0,0 L-1,-9 M2,0 L5,-7").stroke(fade(dark(colour), 0.5), 1.2)
    if road:
        earth = mix(colour, "#e6c490", min(0.8, sum(rgba(colour)[:3]) ** 2 / 3.4))
        worn = np.clip((road / 2 - abs(ys / c.h - 0.54) + (c.noise(120, 30, 5) - 0.5) * 0.22) * 30, 0, 1)
        c.wash(earth, worn * 0.94)
        c.wash(dark(earth, 0.3), worn * (c.noise(60, 7, 4) - 0.52) * 1.2)


@word
def paving(c, colour="#cfc3a8", size=46):
    """Flagstones that grow toward the viewer."""
    with c.inside().clipped():
        c.inside().fill(dark(colour, 0.28))
        y = 0
        while y < c.h:
            height = size * (0.35 + 0.5 * y / c.h)
            x = -c.rng.uniform(0, size)
            while x < c.w:
                width = height * c.rng.uniform(2.2, 3.4)
                stone = mix(colour, c.rng.choice(("white", "wood", "steel")), c.rng.uniform(0, 0.13))
                c.rect(x + 0.8, y + 0.8, width - 1.6, height - 1.6, 3).fill([light(stone, 0.16), stone])
                x += width
            y += height
        c.wash("#6f7a4a", (c.noise(200, 60, 5) - 0.55) * 0.9)


@word
def water(c, colour="#5aa6c8", pond=0):
    """A sheet of water, or an oval `pond` with a bank."""
    if pond:
        c.oval(c.w / 2, c.h / 2, c.w / 2 - 4, c.h / 2 - 4).cord("stone", 5, dark("stone", 0.5))
    with (c.oval(c.w / 2, c.h / 2, c.w / 2 - 5, c.h / 2 - 5) if pond else c.inside()).clipped():
        c.inside().fill([light(colour, 0.35), colour, dark(colour, 0.2)])
        c.wash("white", (c.noise(60, 4, 3) - 0.62) * 2.2)


@word
def cloud(c, colour="white", curly=0):
    """A soft bank of cloud or mist, or a `curly` one as on embroidery."""
    if not curly:
        ys, xs = grid(c)
        body = 1 - np.hypot(xs / c.w * 2 - 1, (ys / c.h * 2 - 1))
        c.wash(colour, np.clip(body * 3, 0, 1) * np.clip((body + c.noise(c.w / 3.5, c.h / 3.5) * 0.8 - 0.52) * 1.7, 0, 0.92))
        return
    c.stretched(200, 90)
    line = mix(colour, "steel", 0.55)
    c.path("M-96,26 Q-70,28 -56,14 L50,10 Q70,26 97,18 Q76,42 40,33 Q0,44 -40,34 Q-70,42 -96,26 Z").fill(colour, line, 1.5)
    for x, y, size in ((-44, 8, 21), (42, 4, 22), (-2, -13, 29), (-18, 17, 19), (18, 18, 17)):
        c.oval(x, y, size).fill([colour, colour, mix(colour, "sky", 0.3)], line, 1.5)
        c.line(*((x + math.cos(s / 3) * size * (0.7 - s / 46), y + math.sin(s / 3) * size * (0.7 - s / 46)) for s in range(28)))
        c.stroke(fade(line, 0.7), 1.5)


def foliage(c, colour, x, y, rx, ry, size):
    """A mass of leaves: dark dabs below, light ones above."""
    for paint, lift, spread, count in ((dark(colour, 0.4), 0, 1, 34), (colour, 0.16, 0.9, 30), (light(colour, 0.32), 0.45, 0.6, 15)):
        for _ in range(count):
            angle, reach = c.rng.uniform(0, TAU), math.sqrt(c.rng.random()) * spread
            radius = size * c.rng.uniform(0.6, 1.1) * spread
            c.oval(x + math.cos(angle) * rx * reach - lift * rx * 0.3, y + (math.sin(angle) * reach - lift) * ry, radius, radius * 0.72)
            c.fill(paint)


def bamboo(c, colour):
    for x, lean in ((-16, -7), (12, 6), (-2, 0), (22, 11)):
        with c.at(x * 0.6, 48, lean, c.rng.uniform(0.8, 1)):
            for joint in range(7):
                c.rect(-1.5, -13 * (joint + 1), 3, 12.5, 1).fill(light(colour, 0.2), dark(colour, 0.5), 0.5)
            for _ in range(26):
                with c.at(c.rng.uniform(-7, 7), c.rng.uniform(-92, -38), c.rng.choice((-1, 1)) * c.rng.uniform(35, 100)):
                    c.path("M0,0 Q3,6 0,16 Q-3,6 0,0 Z").fill(dark(colour, c.rng.uniform(0, 0.4)))


@word
def tree(c, kind="pine", colour=""):
    """pine, round, blossom, maple, willow, bamboo or bare."""
    colour = colour or LEAVES[kind]
    c.stretched()
    c.oval(0, 47, 24, 3).fill(fade("black", 0.2))
    if kind == "bamboo":
        bamboo(c, colour)
        return
    c.path("M-8,47 Q0,36 -4,18 Q-6,4 -24,-8 L-22,-10 Q-8,-4 -2,4 Q2,-14 -3,-34 L0,-34 Q7,-16 4,2 Q14,-2 25,-15 L26,-13 "
           "Q18,4 4,14 Q7,36 10,47 Z").solid("#6a4630", 0.6, 2.5)
    if kind == "pine":
        for x, y, rx in ((-24, -7, 19), (24, -14, 19), (-10, -24, 19), (3, -38, 17), (20, 8, 12)):
            foliage(c, colour, x, y, rx, 4.2, 5.2)
    elif kind == "willow":
        foliage(c, colour, 0, -28, 26, 12, 7)
        for _ in range(70):
            x = c.rng.uniform(-44, 44)
            c.path(f"M{x * 0.4},{-42 + abs(x) / 6} Q{x},-42 {x},{c.rng.uniform(-4, 30)}")
            c.stroke(mix(dark(colour, 0.3), light(colour), c.rng.random()), 1.1)
    elif kind != "bare":
        for x, y, rx, ry in ((0, -30, 20, 12), (-23, -13, 18, 11), (23, -16, 18, 11), (0, -12, 14, 8)):
            foliage(c, colour, x, y, rx, ry, 6.5)


@word
def bush(c, colour="#5a9e48", flowers=""):
    c.stretched(100, 60)
    foliage(c, colour, 0, 4, 36, 16, 12)
    for _ in range(14 if flowers else 0):
        c.oval(c.rng.uniform(-34, 34), c.rng.uniform(-14, 14), 2.8).fill(flowers, light(flowers, 0.7), 0.8)


@word
def rock(c, colour="stone", ore=""):
    """Boulders, with veins of an `ore` colour if asked."""
    c.stretched()
    c.oval(0, 42, 48, 7).fill(fade("black", 0.2))
    c.path("M-36,40 L-31,-4 -15,-38 6,-45 24,-18 34,40 Z").solid(colour, 1.5, 11)
    c.path("M-15,-36 L-8,-8 -18,16 M-8,-8 L10,0").stroke(dark(colour, 0.45), 1.2)
    c.path("M10,43 L16,12 33,4 45,22 46,42 Z M-47,43 L-42,22 -26,16 -14,30 -13,45 Z").solid(colour, 1.5, 6)
    for x, y in ((-18, -8), (4, -24), (2, 18), (30, 22), (-30, 32)) if ore else ():
        c.spikes(x, y, 9, 7, 3, x).solid(ore, 1.2, 3)


@word
def landscape(c, mood="day", horizon=0.4, road=0, trees=6, sun=0.72, lake=0):
    """A whole view. `horizon` is the share of the height that the ground (or a `lake`) takes."""
    look, level = MOODS[mood], round(c.h * (1 - horizon))
    with c.box(0, 0, c.w, level) as above:
        sky(above, mood, sun)
    with c.box(0, round(level * 0.2), c.w, level - round(level * 0.2)) as far:
        hills(far, mood)
    if level < c.h:
        with c.box(0, level, c.w, c.h - level) as below:
            water(below, mix(look.zenith, look.hill, 0.3)) if lake else ground(below, mood, road)
    haze = mix(look.horizon, look.hill, 0.12)
    c.rect(0, level - c.h * 0.07, c.w, c.h * 0.16)
    c.fill(linear(0, level - c.h * 0.07, 0, level + c.h * 0.09, {0: fade(haze, 0), 0.42: haze, 0.47: haze, 1: fade(haze, 0)}))
    for i in range(0 if lake else trees):
        near = (i + 1) / trees
        size = c.h * (0.09 + 0.17 * near)
        x = c.w * (0.5 + (-1) ** i * (0.14 + 0.32 * near + c.rng.uniform(-0.06, 0.04)))
        with c.box(x - size / 2, min(c.h, level + c.h * (0.03 + 0.06 * near)) - size, size, size) as plot:
            tree(plot, look.tree, mix(LEAVES[look.tree], look.hill, 0.6 if mood in ("night", "ink") else 0.15))


@word
def terrain(c, colour="#c9c58a", peaks=26, river=1):
    """A painted map seen from above, with little mountains, woods and a `river`."""
    c.inside().fill(colour)
    c.wash(mix(colour, "green", 0.55), (c.noise(260, 170, 6) - 0.46) * 2.4)
    c.wash(mix(colour, "#f3dfa8", 0.8), (c.noise(220, 150, 6) - 0.54) * 2.6)
    ys, xs = grid(c)
    bends = xs[0] / c.h + c.rng.uniform(0, 20)
    course = c.h * (0.5 + 0.16 * np.sin(bends * 2.6) + 0.045 * np.sin(bends * 8.3))
    if river:
        bank = 9 + 12 * xs / c.w + 14 * (c.noise(50) - 0.5) - abs(ys - course)
        c.wash("#efe2b4", (bank + 7) / 5)
        c.wash("#4f8fa8", bank + 1.5)
        c.wash("#8cc6d6", bank / 5)
    spots = [(c.rng.uniform(0, c.h), c.rng.uniform(0, c.w - 1), i < peaks) for i in range(peaks * 3)]
    for y, x, is_peak in sorted(spots):
        size = c.rng.uniform(60, 105) if is_peak else c.rng.uniform(24, 36)
        if not river or not -30 < y - course[int(x)] < size + 25:
            width = size * (1.9 if is_peak else 1)
            with c.box(round(x - width / 2), round(y - size), width, size) as plot:
                hills(plot, "day", 2, taper=1) if is_peak else tree(plot, c.rng.choice(("pine", "round")))


@word
def vignette(c, colour="ink", strength=0.55):
    """Darkens the edges."""
    c.stretched()
    c.rect(-50, -50, 100, 100).fill(radial(0, 0, 72, {0.5: fade(colour, 0), 1: fade(colour, strength)}))
