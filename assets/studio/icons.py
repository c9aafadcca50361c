"""Small things: emoji, medallions, marks, money and treasure."""

import functools

import cairo
from PIL import Image, ImageDraw, ImageFont

from . import word
from .canvas import linear, radial, to_surface
from .lettering import ink, text
from .palette import dark, fade, light, metal
from .panels import rim

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109
DIRECTIONS = {"right": 0, "down": 90, "left": 180, "up": 270}


@functools.cache
def emoji_image(symbol):
    image = Image.new("RGBA", (160, 140))
    ImageDraw.Draw(image).text((0, 0), symbol, font=ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE), embedded_color=True)
    if not image.getbbox():
        raise ValueError(f"no emoji '{symbol}'")
    return image.crop(image.getbbox())


def glint(c, x, y, size):
    c.spikes(x, y, size, size * 0.22, 4).fill("white")


@word
def emoji(c, symbol):
    image = emoji_image(symbol)
    c.centred(*image.size)
    c.ctx.set_source_surface(to_surface(image), -image.width / 2, -image.height / 2)
    c.ctx.get_source().set_filter(cairo.FILTER_BEST if min(c.w, c.h) < EMOJI_SIZE else cairo.FILTER_BILINEAR)
    c.ctx.paint()


@word
def medallion(c, symbol="", colour="red", label="", trim="gold"):
    """A round badge holding an emoji or a character, with an optional label across its foot."""
    side = min(c.w, c.h * (0.92 if label else 1))
    with c.box((c.w - side) / 2, 0 if label else (c.h - side) / 2, side, side) as face:
        face.oval(side / 2, side / 2, side * 0.45)
        face.fill(radial(side / 2, side * 0.38, side * 0.58, [light(colour, 0.45), colour, dark(colour, 0.55)]))
        face.oval(side / 2, side * 0.28, side * 0.29, side * 0.17).fill([fade("white", 0.3), fade("white", 0)])
        rim(face, trim)
        if symbol := str(symbol):
            written = symbol[0].isalnum() or symbol.isascii()
            margin = side * (0.15 if written else 0.2)
            with face.box(margin, margin, side - 2 * margin, side - 2 * margin) as middle:
                (text if written else emoji)(middle, symbol)
    if label:
        with c.box(0, c.h * 0.64, c.w, c.h * 0.36) as foot:
            text(foot, label, "yellow")


@word
def arrow(c, direction="right", colour="gold", head=0):
    """An arrow, or with `head=1` only its head."""
    c.stretched()
    c.ctx.save()
    with c.at(turn=DIRECTIONS[direction]):
        c.path("M-32,-43 L40,0 -32,43 -14,0 Z" if head else "M-44,-17 L0,-17 0,-42 45,0 0,42 0,17 -44,17 Z")
    c.ctx.restore()
    c.fill(metal(colour), "ink", 5)


@word
def tick(c, colour="green"):
    c.centred()
    c.path("M-42,2 L-27,-10 -11,12 Q10,-24 38,-42 L44,-34 Q12,-4 -8,40 Z").fill([light(colour, 0.5), colour], "ink", 5)


@word
def cross(c, colour="cream"):
    c.centred()
    c.path("M-30,-30 L30,30 M30,-30 L-30,30").cord([light(colour, 0.6), colour], 19, rim=6)


@word
def plus(c, colour="lime"):
    c.centred()
    c.path("M-32,0 L32,0 M0,-32 L0,32").cord([light(colour, 0.6), colour], 19, rim=6)


@word
def minus(c, colour="cream"):
    c.centred()
    c.path("M-32,0 L32,0").cord(colour, 19, rim=6)


@word
def star(c, colour="yellow"):
    c.centred()
    c.spikes(0, 4, 49, 24, 5).fill([light(colour, 0.7), colour, dark(colour, 0.25)], dark(colour, 0.75), 5)
    for i in range(5):
        with c.at(0, 4, 72 * i):
            c.poly((0, 0), (0, -44), (12.5, -18)).fill(fade(dark(colour, 0.6), 0.25))


@word
def ball(c, colour="red"):
    """A polished bead: a page dot, a pill, a pearl."""
    c.centred()
    c.oval(0, 0, 44).fill(radial(-12, -16, 66, [light(colour, 0.75), colour, dark(colour, 0.5)]), dark(colour, 0.7), 5)
    c.oval(-14, -21, 13, 8).fill(fade("white", 0.65))


@word
def coin(c, colour="silver", count=1):
    """One cash coin, or a heap of up to three."""
    c.centred()
    for x, y, scale in [(0, 0, 1)] if count == 1 else [(2, -19, 0.62), (-20, 13, 0.62), (19, 17, 0.66)][:count]:
        with c.at(x, y, scale=scale):
            c.ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
            c.oval(0, 0, 44).rect(-10, -10, 20, 20).fill(linear(-30, -40, 30, 40, metal(colour)), dark(colour, 0.75), 4.5)
            c.oval(0, 0, 35).rect(-15, -15, 30, 30).stroke(dark(colour, 0.4), 2.5)
            c.path("M-5,-25 L5,-25 M-5,25 L5,25 M-25,-5 L-25,5 M25,-5 L25,5").stroke(dark(colour, 0.5), 4)


