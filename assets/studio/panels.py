"""The common look: lacquer and gold frames, parchment, buttons, tabs, bars and slots."""

import math

import numpy as np

from . import word
from .canvas import TAU, linear, radial
from .lettering import text
from .palette import dark, fade, light, metal, mix

HEADER, BORDER = 54, 16
SCREEN_HEIGHT = 640


def caption(c, label, colour="cream", share=0.5, margin=10):
    if label != "":
        with c.box(margin, 0, c.w - 2 * margin, c.h) as field:
            text(field, label, colour, c.h * share, spacing=0.08)


def curl(c, x, y, radius, start=0.0, turns=1.4, direction=1):
    """Adds a spiral, the root of every cloud ornament."""
    steps = (i / 30 for i in range(31))
    return c.line(*((x + math.cos(start + direction * s * turns * TAU) * radius * (1 - 0.8 * s),
                     y + math.sin(start + direction * s * turns * TAU) * radius * (1 - 0.8 * s)) for s in steps))


def corners(c, margin):
    """Visits each corner, with x and y pointing inward."""
    for right in (0, 1):
        for low in (0, 1):
            with c.at(c.w - margin if right else margin, c.h - margin if low else margin):
                c.ctx.scale(-1 if right else 1, -1 if low else 1)
                yield


def corner_mount(c, size, trim):
    with c.at(scale=size / 40):
        c.path("M0,6 Q0,0 6,0 L40,0 Q42,8 34,9 Q32,16 24,14 Q27,27 14,24 Q16,32 9,34 Q8,42 0,40 Z")
        c.fill(linear(0, 0, 26, 26, [light(trim, 0.7), trim, dark(trim, 0.25)]), "ink", 1.5)
        curl(c, 28, 6.5, 4, math.pi).stroke(dark(trim, 0.55), 1.1)
        curl(c, 6.5, 28, 4, -TAU / 4, direction=-1).stroke(dark(trim, 0.55), 1.1)
        c.oval(12, 12, 5.5).fill(radial(10, 10, 8, [light("jade", 0.7), "jade", dark("jade")]), dark(trim, 0.6), 1.3)


def fret_band(c, x, y, w, unit, paint):
    """A row of key-pattern hooks."""
    count = int(w / (unit * 1.3))
    for i in range(count):
        with c.at(x + (w - count * unit * 1.3) / 2 + i * unit * 1.3, y, scale=unit / 4):
            c.path("M0,4 L0,0 4,0 4,3 2,3 2,1.5 M0,4 L5.2,4")
    c.stroke(paint, max(1, unit / 9))


@word
def fill(c, *colours, radius=0, edge=None, width=2, across=0):
    """A box in one colour, or a gradient downward (or `across`)."""
    c.inside(width / 2 if edge else 0, radius).fill(linear(0, 0, c.w * across, c.h * (1 - across), colours), edge, width)


@word
def disc(c, *colours, edge=None, width=2):
    margin = width / 2 if edge else 0
    c.oval(c.w / 2, c.h / 2, c.w / 2 - margin, c.h / 2 - margin).fill(list(colours), edge, width)


@word
def shape(c, outline, colour="gold", edge="", width=2):
    """An SVG path (M, L, Q, C, Z) on a 100 by 100 grid, y downward. With `edge` it is flat, else a shaded solid."""
    with c.at():
        c.ctx.scale(c.w / 100, c.h / 100)
        c.path(outline)
    if edge:
        c.fill(colour, edge, width)
    else:
        c.solid(colour, width, 3)


@word
def paper(c, colour="paper", radius=0, hills=0):
    """Parchment, darker at the edges, with faint `hills` along its foot if asked."""
    with c.inside(0, radius).clipped():
        c.inside().fill([light(colour, 0.2), colour])
        c.wash(mix(colour, "bronze", 0.6), (c.noise(90, octaves=6) - 0.42) * 0.32)
        if hills:
            ys, xs = np.mgrid[:int(c.h), :int(c.w)]
            for height in (0.34, 0.2):
                ridge = c.h * (1 - height * (0.1 + 1.3 * c.noise(130, c.h * 9)[0]) * (0.5 + abs(xs[0] / c.w - 0.5)))
                c.wash("wood", np.clip(ys - ridge, 0, 1) * np.exp(-abs(ys - ridge) / 45) * 0.11)
        for width in (26, 16, 9, 4):
            c.inside(0, radius).stroke(fade("wood", 0.07), min(width, c.h / 4))


