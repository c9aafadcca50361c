"""Draws a recipe's layers in order, with the options that every layer takes."""

import math

import cairo
from PIL import Image, ImageChops, ImageFilter

from . import lookup
from .canvas import Canvas, to_image, to_surface
from .palette import rgba

PLACING = ("at", "pad", "move", "rotate", "scale", "flip", "clip", "seed", "phase")
BLENDS = {"over": cairo.OPERATOR_OVER, "add": cairo.OPERATOR_ADD, "inside": cairo.OPERATOR_ATOP,
          "under": cairo.OPERATOR_DEST_OVER, "erase": cairo.OPERATOR_DEST_OUT, "mask": cairo.OPERATOR_DEST_IN}


def pair(value):
    return value if isinstance(value, tuple) else (value, value)


def flat(image, colour):
    return Image.new("RGBA", image.size, tuple(round(255 * part) for part in rgba(colour)))


def keep_alpha(image, recoloured):
    recoloured = recoloured.convert("RGBA")
    recoloured.putalpha(image.getchannel("A"))
    return recoloured


def halo(image, colour, radius, gain, drop=0):
    """The image over a blurred copy of its own shape."""
    shape = Image.new("L", image.size)
    shape.paste(image.getchannel("A"), (0, drop))
    behind = flat(image, colour)
    shape = shape.filter(ImageFilter.GaussianBlur(radius)).point(lambda a: min(255, int(a * gain)))
    behind.putalpha(ImageChops.multiply(shape, behind.getchannel("A")))
    return Image.alpha_composite(behind, image)


def colour_and(value, amount):
    """An option given as "gold" or as "gold,4"."""
    return value if isinstance(value, tuple) else (value, amount)


def tinted(image, value):
    colour, share = colour_and(value, 0.5)
    return keep_alpha(image, Image.blend(image, flat(image, colour), share))


def outlined(image, value):
    colour, width = colour_and(value, 1.5)
    return halo(image, colour, width * 0.6, 9)


FINISHES = {
    "grey": lambda image, share: keep_alpha(image, Image.blend(image, image.convert("L").convert("RGBA"), share)),
    "dark": lambda image, share: tinted(image, ("black", share)),
    "tint": tinted,
    "blur": lambda image, radius: image.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA"),
    "outline": outlined,
    "glow": lambda image, value: halo(image, *colour_and(value, 4), 1.8),
    "shadow": lambda image, depth: halo(image, "black", depth * 0.7, 0.6, round(depth)),
}


def place(ctx, size, t, at=None, pad=0, move=(0, 0), rotate=0, scale=1, flip="", clip=None, seed=0, phase=None):
    """The canvas of a layer. `at` and `move` count from the lower left, as the window definitions do."""
    x, y, w, h = at or (0, 0, *size)
    (pad_x, pad_y), (scale_x, scale_y) = pair(pad), pair(scale)
    ctx.translate(x + w / 2 + move[0], size[1] - y - h / 2 - move[1])
    ctx.rotate(math.radians(rotate))
    ctx.scale((scale_x or 0.001) * (-1 if "x" in flip else 1), (scale_y or 0.001) * (-1 if "y" in flip else 1))
    w, h = w - 2 * pad_x, h - 2 * pad_y
    ctx.translate(-w / 2, -h / 2)
    canvas = Canvas(ctx, w, h, t if phase is None else phase, seed)
    if clip is not None:
        canvas.inside(0, clip).ctx.clip()
    return canvas


def paint_picture(c, picture):
    """The word `pic`: another recipe's first frame, stretched over the box."""
    c.ctx.scale(c.w / picture.size[0], c.h / picture.size[1])
    c.ctx.set_source_surface(draw(picture.size, *picture.frames[0]))
    c.ctx.paint()


def draw(size, t, layers):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    for word, args, options in layers:
        options = dict(options)
        placing = {key: options.pop(key) for key in PLACING if key in options}
        finishes = [(finish, options.pop(key)) for key, finish in FINISHES.items() if key in options]
        alpha, blend = options.pop("alpha", 1), options.pop("blend", "over")
        apart = finishes or alpha != 1 or blend != "over"
        target = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size) if apart else surface
        painter = paint_picture if word == "pic" else lookup(word)
        painter(place(cairo.Context(target), size, t, **placing), *args, **options)
        if finishes:
            image = to_image(target)
            for finish, value in finishes:
                image = finish(image, value)
            target = to_surface(image)
        if apart:
            ctx = cairo.Context(surface)
            ctx.set_operator(BLENDS[blend])
            ctx.set_source_surface(target)
            ctx.paint_with_alpha(alpha)
    return surface


def render(picture):
    """The picture as an image, with all its frames if it is a strip."""
    frames = [to_image(draw(picture.size, *frame)) for frame in picture.frames]
    if not picture.strip:
        return frames[0]
    rects = picture.rects()
    strip = Image.new("RGBA", (max(x + w for x, _, w, _ in rects) + 2, max(y + h for _, y, _, h in rects) + 2))
    for frame, (x, y, _, _) in zip(frames, rects):
        strip.paste(frame, (x, y))
    return strip
