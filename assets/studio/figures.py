"""The jointed figure that plays every lord, hero and townsman. It faces left and stands on the origin."""

import math
from dataclasses import dataclass

from . import word
from .canvas import TAU, radial
from .heads import back_hair, head
from .palette import dark, fade, light, mix
from .weapons import WEAPONS

NECK, HIP = -48, -20
HEAD = -69


@dataclass
class Look:
    female: int = 0
    skin: str = "skin"
    hair: str = "#33262b"
    style: str = "short"
    eyes: str = "wood"
    face: str = "calm"
    beard: str = "none"
    hat: str = "knot"
    cap: str = ""
    plume: str = "red"
    robe: str = "blue"
    trim: str = "gold"
    armour: str = ""
    cape: str = ""
    gown: int = 0
    girth: float = 1.0
    weapon: str = "none"

    def __post_init__(self):
        self.cap = self.cap or self.armour or self.robe


@dataclass
class Pose:
    """Angles are degrees; limbs count from hanging straight down, positive toward the front."""
    shift: float = 0
    lift: float = 0
    lean: float = 0
    breath: float = 0
    stride: float = 0
    arm: float = 52
    free_arm: float = -18
    grip: float = -14
    sway: float = 0
    mood: str = ""
    trail: bool = False


SWING = (Pose(3, 0, 5, 0, 6, 105, -30, 12), Pose(6, 2, 10, 0, 10, 150, -45, 48, -2),
         Pose(-2, 6, -4, 0, 24, 125, -55, -25, 4, "shout"), Pose(-5, 0, -13, 1, 30, 80, -65, -62, 8, "shout", True),
         Pose(-5, 0, -15, 2, 28, 45, -55, -76, 5, "shout"), Pose(-2, 0, -5, 1, 12, 50, -30, -40, 2))
SHOOT = (Pose(0, 0, 0, 0, 8, 75, 20, -4), Pose(2, 0, 4, 0, 16, 92, 70, -4), Pose(4, 0, 8, 0, 20, 96, 40, -6, -2),
         Pose(-3, 0, -6, 0, 22, 92, -70, 4, 6, "shout"), Pose(-2, 0, -3, 1, 18, 86, -55, 0, 3, "shout"), Pose(stride=8, arm=65))
FLINCH = (Pose(6, 2, 12, 0, 14, 85, -60, -20, -5, "hurt"), Pose(11, 3, 19, 0, 22, 100, -80, -25, -7, "hurt"),
          Pose(5, 0, 7, 1, 8, 65, -40, -18, -2, "hurt"))


def pose_at(name, t, look):
    wave = math.sin(t * TAU)
    if name == "rest":
        return Pose(breath=1 - math.cos(t * TAU), arm=52 + wave * 3, free_arm=-18 - wave * 3, grip=-14 + wave * 1.5, sway=wave * 2)
    if name == "run":
        return Pose(0, abs(wave) * 3.5, -8, 0, wave * 42, 55 - wave * 16, -15 + wave * 48, -22, 6 + math.cos(2 * t * TAU) * 2.5)
    frames = {"attack": SHOOT if look.weapon == "bow" else SWING, "hurt": FLINCH}[name]
    return frames[int(t * len(frames) + 0.01)]


def leg(c, look, x, angle):
    with c.at(x, HIP, angle):
        c.path("M-5.5,-3 L5.5,-3 Q7,6 4,11 L-4,11 Q-7,6 -5.5,-3 Z").solid(dark(look.robe, 0.45))
        c.path("M-4.4,9 L4.4,9 4.8,20 -8,20 Q-10,16 -4.4,15 Z").solid(dark(look.armour or "slate", 0.4), shade=1.4)
        c.path("M-4.4,9.6 L4.4,9.6").cord(look.trim, 1.3, rim=0.5)


def arm(c, look, x, angle, grip=None):
    """The arm that is given a `grip` angle holds the weapon."""
    with c.at(x, NECK + 5, angle):
        if look.gown:
            c.path("M-4,-2 Q0,-5 4,-2 Q9,8 10,18 Q2,17 -6,15.5 Z").solid(look.robe)
            c.path("M-5.4,14.8 Q2,16 9.4,17").cord(look.trim, 2, rim=0.6)
        else:
            c.rect(-4.6, -3, 9.2, 17, 4.4).solid(look.robe)
            c.rect(-4.2, 9.5, 8.4, 6, 1.5).solid(look.armour or look.trim, 0.9, 1)
        if grip is not None and look.weapon != "none":
            with c.at(0, 19, grip - angle):
                WEAPONS[look.weapon][0](c, look.cape or look.robe)
        c.oval(0, 19, 4).fill(look.skin, dark(look.skin, 0.65), 1)
    if look.armour:
        with c.at(x, NECK + 4, angle * 0.4):
            c.path("M-6.5,3 L6.5,3 7,9 Q0,11.5 -7,9 Z").solid(dark(look.armour, 0.12), 0.9, 1)
            c.path("M-7.5,5 C-8,-7 8,-7 7.5,5 Q0,7.5 -7.5,5 Z").solid(look.armour, 1, 1.6)
            c.path("M-7,5 Q0,7.5 7,5").cord(look.trim, 1.3, rim=0.5)


