"""Halls, towers, gates and street furniture. Each stands on the bottom edge of its box, seen from the front."""

import math

from . import word
from .canvas import TAU, linear, radial
from .lettering import ink, text
from .palette import dark, fade, light, metal

PLASTER = "#f3e6c8"


def eaves(c, y, width, height, colour, top=0.56):
    """A tiled roof with upturned corners, centred on x = 0, whose lower edge is at `y`."""
    half, ridge, lift = width / 2, width * top / 2, min(height * 0.36, width * 0.08)
    edge = f"Q{half * 0.86},{y} {half * 0.6},{y} L{-half * 0.6},{y} Q{-half * 0.86},{y} {-half},{y - lift}"
    c.rect(-half * 0.8, y - 2, half * 1.6, 6.5).solid("teal", 0.6, 1)
    with c.path(f"M{-ridge},{y - height} L{ridge},{y - height} Q{ridge + (half - ridge) * 0.3},{y - height * 0.3} {half},{y - lift} "
                f"{edge} Q{-ridge - (half - ridge) * 0.3},{y - height * 0.3} {-ridge},{y - height} Z").clipped():
        c.rect(-half, y - height, width, height).fill([dark(colour, 0.25), colour, light(colour, 0.25)])
        ribs = max(4, int(half / 4.5))
        for i in range(-ribs, ribs + 1):
            c.path(f"M{i / ribs * ridge},{y - height} Q{i / ribs * (ridge * 0.7 + half * 0.3)},{y - height * 0.3} {i / ribs * half},{y}")
        c.stroke(fade(dark(colour, 0.6), 0.6), 1.1)
    c.path(f"M{half},{y - lift} {edge}").cord(light(colour, 0.45), 1.8, dark(colour, 0.7), 0.7)
    for mirror in (False, True):
        with c.at(mirror=mirror):
            c.path(f"M0,{y - height} L{ridge},{y - height} Q{ridge + (half - ridge) * 0.3},{y - height * 0.3} {half},{y - lift - 1}")
            c.cord(dark(colour, 0.12), 2.4, dark(colour, 0.7), 0.7)
            if top > 0.2:
                with c.at(ridge, y - height):
                    c.path("M-6,1 Q0,-2 -3,-7 Q5,-7 3,2 Z").solid("gold", 0.6, 0.6)


def lamp(c, x, y, size, colour="#e23a28"):
    with c.at(x, y, scale=size / 100):
        c.path("M0,-50 L0,-30").stroke("brown", 3)
        c.path("M-4,30 L-6,49 M0,30 L0,50 M4,30 L6,49").stroke("gold", 3)
        c.rect(-14, -37, 28, 68, 3).fill("gold", "brown", 2)
        c.oval(0, -3, 37, 28).fill(radial(0, -3, 38, ["#ffd98a", light(colour, 0.1), dark(colour, 0.15)]), dark(colour, 0.6), 2)
        c.oval(0, -3, 24, 28).oval(0, -3, 9, 28).stroke(fade(dark(colour), 0.6), 1.4)


def signboard(c, y, words, height):
    if words:
        width = height * (0.8 * len(words) + 0.6)
        c.rect(-width / 2, y, width, height, 1.5).fill("#1f2238", "gold", 1.2)
        with c.box(-width / 2, y + 1, width, height - 2) as board:
            text(board, words, "gold", edge="none")


