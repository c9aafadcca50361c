"""A figure's head, turned three quarters to the left and drawn about its centre. It is some 48 units wide."""

from .palette import dark, fade, light, mix

FAR_EYE, NEAR_EYE, EYE_LEVEL = -13.5, 4.5, 5


def back_hair(c, look, sway):
    if look.style == "long":
        c.path(f"M-22,-10 C-29,8 -25,24 -20,33 L{18 + sway},39 Q{33 + sway},36 {29 + sway},22 C27,10 31,-8 20,-18 Z").solid(look.hair)
    elif look.style == "tail":
        c.path(f"M12,-24 C26,-42 44,-26 {39 + sway},-4 Q{36 + sway},12 {44 + sway},24 C{26 + sway},20 28,0 24,-14 Z").solid(look.hair)
    elif look.style == "wild":
        c.spikes(3, -3, 34, 24, 11, 0.2).solid(look.hair)


def eye(c, look, x, width, shut):
    with c.at(x, EYE_LEVEL, mirror=x == FAR_EYE):
        if shut:
            c.path(f"M{width},-3 L{-width},0.5 {width},3" if shut == "wince" else f"M{-width},1.5 Q0,-4 {width},1.5").stroke("ink", 1.5)
            return
        inner, outer, low = {"calm": (-3, -3.6, 4.4), "fierce": (-0.6, -4.6, 3.8), "sly": (-0.6, -2.2, 2.6),
                             "bright": (-3.6, -3.8, 5.8)}[look.face]
        lid = f"M{-width},{inner + 1.6} Q{-width * 0.2},{min(inner, outer) - 1.8} {width + 0.6},{outer + 1.4}"
        with c.path(f"{lid} Q{width + 0.6},{low} 0,{low} Q{-width},{low} {-width},{inner + 1.6} Z").clipped():
            c.rect(-8, -8, 16, 16).fill("white")
            gaze = 0.7 if x == FAR_EYE else -0.9
            c.oval(gaze, 0.7, width * 0.74, 5).fill(["ink", dark(look.eyes, 0.3), light(look.eyes, 0.3)])
            c.oval(gaze, 0.2, width * 0.34, 2.4).fill("ink")
            c.oval(gaze * 2.2, -0.9 if look.face in ("calm", "bright") else 0.3, 1.25).fill("white")
        c.path(lid).stroke("ink", 1.7)
        if look.female:
            c.path(f"M{width},{outer + 1.4} L{width + 2.4},{outer - 0.4}").stroke("ink", 1.2)


def face(c, look, mood):
    c.path("M-22,-8 C-24,6 -20,20 -6,22.5 C8,24 21,15 22,-2 C22,-28 -22,-28 -22,-8 Z").fill(
        [look.skin, look.skin, mix(look.skin, "orange", 0.14)], dark(mix(look.skin, "red", 0.3), 0.6), 1.1)
    c.oval(-16, 13, 3.4, 2).oval(9, 13.5, 4.6, 2.3).fill(fade("#ff6a6a", 0.4 if look.female else 0.16))
    shut = "wince" if mood == "hurt" else look.face == "merry"
    for x, width in ((FAR_EYE, 3.9), (NEAR_EYE, 5)):
        eye(c, look, x, width, shut)
        with c.at(x, -2.6, mirror=x == FAR_EYE):
            slant = 2.2 if look.face in ("fierce", "sly") or mood == "shout" else -0.2
            c.path(f"M{-width},{slant - 0.4} Q0,{-1.8} {width + 1},{-slant * 0.9}")
            c.stroke(dark(look.hair, 0.25), 0.9 if look.female else 2.5 if look.face == "fierce" else 1.6)
    c.path("M-6,10 L-7,11.8 -5.6,12.2").stroke(dark(mix(look.skin, "red", 0.3), 0.3), 0.8)


def mouth(c, look, mood):
    if mood or look.face == "merry":
        c.path("M-8.5,15.4 Q-5,14.6 -1,15.4 Q-1.5,20.4 -5,20.2 Q-8,20 -8.5,15.4 Z").fill(["lacquer", "#e8706a"], "ink", 0.7)
    else:
        curve = 15 if look.face == "fierce" else 18.4
        c.path(f"M-8,16.4 Q-5,{curve} -1.6,16.2").stroke("#d0454f" if look.female else "#7a3226", 1.2)


BEARDS = {
    "none": "",
    "moustache": "M-5.5,13 Q-11,12 -15,18 Q-9,16.5 -5.5,14.6 Q0,16.5 6,18 Q1,12 -5.5,13 Z",
    "goatee": "M-5.5,13.2 Q-10,12.6 -13,18 Q-9,15.5 -5.5,14.6 Q-1,15.5 4,18 Q0,12.6 -5.5,13.2 Z M-9,20 Q-5,21.5 -1,20 Q-1,27 -6,33 Q-10,27 -9,20 Z",
    "long": "M-5.5,13 Q-12,12 -16,21 Q-10,16 -5.5,14.6 Q0,16 7,21 Q2,12 -5.5,13 Z M-15,19 Q-5,23 8,19 C9,30 1,40 -7,49 C-9,39 -16,31 -15,19 Z",
    "bushy": "M-22,6 Q-17,17 -11,13.5 Q-5,11 1,13.5 Q12,18 19,3 L25,13 20,15 22,23 14,23 13,31 5,28 -1,35 -7,29 -15,32 -16,24 -24,23 -21,16 -26,13 Z",
}