@word
def lacquer(c, colour="lacquer", radius=10, trim="gold"):
    """A lacquered board with a metal edge."""
    c.inside(1, radius).fill([light(colour, 0.1), colour, dark(colour, 0.3)])
    with c.inside(1, radius).clipped():
        c.wash(dark(colour, 0.6), (c.noise(120, 5, 3) - 0.45) * 0.45)
    c.inside(2.5, radius - 1).cord(metal(trim), 2.6)


@word
def plaque(c, label="", colour="#3a1512", trim="gold"):
    """A title board between two cloud scrolls."""
    wing = c.h * 0.8
    for mirror in (False, True):
        with c.at(c.w - wing if mirror else wing, c.h / 2, scale=c.h / 50, mirror=mirror):
            c.path("M6,-15 C-4,-24 -19,-18 -17,-8 C-27,-11 -30,-2 -38,-3 C-33,9 -24,9 -17,8 C-18,19 -3,23 6,15 Z")
            c.fill(metal(trim), "ink", 1.4)
            curl(c, -9, -9, 5.5, 1.5).stroke(dark(trim, 0.55), 1.2)
            curl(c, -9, 9, 5.5, -1.5, direction=-1).stroke(dark(trim, 0.55), 1.2)
    with c.box(wing - 4, 0, c.w - 2 * wing + 8, c.h) as board:
        lacquer(board, colour, c.h * 0.3, trim)
        board.inside(7, c.h * 0.2).stroke(fade(trim, 0.4))
        caption(board, label, "gold", 0.62)


@word
def frame(c, title="", colour="lacquer", ground="paper", board=0, left=-1):
    """A window: lacquer surround, gold mounts, parchment field and a title plaque (`board` wide), centred
    unless `left` says where it starts: a full-screen window keeps it clear of the lord bar at the upper left.
    The plaque stands out above a smaller frame; a frame as tall as the screen runs past its top edge, soft rim
    and all, so that nothing behind it shows above."""
    drop = -1 if c.h >= SCREEN_HEIGHT else 8
    with c.box(0, drop, c.w, c.h - drop) as body:
        lacquer(body, colour, 12)
        fret_band(body, 44, 25 - drop, c.w - 88, 16, fade("gold", 0.3))
        with body.box(BORDER, HEADER - drop, c.w - 2 * BORDER, c.h - HEADER - BORDER) as field:
            paper(field, ground, 6, hills=1)
            field.inside(0, 6).cord(metal("gold"), 2)
        for _ in corners(body, 1):
            corner_mount(body, 40, "gold")
    board = board or min(c.w - 130, max(300, len(str(title)) * 36 + 130))
    with c.box((c.w - board) / 2 if left < 0 else left, 0, board, 52) as top:
        plaque(top, title)


@word
def dialog(c, colour="lacquer", ground="paper"):
    """A frame without a title."""
    lacquer(c, colour, 10)
    with c.box(12, 12, c.w - 24, c.h - 24) as field:
        paper(field, ground, 5, hills=c.h > 160)
        field.inside(0, 5).cord(metal("gold"), 1.6)
    for _ in corners(c, 1):
        corner_mount(c, min(32, c.h / 3.5), "gold")


@word
def inset(c, colour="tan", radius=7):
    """A shallow field on parchment, for dark text."""
    c.inside(1.5, radius).stroke(fade("white", 0.55), 2.5)
    c.inside(1.5, radius).fill([fade(colour, 0.62), fade(colour, 0.42)], fade("wood", 0.75), 1.2)
    if min(c.w, c.h) >= 70:
        for _ in corners(c, 6.5):
            c.path("M0,17 L0,5 9,5 9,9 5,9 5,0 17,0").stroke(fade("wood", 0.55), 1.1)


@word
def well(c, colour="#2c1810e6", radius=7, trim="bronze"):
    """A dark field, for light or quality-coloured text; also the ground of tips and overlays."""
    c.inside(1.5, radius).fill([dark(colour, 0.25), light(colour, 0.06)])
    c.inside(1.5, radius).cord(metal(trim), 1.4, fade("ink", 0.8), 0.7)
    if min(c.w, c.h) >= 70:
        for _ in corners(c, 6.5):
            c.path("M0,14 L0,0 14,0").stroke(fade("gold", 0.6), 1.2)