@word
def ingot(c, colour="#ffc72e", count=1):
    """One boat-shaped ingot, or a heap of up to three."""
    c.centred()
    for x, y, scale in [(0, 0, 1)] if count == 1 else [(0, -17, 0.66), (-19, 15, 0.62), (19, 19, 0.62)][:count]:
        with c.at(x, y, scale=scale):
            c.path("M-46,-18 Q0,-22 46,-18 L0,18 Z").fill(dark(colour, 0.3), dark(colour, 0.75), 3.5)
            c.oval(0, -8, 22, 23).solid(light(colour, 0.15), 3.5, 6)
            c.path("M-46,-18 Q-26,4 0,4 Q26,4 46,-18 Q42,14 26,29 Q0,36 -26,29 Q-42,14 -46,-18 Z").solid(colour, 3.5, 6)
            c.path("M-34,2 Q-22,13 -4,13").stroke(fade("white", 0.7), 3.5)
            glint(c, -9, -19, 11)


@word
def soul(c, colour="blue"):
    """A wisp of spirit fire."""
    c.centred()
    c.oval(0, 8, 48, 42).fill(radial(0, 8, 44, [fade(colour, 0.8), fade(colour, 0)]))
    outline = "M0,42 C-36,42 -38,6 -22,-14 Q-21,-3 -14,-1 C-20,-24 -2,-36 12,-47 C6,-28 22,-22 22,-8 Q27,-12 28,-20 C42,6 34,42 0,42 Z"
    c.path(outline).fill([light(colour, 0.3), colour], dark(colour, 0.55), 3)
    with c.at(0, 14, scale=0.58):
        c.path(outline).fill([light(colour, 0.45), "white"])
    c.oval(-8, 21, 3, 5).oval(7, 21, 3, 5).fill(dark(colour, 0.5))


@word
def gem(c, colour="red"):
    c.centred()
    c.path("M-24,-32 L24,-32 44,-8 0,42 -44,-8 Z").fill([light(colour, 0.4), colour, dark(colour)], dark(colour, 0.75), 3.5)
    c.path("M-24,-32 L-16,-8 0,-32 16,-8 24,-32 Z M-16,-8 L0,40 -42,-8 Z").fill(fade("white", 0.3))
    c.path("M-43,-8 L43,-8 M-16,-8 L0,40 16,-8").stroke(fade("white", 0.55), 1.8)
    glint(c, -22, -24, 14)


@word
def token(c, letter="令", colour="red"):
    """A tablet of command."""
    c.centred()
    c.path("M0,-47 L29,-27 23,44 -23,44 -29,-27 Z").fill(metal("gold"), "ink", 3.5)
    c.path("M0,-38 L21,-23 17,37 -17,37 -21,-23 Z").solid(colour, 2, 4)
    with c.box(-22, -22, 44, 50) as face:
        text(face, letter, "gold")


@word
def chest(c, colour="red", opened=0):
    c.centred()
    if opened:
        c.path("M-38,-2 L-42,-34 Q0,-46 42,-34 L38,-2 Z").solid(dark(colour), 3, 4)
        c.oval(0, -6, 48, 40).fill(radial(0, -2, 44, ["white", fade("yellow", 0.8), fade("yellow", 0)]))
        for x, y in ((-22, -2), (20, -3), (-7, -7), (7, -4)):
            c.oval(x, y, 11, 9).solid("yellow", 2)
    else:
        c.path("M-42,0 Q-44,-32 -24,-32 L24,-32 Q44,-32 42,0 Z").solid(colour, 3, 4)
        c.path("M-25,-30 L-27,0 M25,-30 L27,0").cord("gold", 7, rim=1.5)
    c.path("M-42,0 L42,0 38,38 -38,38 Z").solid(colour, 3, 5)
    c.path("M-27,2 L-25,35 M27,2 L25,35 M-41,1 L41,1").cord("gold", 7, rim=1.5)
    c.oval(0, 7, 11).solid("gold", 2.5)
    c.path("M0,4 L0,12").stroke("ink", 4)


@word
def jar(c, letter="酒", colour="wood"):
    """A wine jar with a cloth lid and a paper label."""
    c.centred()
    c.path("M-17,-30 C-50,-18 -44,26 -22,45 L22,45 C44,26 50,-18 17,-30 Z").solid(colour, 2.5, 7)
    c.path("M-31,-8 Q-28,-18 -20,-21").stroke(fade("white", 0.45), 4)
    c.path("M-17,-34 Q-24,-47 0,-47 Q24,-47 17,-34 L27,-22 12,-25 0,-20 -12,-25 -27,-22 Z").solid("red", 2.5)
    c.path("M-17,-33 L17,-33").cord("gold", 2.5)
    c.poly((0, -14), (25, 11), (0, 36), (-25, 11)).fill("red", "gold", 1.5)
    with c.box(-14, -3, 28, 28) as label:
        ink(label, letter, "cream")