def front_hair(c, look):
    if look.style != "bald":
        fringe = ("L17,13 Q16,0 12,-8 Q8,-4 2,-3.5 L2,-9 Q-2,-4 -8,-3.5 L-9,-10 Q-13,-4 -19,-2 L-20,15" if look.female else
                  "L17,7 Q15,-2 14,-8 L9,-5 7,-12 Q2,-6 -4,-4.5 L-4,-13 Q-10,-7 -16,-5.5 L-16,-10 Q-20,-5 -21.5,4")
        c.path(f"M-24.5,0 C-30,-34 28,-38 26,-2 Q26,8 21,13 {fringe} Z").solid(look.hair)
        c.path("M-17,-16 Q-10,-22 -1,-22 M4,-21.5 L8,-20.5").stroke(fade(light(look.hair, 0.6), 0.55), 1.8)
    if not look.female:
        c.oval(20.5, 7, 3.4, 4.6).fill(look.skin, dark(look.skin, 0.6), 0.9)


def jewel(c, x, y, colour, size=3):
    c.oval(x, y, size + 1.3).solid("gold", 0.7, 0.7)
    c.oval(x, y, size - 0.3).solid(colour, 0.5, 0.8)


def knot(c, look, _sway):
    c.oval(2, -31, 8, 7.5).solid(look.hair)
    c.path("M-11,-28 L15,-30").cord("gold", 1.5, rim=0.7)
    c.path("M-5,-24 L-4,-31 Q2,-33 8,-31 L9,-24 Q2,-26 -5,-24 Z").solid(look.cap, 0.9, 1)


def headband(c, look, sway):
    c.path(f"M23,-9 Q33,-13 {41 + sway},-6 L{35 + sway},-4 {40 + sway},6 Q29,3 23,-7 Z").solid(look.cap, 1, 1)
    c.path("M-25,-13 Q-3,-21 25,-13 L26,-6 Q-3,-14 -25,-6 Z").solid(look.cap, 1, 1)
    jewel(c, -6, -13.5, "jade", 2.2)


def turban(c, look, sway):
    c.path(f"M20,-12 Q34,-4 {33 + sway},20 L{27 + sway},15 {23 + sway},22 Q25,4 18,-4 Z").solid(look.cap)
    c.oval(4, -30, 9, 7).solid(look.cap)
    c.path("M-25,-5 C-31,-36 30,-38 27,-2 Q0,-15 -25,-5 Z").solid(look.cap)
    c.path("M-24,-11 Q0,-21 26,-9 M-2,-27 Q10,-23 18,-14").stroke(dark(look.cap, 0.45), 0.9)
    jewel(c, -7, -14, "red", 2.3)


def helmet(c, look, sway):
    c.path(f"M0,-35 C-2,-52 20,-52 {31 + sway},-34 Q22,-40 {22 + sway},-31 Q14,-40 4,-33 Z").solid(look.plume, 1, 1.6)
    c.path("M-2,-29 L1,-41 5,-29 Z").solid("gold", 0.9, 0.8)
    c.path("M17,-8 L27,-8 Q29,8 34,16 Q24,20 17,12 Z").solid(look.cap)
    c.path("M-25.5,-5 C-29,-39 29,-40 27.5,-3 Q0,-14 -25.5,-5 Z").solid(look.cap, shade=4)
    c.path("M-17,-19 Q-13,-26 -5,-27").stroke(fade("white", 0.6), 1.8)
    c.path("M-25,-6 Q-14,-11 -6,-7.5 Q8,-13 27,-4").cord("gold", 2.8, rim=0.8)
    c.path("M-6,-8 L-17,-21 -9,-18 -6,-27 -2,-18 7,-21 Z").solid("gold", 0.9, 1)
    jewel(c, -5.7, -14.5, look.plume, 2.2)


def horns(c, look, sway):
    c.path("M-20,-18 C-35,-22 -36,-36 -29,-45 Q-27,-30 -14,-26 Z M20,-16 C38,-20 39,-36 31,-45 Q29,-29 14,-26 Z").solid("cream")
    helmet(c, look, sway)


def coronet(c, look, _sway):
    c.path("M-13,-22 L-16,-35 -7,-30 -1,-41 5,-30 14,-35 12,-22 Q0,-26 -13,-22 Z").solid("gold", 1, 1.4)
    jewel(c, -1, -28.5, look.cap, 2.3)


