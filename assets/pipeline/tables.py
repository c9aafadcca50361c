"""The XML tables under scp/, each joined from the rows that any number of sources give it."""

import xml.etree.ElementTree as ET
from collections import defaultdict

from . import AssetError, plain_file
from .recipes import choices


def parse(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as error:
        raise AssetError(str(error)) from None


def element(tag, *children, **attributes):
    made = ET.Element(tag, {key: str(value) for key, value in attributes.items()})
    made.extend(children)
    return made


def serialise(root):
    ET.indent(root)
    return b'<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(root, encoding="unicode").encode() + b"\n"


class Tables:
    def __init__(self):
        self.roots = {}
        self.owners = defaultdict(dict)

    def add(self, origin, table, rows, root=None):
        """Two sources may not both give a row of the same kind and id. The first to come names the root."""
        if table not in self.roots:
            self.roots[table] = element("root") if root is None else element(root.tag, **root.attrib)
        for row in rows:
            if "id" in row.attrib:
                kind = "" if table in ("window", "imgidfile") else row.tag
                owner = self.owners[table].setdefault((kind, row.get("id")), origin)
                if owner != origin:
                    raise AssetError(f"id {row.get('id')} of scp/{table}.xml is also given by {owner}")
            self.roots[table].append(row)

    def captions(self, font):
        """All that the window definitions write in a bitmap font."""
        return "".join(control.get(f"{look}caption", "") for control in self.roots.get("window", element("root")).iter()
                       for look in ("", "hold", "active") if control.get(f"{look}fontfile") == font)

    def jobs(self, rects):
        """`rects` gives the frames of each strip, for the elements that ask for them with frames="all" or "0..3"."""
        for table, root in self.roots.items():
            for animation in root.findall(".//*[@frames]"):
                wanted, strip = animation.attrib.pop("frames"), rects.get(animation.get("src"), [])
                picked = range(len(strip)) if wanted == "all" else [int(n) for n in choices(wanted)]
                if not strip or max(picked) >= len(strip):
                    raise AssetError(f"scp/{table}.xml: {animation.get('src')} has no frames '{wanted}'")
                animation.extend([element("frame", rect=",".join(map(str, strip[i]))) for i in picked])
            yield plain_file(f"scp/{table}", f"scp/{table}.xml", serialise(root))
