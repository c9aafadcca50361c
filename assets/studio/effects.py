"""Light and weather. These words move with the frame's phase: some loop, the others play once and fade."""

import math

from . import word
from .canvas import TAU, linear, radial
from .palette import dark, fade, light, mix


def spot(c, x, y, radius, colour, opacity=1.0):
    stops = {0: fade(light(colour, 0.85), opacity), 0.3: fade(colour, 0.75 * opacity), 1: fade(colour, 0)}
    c.oval(x, y, radius).fill(radial(x, y, radius, stops))


def twinkle(c, x, y, size, colour, opacity=1.0):
    spot(c, x, y, size, colour, opacity * 0.7)
    c.spikes(x, y, size, size * 0.16, 4).fill(fade(light(colour, 0.85), opacity))


def neon(c, colour, width, opacity=1.0):
    """Strokes the path as a line of light."""
    path = c.ctx.copy_path()
    c.ctx.new_path()
    for paint, share, strength in ((colour, 3.4, 0.16), (colour, 1.9, 0.55), (light(colour, 0.9), 0.8, 1)):
        c.ctx.append_path(path)
        c.stroke(fade(paint, strength * opacity), width * share)


def growth(c):
    """For an effect that plays once: how far it has spread, and how much of it is left."""
    return 1 - (0.85 - 0.85 * c.t) ** 2.2, min(1, (1 - c.t) * 2.2)


def ages(c, count):
    """For looping particles: the age of each, from 0 to 1."""
    return [(c.t + i / count) % 1 for i in range(count)]


@word
def aura(c, colour="yellow"):
    """A soft light. Loops, breathing."""
    c.stretched()
    spot(c, 0, 0, 47 + 3 * math.cos(c.t * TAU), colour, 0.88 + 0.12 * math.cos(c.t * TAU))


@word
def rays(c, colour="yellow", count=14):
    """A sunburst. Loops, turning."""
    c.stretched()
    for i in range(count):
        with c.at(turn=(i + 2 * c.t) * 360 / count):
            reach = 40 if i % 2 else 50
            c.poly((0, 0), (-70 / count, -reach), (70 / count, -reach))
            c.fill(radial(0, 0, reach, [light(colour, 0.8), fade(colour, 0.75), fade(colour, 0)]))
    spot(c, 0, 0, 28, colour)


@word
def sparkles(c, colour="yellow", count=12, rise=0.15):
    """Twinkling stars. Loops."""
    size = min(14, min(c.w, c.h) / 7)
    for age in ages(c, count):
        x, y = c.rng.uniform(size, c.w - size), c.rng.uniform(size + rise * c.h, c.h - size)
        twinkle(c, x, y - age * rise * c.h, size * c.rng.uniform(0.5, 1) * math.sin(age * math.pi), colour)


@word
def orbit(c, colour="yellow"):
    """Two lights that chase round the edge of the box. Loops."""
    w, h = c.w - 12, c.h - 12
    c.inside(6, 4).stroke(fade(colour, 0.35), 3)
    for start in (0, 0.5):
        for i in range(36, -1, -1):
            d = (c.t / 2 + start - i * 0.006) % 1 * 2 * (w + h)
            x = min(d, w) - max(0, min(d - w - h, w))
            y = max(0, min(d - w, h)) - max(0, d - 2 * w - h)
            spot(c, 6 + x, 6 + y, 6.5 - i * 0.1, colour, 1 - i / 38)


@word
def spinner(c, colour="gold"):
    """A wheel of beads, for waiting. Loops."""
    c.centred()
    for i in range(12):
        with c.at(turn=c.t * 360 - i * 30):
            c.oval(0, -38, 8 - i * 0.4).fill(fade(light(colour, 0.6 - i * 0.05), 1 - i / 14))