def storey(c, y, width, height, timber, door=False):
    """Columns and lattice windows standing on `y`."""
    bays = max(1, round(width / 30) // 2 * 2 + 1)
    bay, left = width / bays, -width / 2
    c.rect(left, y - height, width, height).fill([dark(PLASTER, 0.45), PLASTER, PLASTER], "brown", 0.7)
    for i in range(bays):
        x, w = left + i * bay + 4, bay - 8
        if door and i == bays // 2:
            c.rect(x - 2, y - height * 0.78, w + 4, height * 0.78).fill(["#2a140c", "#8a4a1c"], "brown", 0.7)
            continue
        top, tall = y - height * 0.74, height * 0.44
        c.rect(x, top, w, tall).fill(["#e8a850", "#ffe6a0"])
        for step in range(1, 4):
            c.line((x + w * step / 4, top), (x + w * step / 4, top + tall)).line((x, top + tall * step / 4), (x + w, top + tall * step / 4))
        c.stroke(dark(timber, 0.2), 0.7)
        c.rect(x, top, w, tall).stroke(dark(timber, 0.3), 1.3)
        c.rect(x - 2, y - height * 0.2, w + 4, height * 0.2).fill(dark(timber, 0.15), "brown", 0.5)
    for i in range(bays + 1):
        c.rect(left + i * bay - 2.2, y - height, 4.4, height).solid(timber, 0.6, 1.4)


def terrace(c, width, height):
    c.rect(-width / 2, -height, width, height).solid("stone", 0.7, 0)
    c.rect(-width / 2 - 1.5, -height - 1, width + 3, 3).solid(light("stone", 0.4), 0.6, 0)
    for step in range(3):
        c.rect(-17 - step * 3, -height + step * height / 3, 34 + step * 6, height / 3).solid(light("stone", 0.45), 0.5, 0.8)


def masonry(c, x, y, width, height, colour, course=7, merlon=10):
    """A brick wall with battlements above `y`; whole numbers of bricks fit, so that lengths join."""
    count = max(1, round(width / (merlon * 1.7)))
    for i in range(count):
        c.rect(x + (i + 0.2) * width / count, y - merlon * 0.7, width / count * 0.6, merlon).solid(colour, 0.7, 1)
    with c.rect(x, y, width, height).clipped():
        c.rect(x, y, width, height).fill(dark(colour, 0.4))
        brick = width / count
        for row in range(math.ceil(height / course)):
            for i in range(-1, count):
                shade = dark(colour, c.rng.uniform(0, 0.12) * (0 <= i < count - 1) + 0.16 * row * course / height)
                c.rect(x + (i + row % 2 / 2) * brick + 0.3, y + row * course + 0.3, brick - 0.6, course - 0.6).fill(shade)
        c.rect(x, y, width, course * 0.45).fill(light(colour, 0.3))


def footing(c, height):
    """Scales so that `height` units fill the box and puts the origin at the middle of its foot. Gives the width."""
    scale = c.h / (height + 4)
    c.ctx.translate(c.w / 2, c.h - 3 * scale)
    c.ctx.scale(scale, scale)
    width = c.w / scale - 5
    c.oval(0, -1, width / 2, 4).fill(fade("black", 0.2))
    return width


@word
def hall(c, sign="", storeys=1, roof="teal", timber="red"):
    """A hall on a terrace; it grows more bays in a wider box."""
    width = footing(c, 100 + 42 * (storeys - 1))
    terrace(c, width * 0.88, 9)
    floors = [(-10 - (i > 0) * 8 - i * 42, width * (1 - 0.17 * i)) for i in range(storeys)]
    for i, (y, span) in reversed(list(enumerate(floors))):
        tall, is_top = 34 if i else 42, i == storeys - 1
        storey(c, y, span * 0.74, tall, timber, door=i == 0)
        eaves(c, y - tall, span, 39 if is_top else 17, roof, 0.56 if is_top else 0.68)
    for side in (-1, 1):
        lamp(c, side * width * 0.42, -41, 19)
    signboard(c, -60, sign, 18)


@word
def shop(c, sign="", awning="red", roof="slate", wares="orange"):
    """A timber shop with a striped awning and a counter."""
    width = footing(c, 100)
    inner = width * 0.76
    storey(c, 0, inner, 58, "wood")
    c.rect(-inner / 2 + 4, -42, inner - 8, 42).fill(["#2a140c", "#7a4420"])
    for i in range(int(inner / 13) - 1):
        c.oval(-inner / 2 + 13 + i * 13, -19, 5.2, 5.8).solid(wares if i % 3 != 1 else "cream", 0.6, 1.4)
    c.rect(-inner / 2 + 1, -15, inner - 2, 15).solid("wood", 0.7, 0)
    c.rect(-inner / 2 - 1, -16, inner + 2, 3).solid("tan", 0.6, 0)
    stripes = int(inner / 11) | 1
    for i in range(stripes):
        a, b = (i / stripes - 0.5) * inner, ((i + 1) / stripes - 0.5) * inner
        c.path(f"M{a},-50 L{b},-50 {b * 1.12},-37 Q{(a + b) * 0.56},-30 {a * 1.12},-37 Z").solid("cream" if i % 2 else awning, 0.5, 0)
    eaves(c, -57, width, 34, roof, 0.66)
    signboard(c, -70, sign, 19)


@word
def pagoda(c, storeys=5, roof="teal", timber="red"):
    width = footing(c, 48 + 32 * storeys)
    terrace(c, width * 0.8, 9)
    for i in reversed(range(storeys)):
        y, span, is_top = -10 - 32 * i, width * (1 - 0.45 * i / storeys), i == storeys - 1
        if is_top:
            c.line((0, y - 44), (0, y - 66)).cord("gold", 1.5, rim=0.6)
            c.oval(0, y - 50, 4, 3).oval(0, y - 57, 2.8).solid("gold", 0.6, 0.8)
        storey(c, y, span * 0.58, 22, timber, door=i == 0)
        eaves(c, y - 22, span, 24 if is_top else 11, roof, 0.04 if is_top else 0.52)


@word
def wall(c, colour="stone"):
    """A length of city wall; copies join end to end."""
    merlon = c.h * 0.2
    masonry(c, 0, merlon * 0.75, c.w, c.h - merlon * 0.75, colour, c.h / 8, merlon)


@word
def gate(c, sign="", roof="teal", colour="stone", storeys=1):
    """A city gate under its tower."""
    width = footing(c, 112 + 26 * (storeys - 1))
    for i in reversed(range(storeys)):
        span, is_top = min(width * 0.86, 140) * (1 - 0.18 * i), i == storeys - 1
        storey(c, -50 - 30 * i, span * 0.72, 26 if i == 0 else 24, "red")
        eaves(c, -76 - 27 * i, span, 26 if is_top else 11, roof, 0.56 if is_top else 0.68)
    masonry(c, -width / 2, -50, width, 50, colour, 6, 8)
    c.rect(-width / 2, -50, width, 50).stroke(dark(colour, 0.7), 0.7)
    c.path("M-17,0 L-17,-18 C-17,-38 17,-38 17,-18 L17,0").cord(light(colour, 0.35), 4, dark(colour, 0.6), 0.6)
    c.path("M-15,0 L-15,-18 C-15,-35 15,-35 15,-18 L15,0 Z").solid("lacquer", 0.7, 2)
    c.path("M0,-30 L0,0").stroke("ink", 0.8)
    for x in (-10, -5, 5, 10):
        for y in (-21, -14, -7):
            c.oval(x, y, 1).fill("gold")
    signboard(c, -49, sign, 13)


@word
def city(c, flag="", colour="red", roof="teal"):
    """A walled town, for maps."""
    for x, y, w, h, painter in ((0.1, 0.06, 0.22, 0.62, pagoda), (0.56, 0.3, 0.38, 0.4, hall)):
        with c.box(c.w * x, c.h * y, c.w * w, c.h * h) as plot:
            painter(plot, roof=roof)
    with c.box(0, c.h * 0.2, c.w, c.h * 0.8) as front:
        gate(front, roof=roof)
    if flag:
        with c.box(c.w * 0.68, 0, c.w * 0.31, c.h * 0.58) as pole:
            banner(pole, flag, colour)


@word
def archway(c, sign="", roof="teal", timber="red"):
    """A ceremonial arch."""
    width = footing(c, 112)
    c.rect(-width * 0.42, -58, width * 0.84, 6).rect(-width * 0.2, -84, width * 0.4, 22).solid(timber, 0.6, 1)
    for share, tall in ((-0.4, 64), (0.4, 64), (-0.19, 86), (0.19, 86)):
        c.rect(width * share - 3, -tall, 6, tall).solid(timber, 0.6, 2)
        c.rect(width * share - 5, -11, 10, 11, 1.5).solid("stone", 0.6, 2)
    for side in (-1, 1):
        with c.at(side * width * 0.33):
            eaves(c, -64, width * 0.34, 13, roof)
    eaves(c, -86, width * 0.6, 18, roof)
    signboard(c, -80, sign, 16)


@word
def tent(c, colour="cream", trim="red"):
    c.stretched()
    c.oval(0, 45, 49, 5).fill(fade("black", 0.2))
    c.path("M0,-30 L0,-48 16,-43 0,-38").fill(trim, "brown", 1)
    c.path("M-40,4 L40,4 44,44 Q0,50 -44,44 Z").solid(colour, 1, 7)
    c.path("M0,8 Q4,32 15,47 L-15,47 Q-4,32 0,8 Z").fill("brown", trim, 2)
    c.path("M0,-32 Q16,-8 46,4 Q0,14 -46,4 Q-16,-8 0,-32 Z").solid(colour, 1, 7)
    c.path("M-45,5 Q0,15 45,5").cord(trim, 4, rim=0.7)


@word
def fence(c, colour="wood"):
    """A palisade."""
    count = max(2, round(c.w / (c.h * 0.26)))
    for i in range(count):
        x, w, top = i * c.w / count + 1, c.w / count - 2, c.h * c.rng.uniform(0.02, 0.12)
        c.poly((x, c.h - 1), (x, top + w), (x + w / 2, top), (x + w, top + w), (x + w, c.h - 1)).solid(light(colour, 0.15), 1, w / 3)
    c.rect(0, c.h * 0.55, c.w, c.h * 0.09).solid(colour, 1, 1)


@word
def lantern(c, letter="", colour="#e23a28"):
    c.centred(78, 100)
    lamp(c, 0, 0, 100, colour)
    if letter:
        with c.box(-20, -23, 40, 40) as face:
            ink(face, letter, "ink")


@word
def banner(c, letter="", colour="red", trim="gold"):
    """A flag on a pole. Loops, waving."""
    c.ctx.scale(c.w / 70, c.h / 100)

    def cloth(u, v):
        return 7 + u * 54, 12 + v * 44 + math.sin(u * 5 - c.t * TAU) * 4 * u + u * 3

    steps = [i / 12 for i in range(13)]
    for margin, paint in ((0.1, trim), (0, colour)):
        reach = [(u * (1 + margin), -margin * 0.6) for u in steps]
        fly = [(1 + margin * (1.4 if i % 2 else 0.5), v) for i, v in enumerate(steps)]
        back = [(u * (1 + margin), 1 + margin * (1.5 if i % 2 else 0.6)) for i, u in enumerate(reversed(steps))]
        c.poly(*(cloth(*point) for point in reach + fly + back))
        folds = [dark(paint, 0.14 + 0.14 * math.cos(u * 5 - c.t * TAU)) for u in steps]
        c.fill(linear(7, 0, 61, 0, folds), dark(paint, 0.6), 0.8)
    if letter:
        x, y = cloth(0.5, 0.5)
        with c.box(x - 20, y - 19, 40, 38) as field:
            text(field, letter, "cream")
    c.line((6, 8), (6, 98)).cord("wood", 2.6, rim=0.8)
    c.path("M6,0.5 L9,7 6,11 3,7 Z").fill(metal("gold"), "ink", 0.8)


@word
def wheel(c, colour="wood", sails=0):
    """A water wheel, or with `sails` the cross of a windmill."""
    c.centred()
    for i in range(sails or 12):
        with c.at(turn=i * 360 / (sails or 12)):
            c.rect(*((1, -47, 14, 35) if sails else (-5, -48, 10, 13))).solid("cream" if sails else light(colour, 0.2), 0.6, 1)
            c.line((0, 0), (0, -46)).cord(colour, 1.8, rim=0.5)
    if not sails:
        c.oval(0, 0, 38).oval(0, 0, 24).cord(colour, 2.6, rim=0.5)
    c.oval(0, 0, 6).solid("bronze", 0.6, 1.5)