def torso(c, look, pose):
    hem, flare = (-2.5, 18 + abs(pose.stride) / 9) if look.gown else (-12, 16)
    back = flare + pose.sway * 0.4
    c.path(f"M-11,-29 L11,-29 Q15,-20 {back},{hem} Q0,{hem + 4} {-flare},{hem} Q-14,-20 -11,-29 Z").solid(look.robe, shade=3.5)
    c.path(f"M{back - 0.8},{hem - 0.8} Q0,{hem + 3} {0.8 - flare},{hem - 0.8}").stroke(look.trim, 1.8)
    c.path(f"M-10,{NECK} Q0,{NECK - 3} 10,{NECK} Q14,-38 11.5,-27 L-11.5,-27 Q-14,-38 -10,{NECK} Z").solid(look.armour or look.robe, shade=3)
    if look.armour:
        for side in (-1, 1):
            c.path(f"M{side * 2 - 1},-28 L{side * 12},-28 {side * 16},-16 Q{side * 10},-13 {side * 4 - 1},-14.5 Z").solid(look.armour, 0.9, 1.4)
            c.path(f"M{side * 3},-23.5 L{side * 13},-24 M{side * 4},-19 L{side * 14},-20").stroke(dark(look.armour, 0.45), 0.7)
        c.path("M-11,-33 Q0,-30 11,-33 M-11,-42 Q-6,-36 -2,-40 Q4,-35 11,-42").stroke(dark(look.armour, 0.45), 0.8)
        c.oval(-2, -37.5, 4.4).solid(look.trim, 0.8, 1)
        c.path(f"M-11,{NECK} Q-2,{NECK + 9} 11,{NECK} Z").solid(look.cape or look.robe, 0.9, 1)
    else:
        c.path(f"M-7,{NECK} L-2,-39 6,{NECK} Z").fill("white")
        c.path(f"M-8,{NECK} L-2,-39 M7,{NECK} Q1,-38 -8,-31").cord(look.trim, 2.2, dark(look.robe, 0.6), 0.5)
    c.path(f"M-6,-27 L2,-27 3,{hem - 3} -2.5,{hem - 0.5} -8,{hem - 3} Z").solid(light(look.robe, 0.45) if look.gown else look.robe, 0.8, 1)
    c.rect(-12.3, -31, 24.6, 5, 2).solid(dark(mix(look.robe, "red", 0.5), 0.3), 0.9, 0.8)
    c.oval(-2, -28.5, 3.4, 3).solid("gold" if look.armour else "jade", 0.8, 0.8)


def body(c, look, pose):
    shoulder = 11.5 * look.girth

    def upper():
        return c.at(0, HIP + pose.breath * 0.7, pose.lean)

    with c.at(pose.shift, -pose.lift):
        with upper(), c.at(0, -HIP):
            if look.cape:
                s = pose.sway
                c.path(f"M-10,{NECK} L12,{NECK} Q{24 + s},-34 {29 + s * 2},{-8 - s} Q{18 + s},{-9 - s / 2} 10,-4 L-15,-7 Z").solid(look.cape, shade=4)
            with c.at(0, HEAD):
                back_hair(c, look, pose.sway)
        leg(c, look, -6, 4 + pose.stride)
        leg(c, look, 6.5, -5 - pose.stride)
        with upper(), c.at(0, -HIP):
            if pose.trail and look.weapon != "none":
                c.path("M-14,-104 C-52,-102 -78,-76 -74,-44 C-66,-72 -48,-92 -14,-104 Z").fill([fade("white", 0), fade("white", 0.85)])
            arm(c, look, -shoulder, pose.arm, pose.grip)
            with c.at():
                c.ctx.scale(look.girth, 1)
                torso(c, look, pose)
            arm(c, look, shoulder, pose.free_arm)
            with c.at(0, HEAD + pose.breath * 0.4):
                head(c, look, pose.mood, pose.sway)


# For each view: the units that fill the box's height, and the point of the figure at the middle of its bottom edge.
VIEWS = {"body": (130, 0, 9), "bust": (98, -6, -23), "head": (70, 0, -39)}


@word
def figure(c, pose="rest", view="body", **traits):
    """A person. `pose` is rest, run, attack or hurt; `view` is body, bust or head; the rest are the fields of Look."""
    look = Look(**traits)
    if view == "head":
        look.weapon = "none"
    height, x, y = VIEWS[view]
    scale = c.h / height if view == "head" else min(c.h / height, c.w / 100)
    with c.inside().clipped(), c.at(c.w / 2, c.h, scale=scale), c.at(-x, -y):
        if view == "body":
            with c.at():
                c.ctx.scale(1, 0.25)
                c.oval(0, 0, 30).fill(radial(0, 0, 30, {0.5: fade("black", 0.32), 1: fade("black", 0)}))
        body(c, look, pose_at(pose, c.t, look))
