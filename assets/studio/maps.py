"""Makes a TMX map from one large picture: "layer1" shows it and "layer2" marks the tiles that cannot be walked on."""

import base64
import math
import struct
import zlib

from PIL import Image

from .layers import render
from .packing import encode

TEXTURE_WIDTH = 2048


def tile_layer(name, columns, rows, ids):
    data = base64.b64encode(zlib.compress(struct.pack(f"<{len(ids)}I", *ids))).decode()
    return (f' <layer name="{name}" width="{columns}" height="{rows}">\n'
            f'  <data encoding="base64" compression="zlib">{data}</data>\n </layer>\n')


def tile_map(tiles_name, recipe, tile, walk, block):
    """A tile is free when its centre lies in one of the `walk` rectangles and in none of `block`."""
    picture, (tile_w, tile_h) = render(recipe), tile
    columns, rows = picture.width // tile_w, picture.height // tile_h

    # A wide picture is cut into bands, one under the other, to keep within any device's texture size.
    band = min(columns, TEXTURE_WIDTH // tile_w)
    tiles = Image.new("RGBA", (band * tile_w, math.ceil(columns / band) * rows * tile_h))
    for i in range(math.ceil(columns / band)):
        tiles.paste(picture.crop((i * tiles.width, 0, (i + 1) * tiles.width, rows * tile_h)), (0, i * rows * tile_h))

    def within(rects, column, row):
        x, y = (column + 0.5) * tile_w, (rows - row - 0.5) * tile_h
        return any(left <= x < left + w and bottom <= y < bottom + h for left, bottom, w, h in rects)

    cells = [(column, row) for row in range(rows) for column in range(columns)]
    ground = [(column // band * rows + row) * band + column % band + 1 for column, row in cells]
    mask = [int(not within(walk, *cell) or within(block, *cell)) for cell in cells]
    sizes = f'tilewidth="{tile_w}" tileheight="{tile_h}"'
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.0" orientation="orthogonal" width="{columns}" height="{rows}" {sizes}>\n'
            f' <tileset firstgid="1" name="ground" {sizes}>\n'
            f'  <image source="{tiles_name}" width="{tiles.width}" height="{tiles.height}"/>\n </tileset>\n'
            f'{tile_layer("layer1", columns, rows, ground)}{tile_layer("layer2", columns, rows, mask)}</map>\n')
    return [text.encode(), encode(tiles)]
