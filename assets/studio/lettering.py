"""Lettering: outlined titles, plain ink and seals."""

import cairo

from . import word
from .canvas import linear
from .palette import dark, fade, light

FACES = {"kai": "LXGW WenKai", "serif": "DejaVu Serif"}


def select_font(ctx, size, face="kai"):
    ctx.select_font_face(FACES[face], cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)


def rim_width(size):
    return 1 + size / 20


def engrave(c, runs, size, colour, edge):
    """Draws runs of (text, x, baseline) in the selected font, shaded from top to bottom and rimmed with `edge`."""
    def trace(run, drop=0):
        c.ctx.move_to(run[1], run[2] + drop)
        c.ctx.text_path(run[0])

    for run in runs if edge != "none" else []:
        for drop, paint in ((size / 26, fade(edge, 0.5)), (0, edge)):
            trace(run, drop)
            c.stroke(paint, 2 * rim_width(size))
    for run in runs:
        shading = linear(0, run[2] - size * 0.8, 0, run[2] + size * 0.1,
                         {0: light(colour, 0.85), 0.5: light(colour, 0.2), 1: dark(colour, 0.1)})
        paint = colour if edge == "none" else shading
        trace(run)
        c.fill(paint, paint, size / 50)


@word
def text(c, words, colour="gold", size=0, edge="ink", vertical=0, align="centre", spacing=0, face="kai"):
    """Outlined lettering, as large as fits unless `size` is given. A backslash starts a new line."""
    lines = list(str(words)) if vertical else str(words).split("\\")
    select_font(c.ctx, 100, face)
    widths = [[c.ctx.text_extents(letter).x_advance / 100 + spacing for letter in line] for line in lines]
    margin = 0.05 if edge == "none" else 0.28
    fitting = min(c.w / (max(map(sum, widths)) - spacing + margin), c.h / (1.06 * len(lines) + margin - 0.06))
    size = min(size or fitting, fitting)
    select_font(c.ctx, size, face)
    runs = []
    for row, (line, advances) in enumerate(zip(lines, widths)):
        slack = c.w - (sum(advances) - spacing + margin) * size
        x = {"left": 0, "centre": slack / 2, "right": slack}[align] + margin * size / 2
        baseline = c.h / 2 + ((row - (len(lines) - 1) / 2) * 1.06 + 0.35) * size
        for letter, advance in zip(line, advances):
            runs.append((letter, x, baseline))
            x += advance * size
    engrave(c, runs, size, colour, edge)


@word
def ink(c, words, colour="brown", **options):
    """Lettering without an outline, for parchment."""
    text(c, words, colour, edge="none", **options)


@word
def stamp(c, words, colour="red", shape="square", tilt=-12):
    """A worn seal impression, `square` or `round`."""
    c.ctx.push_group()
    with c.at(c.w / 2, c.h / 2, tilt, 1 - abs(tilt) / 75), c.box(-c.w / 2, -c.h / 2, c.w, c.h) as seal:
        side = min(c.w, c.h)
        radius = side if shape == "round" else side / 8
        seal.inside(side * 0.05, radius).fill(fade("cream", 0.55), colour, side * 0.07)
        seal.inside(side * 0.13, radius * 0.6).stroke(colour, side * 0.02)
        with seal.box(side * 0.19, side * 0.19, c.w - side * 0.38, c.h - side * 0.38) as field:
            ink(field, words, colour)
    c.ctx.set_operator(cairo.OPERATOR_DEST_OUT)
    c.wash("black", (c.noise(4, octaves=2) - 0.68) * 3)
    c.ctx.pop_group_to_source()
    c.ctx.paint()
