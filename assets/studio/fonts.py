"""Makes bitmap fonts: a text .fnt file and its one page."""

import math

import cairo

from .canvas import Canvas, to_image
from .lettering import engrave, rim_width, select_font
from .packing import encode, pack


def font(page_name, letters, args, options):
    """`args` are the size and the colour; `options` may give the `edge` colour and the `face`."""
    size, colour = args
    face, edge = options.get("face", "kai"), options.get("edge", "ink")
    margin = math.ceil(rim_width(size)) + 2
    baseline, line_height = round(size * 0.88) + margin - 1, size + 2 * margin
    ruler = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))

    images, advances = {}, {}
    for letter in letters:
        letter_face = face if letter.isascii() else "kai"
        select_font(ruler, size, letter_face)
        advances[letter] = round(ruler.text_extents(letter).x_advance + rim_width(size) / 2)
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, advances[letter] + 2 * margin, line_height + size // 6)
        canvas = Canvas(cairo.Context(surface), surface.get_width(), surface.get_height())
        select_font(canvas.ctx, size, letter_face)
        engrave(canvas, [(letter, margin, baseline)], size, colour, edge)
        images[letter] = to_image(surface)

    page, corners = pack(images)
    lines = [f'info face="{face}" size={size} unicode=1 padding=0,0,0,0 spacing=2,2',
             f"common lineHeight={line_height} base={baseline} scaleW={page.width} scaleH={page.height} pages=1",
             f'page id=0 file="{page_name}"', f"chars count={len(images)}"]
    for letter, image in images.items():
        x, y = corners[letter]
        lines.append(f"char id={ord(letter)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={-margin} yoffset=0 xadvance={advances[letter]} page=0 chnl=15")
    return ["\n".join([*lines, ""]).encode(), encode(page)]
