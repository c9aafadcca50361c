"""Lays built pictures out on one sheet, with their names, for a look at many at once."""

import fnmatch

from PIL import Image, ImageDraw

WIDTH, LARGEST, CAPTION, GAP = 1600, 780, 14, 8


def write(out, sheet_path, patterns):
    paths = [path for path in sorted(out.rglob("*")) if path.suffix in (".png", ".jpg")
             and any(fnmatch.fnmatch(path.relative_to(out).as_posix(), pattern) for pattern in patterns)]
    images = [(path.stem, Image.open(path).convert("RGBA")) for path in paths]
    for _, image in images:
        image.thumbnail((LARGEST, LARGEST), Image.LANCZOS)

    placed, x, y, bottom = [], GAP, GAP, GAP
    for name, image in sorted(images, key=lambda entry: -entry[1].height):
        width = max(image.width, 6 * len(name))
        if x + width > WIDTH:
            x, y = GAP, bottom
        placed.append((name, image, x, y))
        x, bottom = x + width + GAP, max(bottom, y + image.height + CAPTION + GAP)

    sheet = Image.new("RGBA", (WIDTH, bottom), "#59626b")
    for name, image, x, y in placed:
        sheet.alpha_composite(image, (x, y + CAPTION))
        ImageDraw.Draw(sheet).text((x, y), name.encode("ascii", "replace").decode(), "white")
    sheet.save(sheet_path)
