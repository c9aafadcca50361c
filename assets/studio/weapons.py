"""What figures hold. Each is drawn upright about its grip, in the units of a figure (which is about 100 tall)."""

from . import word
from .palette import dark, fade, light

BLADE = "#dfe8ee"


def shaft(c, top, colour="lacquer"):
    c.line((0, 28), (0, top)).cord(colour, 2.6, rim=0.9)
    c.oval(0, 28, 2.2).solid("gold", 0.8, 0.6)


def tassel(c, y, colour):
    c.path(f"M0,{y} Q-8,{y + 4} -6,{y + 13} L-2,{y + 9} 1,{y + 14} 3,{y + 9} 7,{y + 12} Q8,{y + 3} 0,{y} Z").solid(colour, 0.8, 1)
    c.oval(0, y, 3, 2.2).solid("gold", 0.8, 0.6)


def hilt(c, accent):
    c.line((0, 9), (0, -5)).cord(dark(accent, 0.2), 3, rim=0.9)
    c.oval(0, 10, 2.8).solid("gold", 0.8, 0.6)
    c.path("M-9,-9 Q0,-5 9,-9 L6,-3.5 -6,-3.5 Z").solid("gold", 0.9, 0.8)
    c.oval(0, -5.5, 2).solid(accent, 0.6, 0.5)


def sword(c, accent):
    c.path("M-3.8,-6 L-3.8,-46 0,-55 3.8,-46 3.8,-6 Z").solid(BLADE, 1, 3.4)
    hilt(c, accent)


def sabre(c, accent):
    c.path("M-3.5,-6 C-6,-24 -13,-40 2,-55 L7,-42 Q2,-26 3.5,-6 Z").solid(BLADE, 1, 3)
    hilt(c, accent)


def spear(c, accent):
    shaft(c, -54)
    c.path("M0,-79 Q2,-68 5.5,-62 L0,-53 -5.5,-62 Q-2,-68 0,-79 Z").solid(BLADE, 1, 3)
    tassel(c, -53, accent)


def glaive(c, accent):
    shaft(c, -44, dark(accent, 0.3))
    c.path("M-3,-42 C-15,-52 -14,-70 4,-82 Q1,-70 4,-63 L8,-62 4,-56 3,-42 Z").solid(BLADE, 1, 3)
    c.path("M-1,-47 Q-6,-56 -2,-66").stroke(accent, 1.8)
    tassel(c, -41, "red")


def halberd(c, accent):
    shaft(c, -60)
    c.path("M0,-82 L4,-68 0,-60 -4,-68 Z").solid(BLADE, 1, 2)
    for mirror in (False, True):
        with c.at(mirror=mirror):
            c.path("M0,-59 L9,-59 M0,-52 L9,-52").cord("gold", 1.5, rim=0.7)
            c.path("M16,-70 Q0,-56 16,-42 Q9,-56 16,-70 Z").solid(BLADE, 1, 1)
    tassel(c, -46, accent)


def axe(c, accent):
    shaft(c, -52, "wood")
    c.path("M4,-46 L-5,-46 Q-12,-49 -16,-57 Q-28,-40 -16,-23 Q-12,-32 -5,-35 L4,-35 10,-40 Z").solid(BLADE, 1, 3)
    c.oval(-2, -40.5, 3).solid(accent, 0.8, 0.6)


def hammer(c, accent):
    c.line((0, 10), (0, -28)).cord(dark(accent), 3, rim=0.9)
    c.spikes(0, -36, 16, 10, 8).solid("silver", 0.9, 1)
    c.oval(0, -36, 11.5).solid("gold", 1, 3)
    c.oval(0, -36, 5, 11.5).stroke(dark("gold", 0.5), 0.9)


def bow(c, accent):
    c.line((10, -31), (10, 31)).stroke("cream", 0.8)
    c.path("M8,-37 Q13,-30 5,-24 C-6,-16 -3,-6 0,0 C-3,6 -6,16 5,24 Q13,30 8,37").cord(accent, 3, rim=0.9)
    c.line((-0.6, -4), (-0.6, 4)).cord("gold", 3.6, rim=0.8)


def fan(c, accent):
    for angle in (-40, 40, -21, 21, 0):
        with c.at(0, -6, angle, 1 - abs(angle) / 190):
            c.path("M0,0 C-9,-14 -7,-27 0,-33 C7,-27 9,-14 0,0 Z").solid("white", 0.8, 1.5)
            c.line((0, -4), (0, -26)).stroke(fade("steel", 0.6), 0.6)
    c.line((0, 7), (0, -6)).cord("wood", 2.6, rim=0.8)
    c.oval(0, -8, 4.5).solid("gold", 0.8, 1)
    c.oval(0, -8, 2).fill(accent)


def silkfan(c, accent):
    c.line((0, 7), (0, -10)).cord("wood", 2, rim=0.8)
    c.oval(0, -21, 13).fill(["white", light(accent, 0.55)], "bronze", 1.6)
    for i in range(5):
        with c.at(0, -21, i * 72):
            c.oval(0, -4, 2.8, 3.4).fill(accent)
    c.oval(0, -21, 1.8).fill("yellow")


def staff(c, accent):
    shaft(c, -52, "wood")
    c.path("M0,-51 C-15,-54 -13,-73 -3,-74 M0,-51 C15,-54 13,-73 3,-74").cord("gold", 2.4, rim=0.8)
    c.oval(0, -63, 6).solid(light(accent, 0.25), 0.9, 2)
    c.oval(-2, -65, 1.6).fill("white")


def slips(c, accent):
    for i in range(5):
        c.rect(-11 + i * 4.4, -23, 4.4, 27, 1.2).solid("tan", 0.7, 0.8)
    c.path("M-11,-17 L11,-17 M-11,-2 L11,-2").stroke(accent, 1.1)


def gourd(c, accent):
    c.rect(-2, -27, 4, 6, 1).solid("wood", 0.8, 0.6)
    c.path("M0,-23 C-9,-23 -9,-13 -4,-10 C-16,-5 -13,11 0,11 C13,11 16,-5 4,-10 C9,-13 9,-23 0,-23 Z").solid("orange", 1, 2.5)
    c.path("M-4,-10 L4,-10 Q10,-8 11,-1").cord(accent, 1.5, rim=0.6)


def hoe(c, _accent):
    c.line((0, 28), (0, -50)).cord("tan", 2.6, rim=0.9)
    c.path("M3,-51 L-10,-51 -19,-42 -12,-38 -7,-46 3,-46 Z").solid("steel", 1, 1)


# Each with its reach above and below the grip.
WEAPONS = {draw.__name__: (draw, above, below) for draw, above, below in (
    (sword, 55, 13), (sabre, 55, 13), (spear, 79, 30), (glaive, 82, 30), (halberd, 82, 30), (axe, 57, 30),
    (hammer, 52, 12), (bow, 38, 38), (fan, 40, 9), (silkfan, 35, 9), (staff, 76, 30), (slips, 26, 7),
    (gourd, 28, 12), (hoe, 52, 30))}


@word
def weapon(c, kind="sword", colour="red", tilt=45):
    """A weapon on its own, lying across the box; a long one shows its business end."""
    draw, above, below = WEAPONS[kind]
    length = min(above + below, 78) if tilt else above + below
    span = length * (0.9 if tilt and above > 50 else 1.08)
    c.inside().ctx.clip()
    c.centred(span if tilt else 40, span)
    with c.at(turn=tilt), c.at(0, above - length / 2):
        draw(c, colour)