@word
def book(c, letter="兵", colour="blue"):
    """A thread-bound book."""
    c.centred()
    with c.at(turn=-10):
        c.rect(-27, -34, 60, 75, 3).solid("cream", 2.5)
        c.rect(-32, -40, 60, 75, 3).solid(colour, 2.5, 4)
        c.path("M-22,-39 L-22,34 M-31,-27 L-22,-27 M-31,-10 L-22,-10 M-31,7 L-22,7 M-31,24 L-22,24").stroke("cream", 2)
        c.rect(-7, -32, 27, 48).fill("paper", "brown", 1.5)
        with c.box(-6, -31, 25, 46) as label:
            ink(label, letter, "ink", vertical=1)


@word
def armour(c, colour="steel", trim="gold"):
    c.centred()
    c.path("M-21,14 L21,14 31,42 Q0,49 -31,42 Z").solid(dark(colour, 0.15), 2.5, 4)
    c.path("M-25,27 Q0,33 25,27 M-9,16 L-12,44 M9,16 L12,44").stroke(dark(colour, 0.6), 1.8)
    c.path("M-12,-39 Q0,-26 12,-39 L29,-33 22,16 -22,16 -29,-33 Z").solid(colour, 2.5, 5)
    for mirror in (False, True):
        with c.at(mirror=mirror):
            c.path("M27,-22 L45,-18 44,-3 28,-8 Z").solid(dark(colour, 0.1), 2.5)
            c.path("M19,-37 Q42,-42 47,-16 Q30,-14 21,-23 Z").solid(trim, 2.5, 3)
    c.oval(0, -10, 12).solid(trim, 2.5)
    c.oval(0, -10, 6).solid("red", 1.5)
    c.path("M-21,15 L21,15").cord("red", 6, rim=2)


@word
def cloak(c, colour="red", trim="gold"):
    c.centred()
    c.path("M-16,-32 L16,-32 Q32,-18 45,36 Q24,48 0,38 Q-24,48 -45,36 Q-32,-18 -16,-32 Z").solid(colour, 2.5, 6)
    c.path("M0,-24 Q6,12 17,41 L0,37 -17,41 Q-6,12 0,-24 Z").fill(dark(colour, 0.5), trim, 2.5)
    c.path("M-19,-8 L-29,36 M19,-8 L29,36").stroke(dark(colour, 0.4), 2)
    c.path("M-23,-43 Q0,-34 23,-43 Q25,-24 0,-19 Q-25,-24 -23,-43 Z").solid("cream", 2.5)
    c.oval(0, -21, 6).solid(trim, 2)


@word
def tally(c, colour="bronze"):
    """A tiger tally."""
    c.centred()
    c.path("M34,0 C50,-6 48,-32 34,-27").cord(colour, 6, dark(colour, 0.75), 2.5)
    c.path("M-46,-8 Q-45,-22 -32,-24 L-28,-33 -20,-24 Q-12,-20 -8,-12 Q14,-18 30,-12 Q44,-4 38,14 L42,29 22,29 23,22 16,13 "
           "-10,14 -16,29 -37,29 -33,21 -26,18 -28,6 -44,4 -36,-3 Z").solid(colour, 2.5, 4)
    c.path("M-4,-10 Q1,-3 -3,5 M7,-12 Q12,-4 8,5 M18,-12 Q23,-4 19,4 M28,-8 Q33,-1 29,6").stroke(dark(colour, 0.6), 3)
    c.oval(-34, -14, 3).fill("red", "ink")


@word
def wardrum(c, colour="red"):
    c.centred()
    c.path("M-26,20 L-34,45 M26,20 L34,45").cord("wood", 6, rim=2)
    c.path("M-36,-18 C-50,0 -44,24 -32,30 Q0,43 32,30 C44,24 50,0 36,-18 Z").solid(colour, 2.5, 7)
    c.oval(0, -19, 37, 15).solid("paper", 2.5, 3)
    for x in range(-30, 31, 12):
        c.oval(x, 4 - x * x / 130, 2.6).oval(x * 0.9, 29 - x * x / 160, 2.6).fill("gold", "ink", 0.8)
    c.path("M-32,-45 L-6,-22 M32,-45 L6,-22").cord("tan", 4, rim=1.5)


@word
def shard(c, colour="gold"):
    """The jigsaw piece that marks a fragment."""
    c.centred()
    c.path("M-38,-24 L-14,-24 C-26,-52 16,-52 4,-24 L26,-24 26,-2 C54,-14 54,28 26,16 L26,40 -38,40 -38,16 "
           "C-12,26 -12,-12 -38,-2 Z").solid(colour, 7, 8)