@word
def scroll(c, colour="paper", rods="lacquer"):
    """A hand scroll, unrolled between two rods."""
    rod = min(26, c.h / 5)
    with c.box(rod / 2, rod * 0.6, c.w - rod, c.h - rod * 1.2) as sheet:
        paper(sheet, colour, hills=c.h > 160)
        for y in (0, sheet.h - rod * 0.4):
            sheet.rect(0, y, sheet.w, rod * 0.4).fill(mix(rods, "tan", 0.35), "brown")
    for x in (1, c.w - rod - 1):
        c.rect(x + rod * 0.2, 1, rod * 0.6, c.h - 2, rod).fill(linear(x, 0, x + rod, 0, metal("gold")), "ink")
        c.rect(x, rod * 0.45, rod, c.h - rod * 0.9, 3)
        c.fill(linear(x, 0, x + rod, 0, [rods, light(rods), rods, dark(rods, 0.5)]), "ink")


@word
def button(c, colour="red", label="", down=0, radius=0):
    """A glossy lacquer button with a gold rim; a `grey` one is the disabled look."""
    radius = radius or min(c.h * 0.24, 12)
    trim = "stone" if colour == "grey" else "gold"
    colour = dark(colour, 0.3) if down else colour
    c.rect(2, 4, c.w - 4, c.h - 4, radius).fill(fade("black", 0.3))
    with c.box(1, 2 if down else 0.5, c.w - 2, c.h - 3) as face:
        face.inside(0.7, radius).fill(metal(trim), "ink", 1.3)
        shades = [light(colour, 0.18), colour, dark(colour, 0.32)]
        face.inside(3.6, radius - 2.5).fill(shades[::-1] if down else shades, dark(colour, 0.7))
        face.rect(5.5, 5, face.w - 11, face.h * 0.4, radius - 3.5).fill([fade("white", 0.3), fade("white", 0.04)])
        if c.w > c.h * 1.6:
            for mirror in (False, True):
                with face.at(face.w - 12 if mirror else 12, face.h / 2, mirror=mirror):
                    curl(face, 0, -4.5, 4.5, TAU / 4)
                    curl(face, 0, 4.5, 4.5, -TAU / 4, direction=-1).stroke(fade(trim, 0.4), 1.1)
        caption(face, label)


@word
def tab(c, label="", on=1):
    """A tab that stands on the panel below it."""
    colour, top = ("red", 1) if on else ("#6b4a30", 5)
    c.path(f"M1,{c.h} L5,{top + 9} Q6,{top} 16,{top} L{c.w - 16},{top} Q{c.w - 6},{top} {c.w - 5},{top + 9} L{c.w - 1},{c.h}")
    c.use([light(colour, 0.25), colour, dark(colour)])
    c.ctx.fill_preserve()
    c.cord(metal("gold" if on else "bronze"), 1.8, rim=0.8)
    c.rect(11, top + 3.5, c.w - 22, c.h * 0.3, 6).fill([fade("white", 0.25), fade("white", 0)])
    with c.box(0, top, c.w, c.h - top) as face:
        caption(face, label, "cream" if on else "tan", 0.56)


@word
def row(c, on=0):
    """A card in a list; `on` is the chosen one."""
    c.rect(1.5, 3, c.w - 3, c.h - 3.5, 7).fill(fade("brown", 0.25))
    shades = ["#fff3c0", "#f6cf78"] if on else ["#fcf3d9", "#e9d4a2"]
    c.rect(1.5, 1.5, c.w - 3, c.h - 4, 7).fill(shades, "red" if on else fade("bronze", 0.9), 2 if on else 1.2)
    c.rect(4, 4, c.w - 8, c.h - 9, 5).stroke(fade("white", 0.55))


@word
def edit(c, colour="#fffaea"):
    """The ground of a text field."""
    c.inside(1.5, 6).fill({0: dark(colour, 0.25), 0.18: colour, 1: colour})
    c.inside(1.5, 6).cord(metal("bronze"), 1.4, "brown", 0.6)


@word
def trough(c, opacity=1):
    """The empty part of a bar; a see-through one lets what stands behind it show."""
    rim = min(1.4, c.h / 10)
    c.inside(rim, c.h).fill([fade("#140b08", float(opacity)), fade("#3d2a1e", float(opacity))])
    c.inside(rim, c.h).cord(metal("bronze"), rim, rim=rim / 2)


@word
def bar(c, colour="green"):
    """The fill of a bar; it fits a trough of the same size."""
    margin = min(3, c.h / 6)
    c.inside(margin, c.h).fill({0: light(colour, 0.65), 0.45: light(colour, 0.1), 0.5: colour, 1: dark(colour, 0.25)})


@word
def slot(c, trim="bronze", colour="#3b2619"):
    """An empty cell for goods or a portrait."""
    c.inside(2, 8).fill(radial(c.w / 2, c.h / 2, c.w * 0.7, [light(colour, 0.16), dark(colour)]))
    curl(c, c.w / 2, c.h / 2, min(c.w, c.h) * 0.22, turns=2.2).stroke(fade(trim, 0.14), c.w / 26)
    c.inside(2.5, 7).cord(metal(trim), 2.4)


