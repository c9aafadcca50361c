"""What painters draw with: a box of `w` by `h` pixels, origin at its top left, and short forms of cairo's calls."""

import contextlib
import math
import random
import re

import cairo
import numpy as np
from PIL import Image

from .palette import dark, light, rgba

TAU = math.tau


def to_surface(image):
    data = bytearray(image.convert("RGBA").convert("RGBa").tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *image.size)


def to_image(surface):
    surface.flush()
    size = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def with_stops(gradient, stops):
    """`stops` are colours, evenly spread, or a dict from offset to colour."""
    if not isinstance(stops, dict):
        stops = {i / max(1, len(stops) - 1): colour for i, colour in enumerate(stops)}
    for offset, colour in stops.items():
        gradient.add_color_stop_rgba(offset, *rgba(colour))
    return gradient


def linear(x0, y0, x1, y1, stops):
    return with_stops(cairo.LinearGradient(x0, y0, x1, y1), stops)


def radial(x, y, radius, stops):
    return with_stops(cairo.RadialGradient(x, y, 0, x, y, max(radius, 0.01)), stops)


class Canvas:
    """`t` is the frame's phase in its animation, from 0 up to 1; `rng` gives the same numbers in every frame."""

    def __init__(self, ctx, w, h, t=0.0, seed=0):
        self.ctx, self.w, self.h, self.t = ctx, w, h, t
        self.rng = random.Random(seed)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    @contextlib.contextmanager
    def at(self, x=0, y=0, turn=0, scale=1, mirror=False):
        """Draws about another origin, turned clockwise by degrees."""
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(turn))
        scale = max(scale, 0.001)
        self.ctx.scale(-scale if mirror else scale, scale)
        yield
        self.ctx.restore()

    @contextlib.contextmanager
    def box(self, x, y, w, h):
        """Lends a part of the box to another painter."""
        with self.at(x, y):
            yield Canvas(self.ctx, w, h, self.t, self.rng.random())

    @contextlib.contextmanager
    def clipped(self):
        """Confines drawing to the current path."""
        with self.at():
            self.ctx.clip()
            yield

    def centred(self, w=100, h=100):
        """Fits a w by h grid in the box and puts the origin in its middle."""
        self.ctx.translate(self.w / 2, self.h / 2)
        scale = min(self.w / w, self.h / h)
        self.ctx.scale(scale, scale)

    def stretched(self, w=100, h=100):
        """Stretches a w by h grid over the box and puts the origin in its middle."""
        self.ctx.translate(self.w / 2, self.h / 2)
        self.ctx.scale(self.w / w, self.h / h)

    def rect(self, x, y, w, h, radius=0):
        radius = max(0, min(radius, w / 2, h / 2))
        self.ctx.new_sub_path()
        for i, (cx, cy) in enumerate(((x + w - radius, y + radius), (x + w - radius, y + h - radius),
                                      (x + radius, y + h - radius), (x + radius, y + radius))):
            self.ctx.arc(cx, cy, radius, (i - 1) * TAU / 4, i * TAU / 4)
        self.ctx.close_path()
        return self

    def inside(self, margin=0, radius=0):
        """The box itself, less a margin."""
        return self.rect(margin, margin, self.w - 2 * margin, self.h - 2 * margin, radius)

    def oval(self, x, y, rx, ry=None):
        with self.at(x, y):
            self.ctx.scale(max(rx, 0.01), max(rx if ry is None else ry, 0.01))
            self.ctx.new_sub_path()
            self.ctx.arc(0, 0, 1, 0, TAU)
            self.ctx.close_path()
        return self

    def line(self, *points):
        self.ctx.move_to(*points[0])
        for point in points[1:]:
            self.ctx.line_to(*point)
        return self

    def poly(self, *points):
        self.line(*points).ctx.close_path()
        return self

    def spikes(self, x, y, outer, inner, count, turn=0):
        """A star with its first point upward."""
        angles = (turn + i * TAU / (2 * count) for i in range(2 * count))
        return self.poly(*((x + math.sin(a) * (inner if i % 2 else outer), y - math.cos(a) * (inner if i % 2 else outer))
                           for i, a in enumerate(angles)))

    def path(self, text):
        """The absolute M, L, Q, C and Z commands of an SVG path."""
        for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", text):
            n = [float(number) for number in numbers.replace(",", " ").split()]
            if command == "M":
                self.ctx.move_to(*n)
            elif command == "L":
                for i in range(0, len(n), 2):
                    self.ctx.line_to(n[i], n[i + 1])
            elif command == "Q":
                x, y = self.ctx.get_current_point()
                self.ctx.curve_to((x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3,
                                  (n[2] + 2 * n[0]) / 3, (n[3] + 2 * n[1]) / 3, n[2], n[3])
            elif command == "C":
                self.ctx.curve_to(*n)
            else:
                self.ctx.close_path()
        return self

    def use(self, paint):
        """A paint is a colour, a cairo pattern, or a list of colours that run down the current path."""
        if isinstance(paint, (list, dict)):
            _, top, _, bottom = self.ctx.path_extents()
            paint = linear(0, top, 0, bottom + 0.01, paint)
        if isinstance(paint, cairo.Pattern):
            self.ctx.set_source(paint)
        else:
            self.ctx.set_source_rgba(*rgba(paint))

    def fill(self, paint, edge=None, width=1):
        self.use(paint)
        self.ctx.fill_preserve()
        if edge:
            self.stroke(edge, width)
        self.ctx.new_path()

    def stroke(self, paint, width=1):
        self.use(paint)
        self.ctx.set_line_width(width)
        self.ctx.stroke()

    def cord(self, paint, width, edge="ink", rim=1):
        """A stroke with a dark rim."""
        path = self.ctx.copy_path()
        self.stroke(edge, width + 2 * rim)
        self.ctx.append_path(path)
        self.stroke(paint, width)

    def solid(self, colour, width=1.1, shade=2.2):
        """Fills the path as a cartoon solid: lit from the upper left, with a shaded side and an ink line."""
        path = self.ctx.copy_path()
        with self.clipped():
            self.use(dark(colour, 0.24))
            self.ctx.paint()
            self.ctx.translate(-shade, -shade * 0.7)
            self.ctx.append_path(path)
            self.fill([light(colour, 0.24), colour])
        self.ctx.append_path(path)
        self.stroke(dark(colour, 0.75), width)

    def noise(self, cell_w, cell_h=None, octaves=4):
        """Cloudy values about 0.5, one for each pixel of the box."""
        w, h = max(1, int(self.w)), max(1, int(self.h))
        numbers = np.random.default_rng(self.rng.getrandbits(32))
        total = np.zeros((h, w), np.float32)
        for octave in range(octaves):
            cells = int(h * 2**octave / (cell_h or cell_w)) + 2, int(w * 2**octave / cell_w) + 2
            grid = Image.fromarray(numbers.random(cells, np.float32) - 0.5)
            total += np.asarray(grid.resize((w, h), Image.BICUBIC)) * 0.6**octave
        return total * 0.7 + 0.5

    def wash(self, colour, opacity):
        """Lays a colour on through an array of opacities."""
        mask = Image.fromarray((np.clip(opacity, 0, 1) * 255).astype(np.uint8))
        surface = to_surface(Image.merge("RGBA", [mask] * 4))
        self.use(colour)
        self.ctx.mask_surface(surface)