@word
def flames(c, colour="orange", count=26):
    """A fire that stands on the bottom edge. Loops."""
    c.stretched()
    spot(c, 0, 14, 36, colour, 0.5)
    for paint, scale in ((mix(colour, "red", 0.45), 1), (colour, 0.76), (light(mix(colour, "yellow", 0.4), 0.6), 0.46)):
        for age in ages(c, count // 2):
            x = c.rng.uniform(-30, 30) * scale * (1 - age * 0.6) + math.sin(age * 7 + c.rng.random() * 6) * 4
            size = math.sin(min(1, age * 0.85 + 0.15) * math.pi) ** 0.8 * scale
            with c.at(x, 38 - age * 62 * scale, x / 5, size):
                c.path("M0,12 C-20,10 -14,-10 -4,-18 Q2,-24 0,-34 C14,-18 22,10 0,12 Z")
                c.fill([fade(paint, 0.55), fade(paint, 0.95), fade(paint, 0.6)])


@word
def whirl(c, colour="cyan"):
    """A whirlwind. Loops."""
    c.stretched()
    for i in range(11):
        start = c.t * TAU + i * 2.1
        with c.at(math.sin(c.t * TAU + i * 0.6) * 4, 42 - i * 7.6):
            c.ctx.scale(1, 0.26)
            c.ctx.arc(0, 0, 7 + i * 3.2, start, start + 4.4)
        neon(c, colour, 1.5, 0.85)


@word
def rainfall(c, colour="sky", count=70):
    """Slanting rain. Loops."""
    for age in ages(c, count):
        x, y = c.rng.uniform(0, c.w * 1.15) - age * c.w * 0.15, age * c.h
        c.line((x, y), (x + 5, y - c.rng.uniform(14, 30))).stroke(fade(colour, c.rng.uniform(0.3, 0.8)), 1.5)


@word
def waterfall(c, colour="sky"):
    """Falling water with foam at its foot. Loops."""
    c.rect(c.w * 0.14, 0, c.w * 0.72, c.h * 0.92, 6).fill([fade(dark(colour, 0.1), 0.3), fade(colour, 0.9), light(colour)])
    for age in ages(c, 36):
        x = c.w * c.rng.uniform(0.17, 0.83)
        c.line((x, age * c.h * 0.72), (x, (age * 0.72 + 0.16) * c.h)).stroke(fade("white", math.sin(age * math.pi) * 0.7), 2)
    for age in ages(c, 14):
        size = min(c.w * 0.14, c.h * 0.09)
        c.oval(c.w * c.rng.uniform(0.15, 0.85), c.h - size * (1 + age), size * (0.5 + age / 2)).fill(fade("white", 1 - age))


@word
def orb(c, colour="orange"):
    """A ball of force flying left, with its tail. Loops."""
    radius = c.h / 2
    for age in ages(c, 22):
        y = radius + c.rng.uniform(-0.4, 0.4) * radius * age
        spot(c, radius + age * (c.w - 1.4 * radius), y, radius * 0.75 * (1 - age * 0.8), colour, 1 - age)
    spot(c, radius, radius, radius, colour)
    spot(c, radius, radius, radius * 0.6, "white")


@word
def dart(c, colour="red"):
    """An arrow flying left."""
    c.stretched(100, 24)
    c.path("M-36,0 L46,0").cord("tan", 2, rim=0.8)
    c.path("M-49,0 L-33,-6 -36,0 -33,6 Z").solid("silver", 1, 1)
    c.path("M28,0 L36,-7 48,-7 42,0 48,7 36,7 Z").solid(colour, 1, 1)


@word
def burst(c, colour="orange", count=16):
    """A flash that throws sparks. Plays once."""
    c.stretched()
    spread, left = growth(c)
    spot(c, 0, 0, 20 + 28 * spread, colour, left)
    c.spikes(0, 0, 42 * spread, 9 * left, 7, c.rng.random()).fill(radial(0, 0, 42, [fade("white", left), fade(colour, left * 0.7)]))
    for i in range(count):
        with c.at(turn=(i + c.rng.random()) * 360 / count):
            reach = c.rng.uniform(30, 47) * spread
            c.line((0, reach * (0.5 + c.t * 0.45)), (0, reach))
            neon(c, colour, 1.1, left)


@word
def ripple(c, colour="yellow"):
    """Spreading rings; in a flat box they lie on the ground. Plays once."""
    spread, left = growth(c)
    width = min(c.w, c.h) / 36 + 0.6
    for share in (1, 0.66):
        c.oval(c.w / 2, c.h / 2, (c.w / 2 - 2 * width) * spread * share, (c.h / 2 - 2 * width) * spread * share)
        neon(c, colour, width * share, left)


@word
def slash(c, colour="cyan", count=1):
    """The trail of a blade, or of several crossing. Plays once."""
    c.stretched()
    spread, left = growth(c)
    for i in range(count):
        with c.at(turn=-35 + i * 75):
            for paint, thickness, opacity in ((colour, 20, 0.35), (colour, 13, 0.8), ("white", 6, 1)):
                shares = [step / 20 for step in range(21)]
                edge = [(44 - 88 * s * spread, 12 - math.sin(s * spread * math.pi) * 24) for s in shares]
                back = [(x, y + math.sin(s**1.6 * math.pi) * thickness * left) for (x, y), s in zip(edge, shares)]
                c.poly(*edge, *back[::-1]).fill(fade(paint, opacity * left))
    twinkle(c, 0, -4, 26 * math.sin(c.t * math.pi), colour, left)


@word
def bolt(c, colour="#9db8ff"):
    """Lightning from the top edge to the ground, different in every frame. Plays once."""
    c.rng.seed(c.rng.random() + c.t)
    left, width = growth(c)[1], max(1.5, min(c.w, c.h) / 40)
    points = [(c.w * (0.5 + c.rng.uniform(-0.17, 0.17) * (i < 9)), c.h * i * 0.095) for i in range(10)]
    c.line(*points)
    neon(c, colour, width * 1.5, left)
    for x, y in points[2:8:2]:
        side = c.rng.choice((-1, 1)) * c.w * 0.08
        c.line(*((x + i * side * c.rng.uniform(0.6, 1.2), y + i * c.h * 0.055) for i in range(4)))
        neon(c, colour, width * 0.6, left)
    spot(c, *points[-1], min(c.w / 2, c.h * 0.14), colour, left)


@word
def spires(c, colour="cyan"):
    """Crystals of ice or rock thrusting out of the ground. Plays once."""
    c.stretched()
    spread, left = growth(c)
    for x in (-8, 12, -22, 25, 2, -32, 34, -14, 17):
        with c.at(x * 0.8, 44, x * 0.7, spread * (1.05 - abs(x) / 60) * c.rng.uniform(0.7, 1)):
            c.path("M-6,0 L-9,-52 0,-86 9,-52 6,0 Z").fill([fade(light(colour, 0.85), left), fade(colour, left)], fade(dark(colour), left))
            c.path("M0,0 L0,-86 9,-52 6,0 Z").fill(fade(dark(colour), 0.35 * left))


@word
def beam(c, colour="yellow"):
    """A pillar of light with rising motes, for healing or a new level. Plays once."""
    spread, left = growth(c)
    for share in (0.36, 0.27, 0.18, 0.08):
        c.rect(c.w * (0.5 - share * spread), 0, c.w * 2 * share * spread, c.h * 0.9, c.w * 0.1)
        c.fill(linear(0, 0, 0, c.h, [fade(colour, 0), fade(light(colour, 0.9 - share * 2), 0.42 * left)]))
    with c.box(0, c.h * 0.76, c.w, c.h * 0.24) as floor:
        ripple(floor, colour)
    for age in ages(c, 12):
        twinkle(c, c.w * c.rng.uniform(0.15, 0.85), c.h * (0.9 - age * 0.8), min(c.w, c.h) / 14, colour, left * (1 - age))


@word
def smoke(c, colour="stone"):
    """A puff that swells and thins. Plays once."""
    c.stretched()
    spread, left = growth(c)
    for _ in range(16):
        angle, reach, size = c.rng.uniform(0, TAU), c.rng.uniform(5, 29) * spread, c.rng.uniform(9, 20) * spread
        x, y = math.cos(angle) * reach, math.sin(angle) * reach
        c.oval(x, y, size).fill(radial(x, y, size, {0: fade(light(colour), left), 0.7: fade(colour, 0.7 * left), 1: fade(colour, 0)}))


@word
def splash(c, colour="sky"):
    """Drops thrown up from the bottom edge. Plays once."""
    c.stretched()
    age, left = c.t * 0.85 + 0.15, growth(c)[1]
    for _ in range(26):
        x, y = c.rng.uniform(-44, 44) * age, 42 - c.rng.uniform(100, 280) * age * (1 - age * 0.85)
        size = c.rng.uniform(1.5, 4)
        c.oval(x, y, size, size * 1.3).fill([fade("white", left), fade(colour, left)])
