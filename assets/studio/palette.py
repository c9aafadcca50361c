"""The game's colours. A colour is a name, "#rrggbb", "#rrggbbaa" or an (r, g, b, a) tuple of fractions."""

COLOURS = {
    "red": "#b8322a", "lacquer": "#7c1c18", "gold": "#e9b949", "cream": "#fff1c4", "bronze": "#a9772f",
    "paper": "#f1e2bb", "tan": "#d6b97f", "wood": "#7a4a28", "brown": "#4a2a16", "ink": "#24140e",
    "green": "#3f9a46", "jade": "#3fa58a", "teal": "#2b6f78", "blue": "#3277c8", "night": "#27365c",
    "sky": "#9fd4ef", "cyan": "#5fe0f0", "purple": "#8a48c6", "pink": "#f08fae", "orange": "#ee8424",
    "yellow": "#ffd83a", "lime": "#a5d84a", "silver": "#c9d2da", "steel": "#76838f", "slate": "#46525f",
    "grey": "#8d8781", "stone": "#aaa294", "skin": "#ffdcb8", "white": "#ffffff", "black": "#000000",
    "none": "#00000000",
}


def rgba(colour):
    if isinstance(colour, tuple):
        return colour
    code = COLOURS.get(colour, str(colour))
    if not code.startswith("#"):
        raise ValueError(f"no colour '{colour}'")
    return tuple(byte / 255 for byte in bytes.fromhex(code[1:].ljust(8, "f")))


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


def fade(colour, opacity):
    *rgb, alpha = rgba(colour)
    return (*rgb, alpha * max(0, min(1, opacity)))


def light(colour, share=0.35):
    return mix(colour, (1, 0.98, 0.9, rgba(colour)[3]), share)


def dark(colour, share=0.35):
    return mix(colour, (0.09, 0.03, 0.05, rgba(colour)[3]), share)


def metal(colour):
    """Gradient stops of a polished edge."""
    return [light(colour, 0.7), colour, dark(colour, 0.3), light(colour, 0.15)]