@word
def backdrop(c, colour="night"):
    """A lit ground for a portrait or goods."""
    c.inside().fill(radial(c.w / 2, c.h * 0.42, max(c.w, c.h) * 0.72, [light(colour, 0.5), colour, dark(colour, 0.55)]))


@word
def quality(c, colour="green"):
    """The coloured ground and rim behind goods."""
    with c.inside(2, 7).clipped():
        backdrop(c, dark(colour, 0.25))
    c.inside(2.5, 6).cord(metal(light(colour, 0.15)), 2.4)
    for _ in corners(c, 2.5):
        c.path("M0,11 L0,4 Q0,0 4,0 L11,0 Z").fill(light(colour, 0.6), dark(colour, 0.6), 0.8)


@word
def highlight(c, colour="yellow", radius=8):
    """The glowing rim of what is selected."""
    for width, opacity in ((9, 0.15), (6.5, 0.3), (4, 0.9)):
        c.inside(4, radius).stroke(fade(colour, opacity), width)
    c.inside(4, radius).stroke(light(colour, 0.8), 1.4)


@word
def rim(c, trim="gold"):
    """A round metal ring."""
    side = min(c.w, c.h)
    c.oval(c.w / 2, c.h / 2, side * 0.46 - 1).cord(metal(trim), side * 0.06, rim=min(1.2, side / 40))


@word
def ribbon(c, label="", colour="red"):
    """A swallow-tailed streamer."""
    tail, drop = c.h * 0.75, c.h * 0.18
    for mirror in (False, True):
        with c.at(c.w if mirror else 0, 0, mirror=mirror):
            c.poly((1, drop), (tail * 1.3, drop), (tail * 1.3, c.h - 1), (1, c.h - 1), (tail * 0.45, (c.h + drop) / 2))
            c.fill([dark(colour, 0.2), dark(colour, 0.45)], "ink")
    with c.box(tail, 1, c.w - 2 * tail, c.h - drop - 1) as front:
        front.inside(0, 2).fill([light(colour, 0.2), colour, dark(colour, 0.25)], "ink")
        for y in (3, front.h - 3):
            front.line((1, y), (front.w - 1, y)).stroke("gold", 1.2)
        caption(front, label, "gold", 0.64)


@word
def band(c, colour="#1d0f0ad0", trim="gold"):
    """A strip that fades out at both ends, to go under a name or a message."""
    def fading(paint):
        return linear(0, 0, c.w, 0, {0: fade(paint, 0), 0.2: paint, 0.8: paint, 1: fade(paint, 0)})
    c.inside().fill(fading(colour))
    c.rect(0, 0, c.w, 1.2).rect(0, c.h - 1.2, c.w, 1.2).fill(fading(trim))


@word
def brush(c, colour="ink"):
    """One broad stroke of a drying brush."""
    ys, xs = np.mgrid[:int(c.h), :int(c.w)]
    u, v = xs / c.w, abs(ys / c.h - 0.5) * 2
    body = np.minimum(np.minimum(1 - v, u * c.w / c.h * 1.2), (1 - u) * 2.2)
    c.wash(colour, (body - 0.02 - c.noise(c.w / 2.5, 2.5, 3) * 0.42) * 9 * np.clip(body * 20, 0, 1))


@word
def rule(c, colour="wood"):
    """A dividing line, with a lozenge in the middle if there is room."""
    c.rect(0, c.h / 2 - 0.75, c.w, 1.5)
    c.fill(linear(0, 0, c.w, 0, {0: fade(colour, 0), 0.15: colour, 0.85: colour, 1: fade(colour, 0)}))
    if c.h >= 8:
        c.spikes(c.w / 2, c.h / 2, min(5, c.h / 2), 2.5, 4).fill(colour)


@word
def bubble(c, colour="#2c1810e6", edge="gold", tail=12):
    """A speech bubble with a tail at the bottom."""
    w, h, middle = c.w - 1.5, c.h - tail - 1.5, c.w / 2
    c.path(f"M11,1.5 L{w - 10},1.5 Q{w},1.5 {w},11 L{w},{h - 10} Q{w},{h} {w - 10},{h} L{middle + tail * 0.6},{h} "
           f"{middle},{h + tail} {middle - tail * 0.6},{h} 11,{h} Q1.5,{h} 1.5,{h - 10} L1.5,11 Q1.5,1.5 11,1.5 Z")
    c.fill(colour, edge, 1.5)