def feathers(c, look, sway):
    for plume in (f"M-3,-32 C-8,-56 22,-54 {38 + sway},-30", f"M3,-32 C8,-52 40,-48 {49 + sway},-8"):
        c.path(plume).cord(look.plume, 2.6, rim=0.8)
        c.ctx.set_dash([0.4, 4.5])
        c.path(plume).stroke("cream", 2)
        c.ctx.set_dash([])
    coronet(c, look, sway)


def crown(c, look, sway):
    c.path("M-13,-21 L-11,-36 12,-36 14,-21 Q0,-26 -13,-21 Z").solid(look.cap)
    c.path("M-20,-26 L22,-27").cord("gold", 1.8, rim=0.7)
    c.path("M-27,-35 L-21,-41 27,-43 24,-37 Z").fill("ink", "gold", 1.2)
    for x in (-26, -22, -18, 19, 23):
        for i in range(4):
            c.oval(x + sway * i * 0.1, -33 + i * 3.4 - (x > 0), 1.4).fill("jade" if i % 2 else "gold", "ink", 0.4)
    jewel(c, -2, -29.5, "red", 2.3)


def scholar(c, look, sway):
    c.path(f"M20,-16 Q33,-2 {33 + sway},26 M22,-16 Q38,-8 {41 + sway},16").cord(light(look.cap, 0.2), 2.2, rim=0.7)
    c.path("M-22,-13 L-20,-34 Q-14,-45 0,-44 Q19,-45 22,-31 L24,-11 Q0,-21 -22,-13 Z").solid(look.cap, shade=3)
    c.path("M-13,-18 Q-14,-34 -9,-42 M-4,-19 L-2,-43 M6,-19 Q8,-34 6,-43 M15,-17 Q17,-30 14,-40").stroke(light(look.cap, 0.4), 0.9)
    c.path("M-22,-13 Q0,-21 24,-11").cord(look.trim, 2.6, rim=0.7)
    jewel(c, -5, -17, "jade", 2.2)


def official(c, look, _sway):
    c.oval(-32, -19, 10, 3.8).oval(35, -19, 12, 4.2).solid(look.cap, 1, 1)
    c.rect(-10, -42, 28, 24, 10).solid(look.cap)
    c.path("M-25,-7 C-28,-36 28,-36 26,-5 Q0,-15 -25,-7 Z").solid(look.cap)
    c.path("M-24,-8 Q0,-16 25,-6").stroke("gold", 1.4)
    jewel(c, -6, -17, "jade", 2.6)


def straw(c, _look, _sway):
    c.path("M-39,-8 Q-14,-24 0,-39 Q16,-24 41,-7 Q0,-16 -39,-8 Z").solid("tan", shade=3)
    c.path("M0,-38 L-22,-11 M0,-38 L-7,-13 M0,-38 L9,-13 M0,-38 L25,-11").stroke(dark("tan", 0.35), 0.7)


def skullcap(c, look, _sway):
    c.path("M-24,-10 C-25,-38 26,-38 25.5,-8 Q0,-17 -24,-10 Z").solid(look.cap)
    c.path("M-24,-11 Q0,-18 25,-9").cord(look.trim, 3.6, rim=0.8)
    c.oval(0, -32, 3.4).solid("red", 0.8, 1)


def blossom(c, x, y, colour):
    for i in range(5):
        with c.at(x, y, i * 72):
            c.oval(0, -3.3, 2.6, 3).fill(light(colour, 0.3), dark(colour, 0.5), 0.6)
    c.oval(x, y, 1.7).fill("yellow")


def buns(c, look, sway):
    c.oval(-18, -25, 9).oval(20, -25, 10).solid(look.hair)
    c.path(f"M24,-17 Q32,-8 {30 + sway},6").cord(look.cap, 1.8, rim=0.6)
    blossom(c, -16, -19, look.cap)
    blossom(c, 18, -18, look.cap)


def hairpin(c, look, sway):
    c.path("M-10,-24 C-22,-44 -2,-48 2,-34 C8,-50 28,-42 14,-23 Z").solid(look.hair)
    c.path("M-18,-31 L28,-26").cord("gold", 1.4, rim=0.6)
    for i in range(4):
        c.oval(28 + sway * i * 0.15, -23 + i * 3.6, 1.5).fill("white" if i < 3 else "red", "ink", 0.4)
    c.path("M-9,-23 L-7,-29 -3,-26 1,-32 4,-26 9,-29 10,-22 Q0,-26 -9,-23 Z").solid("gold", 0.7, 0.8)
    blossom(c, 18, -17, look.cap)


HATS = {draw.__name__: draw for draw in (knot, headband, turban, helmet, horns, coronet, feathers, crown, scholar,
                                         official, straw, skullcap, buns, hairpin)}


def head(c, look, mood, sway):
    """`mood` is "", "shout" or "hurt"; `sway` is how far loose things trail behind."""
    face(c, look, mood)
    front_hair(c, look)
    if BEARDS[look.beard]:
        c.path(BEARDS[look.beard]).solid(look.hair, 0.8, 1.2)
    mouth(c, look, mood)
    if look.hat != "none":
        HATS[look.hat](c, look, sway)
