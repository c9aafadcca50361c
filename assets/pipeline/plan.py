"""Reads every source and lists the jobs that make the asset folder."""

import contextlib
import re
import tomllib
from collections import defaultdict
from pathlib import PurePosixPath

from . import AssetError, Job, cast, plain_file, tables, texts
from .recipes import Reader, Variant, names, variants, words_of
from .tables import element

PRINTABLE_ASCII = "".join(map(chr, range(32, 127)))


@contextlib.contextmanager
def blame(origin):
    try:
        yield
    except (AssetError, tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
        raise AssetError(f"{origin}: {error}") from None
    except KeyError as error:
        raise AssetError(f"{origin}: {error} is missing") from None


class Plan:
    def __init__(self, source):
        self.source = source
        self.jobs = []
        self.tables = tables.Tables()
        self.reader = Reader()
        self.kit = {}
        self.letters = defaultdict(str)
        self.entries = []
        self.rects = {}

    def read(self, pattern, reader):
        for path in sorted(self.source.glob(pattern)):
            origin = path.relative_to(self.source).as_posix()
            with blame(origin):
                reader(origin, path)

    def read_config(self, origin, path):
        self.jobs.append(plain_file(origin, origin, path.read_bytes()))

    def read_text(self, origin, path):
        convert = texts.lua_to_gbk if path.suffix == ".lua" else texts.to_gbk
        self.jobs.append(plain_file(origin, origin, convert(path.read_text("utf-8-sig"))))

    def read_window(self, origin, path):
        self.tables.add(origin, "window", [tables.parse(path)])

    def read_table(self, origin, path):
        root = tables.parse(path)
        self.tables.add(origin, origin.split("/")[1].removesuffix(".xml"), list(root), root)

    def read_recipes(self, origin, path):
        for key, entry in tomllib.loads(path.read_text("utf-8")).items():
            if key == "style":
                for name, text in entry.items():
                    self.add_style(name, text)
            elif key == "kit":
                self.kit |= {name: (origin, variant.text) for pattern, text in entry.items()
                             for name, variant in variants(pattern, text)}
            elif key == "letters":
                for font, letters in entry.items():
                    self.letters[font] += letters
            elif key == "cast":
                for name, member in entry.items():
                    self.add_cast_member(origin, name, member)
            elif key.endswith("/"):
                for name, recipe in entry.items():
                    self.add_entry(origin, key + name, recipe)
            else:
                self.add_entry(origin, key, entry)

    def add_style(self, name, text):
        if self.reader.styles.setdefault(name, text) != text:
            raise AssetError(f"the style @{name} is defined twice")

    def add_cast_member(self, origin, name, member):
        self.add_style(name, member["look"])
        for path, recipe in cast.pictures(name, member).items():
            self.add_entry(origin, path, recipe)
        for table, row in cast.rows(name, member):
            self.tables.add(f"{origin} ({name})", table, [row])

    def add_entry(self, origin, pattern, entry):
        if isinstance(entry, str):
            expanded = dict(variants(pattern, entry))
            self.reader.pictures |= expanded
            self.entries += [(origin, name, variant) for name, variant in expanded.items()]
        else:
            self.entries.append((origin, pattern, entry))

    def add_kit_picture(self, path):
        name, size = re.fullmatch(r"kit/(\w+)_(\d+x\d+)\.png", path).groups()
        if name not in self.kit:
            raise AssetError(f"{path}: the kit has only {', '.join(self.kit)}")
        if path not in self.reader.pictures:
            origin, recipe = self.kit[name]
            self.add_entry(origin, path, f"{size} {recipe}")

    def picture_job(self, origin, path, variant):
        picture, image_id = self.reader.picture(variant)
        self.rects[path] = picture.rects()
        if image_id:
            self.tables.add(f"{origin} ({path})", "imgidfile", [element("img", id=image_id, src=path)])
        return Job(origin, (path,), "pictures.picture", (picture, path.endswith(".jpg")), picture.words())

    def sheet_job(self, origin, path, entry):
        frames = {name: self.reader.picture(variant)[0]
                  for pattern, text in entry.items() for name, variant in variants(pattern, text)}
        texture = PurePosixPath(path.removesuffix(".plist") + "_sheet.png")
        words = frozenset().union(*(frame.words() for frame in frames.values()))
        return Job(origin, (path, str(texture)), "pictures.sheet", (texture.name, frames), words)

    def animation_job(self, origin, path, entry):
        def text(tag, content):
            made = element(tag)
            made.text = str(content)
            return made

        root = element("animations", text("plist", entry["plist"]))
        for name, animation in entry.items():
            if name != "plist":
                flips = [text(flip, str(animation.get(flip, False)).lower()) for flip in ("flipX", "flipY")]
                frames = [text("spriteFrame", frame) for frame, _ in names(animation["frames"])]
                root.append(element("animation", text("name", name), text("delay", animation.get("delay", 0.1)),
                                    *flips, *frames))
        return plain_file(origin, path, tables.serialise(root))

    def font_job(self, origin, path, variant):
        (layer,) = self.reader.layers("text " + variant.text)
        letters = "".join(sorted(set(PRINTABLE_ASCII + self.letters[path] + self.tables.captions(path)) - {"\n"}))
        page = PurePosixPath(path).with_suffix(".png")
        return Job(origin, (path, str(page)), "fonts.font", (page.name, letters, layer.args, layer.options))

    def map_job(self, origin, path, entry):
        picture, _ = self.reader.picture(Variant(entry["picture"]))
        tiles = PurePosixPath(path.removesuffix(".tmx") + "_tiles.png")
        return Job(origin, (path, str(tiles)), "maps.tile_map",
                   (tiles.name, picture, entry["tile"], entry["walk"], entry.get("block", [])), picture.words())

    def sound_job(self, origin, path, variant):
        layers = self.reader.layers(variant.text)
        return Job(origin, (path,), "sounds.sound", (layers,), words_of(layers))

    def entry_job(self, origin, path, entry):
        one_line = {".png": self.picture_job, ".jpg": self.picture_job, ".fnt": self.font_job, ".wav": self.sound_job}
        sections = {".plist": self.sheet_job, ".xml": self.animation_job, ".tmx": self.map_job}
        makers = one_line if isinstance(entry, Variant) else sections
        file = PurePosixPath(path)
        with blame(f"{origin}: {path}"):
            if file.is_absolute() or ".." in file.parts:
                raise AssetError("the path leaves the asset folder")
            if file.suffix not in makers:
                raise AssetError(f"expected one of {', '.join(makers)}")
            return makers[file.suffix](origin, path, entry)


def make(source, kit_names):
    plan = Plan(source)
    plan.read("config.xml", plan.read_config)
    for pattern in ("luascript/**/*.lua", "csv/*.csv", "scp/*.txt"):
        plan.read(pattern, plan.read_text)
    plan.tables.add("windows", "window", [])
    plan.read("windows/**/*.xml", plan.read_window)
    plan.read("scp/*.xml", plan.read_table)
    plan.read("scp/*/*.xml", plan.read_table)
    plan.read("art/*.toml", plan.read_recipes)
    for name in kit_names:
        plan.add_kit_picture(name)

    jobs = plan.jobs + [plan.entry_job(*entry) for entry in plan.entries]
    jobs += plan.tables.jobs(plan.rects)
    makers = {}
    for job in jobs:
        for output in job.outputs:
            if makers.setdefault(output, job) is not job:
                raise AssetError(f"{output} is made by both {makers[output].origin} and {job.origin}")
    return jobs
