"""Makes picture files and sprite sheets."""

import plistlib

from .layers import render
from .packing import encode, pack


def picture(recipe, jpeg):
    return [encode(render(recipe), jpeg)]


def sheet(texture_name, recipes):
    images = {name: render(recipe) for name, recipe in recipes.items()}
    texture, corners = pack(images)
    frames = {}
    for name, image in images.items():
        size = "{%d,%d}" % image.size
        frames[name] = {"frame": "{{%d,%d},%s}" % (*corners[name], size), "offset": "{0,0}", "rotated": False,
                        "sourceSize": size}
    metadata = {"format": 2, "textureFileName": texture_name, "size": "{%d,%d}" % texture.size}
    return [plistlib.dumps({"frames": frames, "metadata": metadata}), encode(texture)]
