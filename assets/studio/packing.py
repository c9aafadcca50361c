"""Puts many small images on one texture, and images into files."""

import io
import math

from PIL import Image

GAP = 2


def encode(image, jpeg=False):
    file = io.BytesIO()
    if jpeg:
        image.convert("RGB").save(file, "JPEG", quality=90)
    else:
        image.save(file, "PNG", compress_level=3)
    return file.getvalue()


def pack(images):
    """Gives the texture and the corner of each image, by its key. Rows are filled tallest first."""
    area = sum((image.width + GAP) * (image.height + GAP) for image in images.values())
    width = max(int(math.sqrt(area) * 1.15), *(image.width + 2 * GAP for image in images.values()))
    corners, x, y, bottom = {}, GAP, GAP, GAP
    for key, image in sorted(images.items(), key=lambda item: -item[1].height):
        if x + image.width + GAP > width:
            x, y = GAP, bottom
        corners[key] = x, y
        x, bottom = x + image.width + GAP, max(bottom, y + image.height + GAP)
    texture = Image.new("RGBA", (width, bottom))
    for key, corner in corners.items():
        texture.paste(images[key], corner)
    return texture, corners
