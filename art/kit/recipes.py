"""The three kinds of recipe. Each call declares the files that it makes; the oven makes them."""

import math
from pathlib import PurePosixPath
from typing import NamedTuple

from .svg import canvas, tag

SHEET_GAP = 2

declared = []


class Recipe(NamedTuple):
    file: str
    kind: str
    source: tuple
    previews: tuple = ()


def _scaled_name(path, scale):
    if scale not in (1, 2):
        raise ValueError(f"{path}: the scale is 1 or 2")
    path = PurePosixPath(path)
    return str(path.with_stem(path.stem + "@2x") if scale == 2 else path)


def picture(path, art, scale=2):
    """Backgrounds and soft light need no more than scale 1."""
    source = (art.document(), math.ceil(art.w) * scale, math.ceil(art.h) * scale)
    declared.append(Recipe(_scaled_name(path, scale), "picture", source, ((path, art),)))


def shelve(sizes, width, gap):
    """Places boxes in rows no wider than `width`; returns their corners and the height used."""
    corners, x, y, row_height = [], gap, gap, 0
    for w, h in sizes:
        if x + w + gap > width and x > gap:
            x, y, row_height = gap, y + row_height + gap, 0
        corners.append((x, y))
        x, row_height = x + w + gap, max(row_height, h)
    return corners, y + row_height + gap


def sheet(path, frames, scale=2):
    """A sprite sheet "x.plist" with its picture; `frames` maps frame names to drawings."""
    names = sorted(frames, key=lambda name: -frames[name].h)
    sizes = [(math.ceil(frames[name].w), math.ceil(frames[name].h)) for name in names]
    side = math.ceil(math.sqrt(sum(w * h for w, h in sizes)) * 1.15)
    width = max([side] + [w for w, _ in sizes]) + 2 * SHEET_GAP
    corners, height = shelve(sizes, width, SHEET_GAP)
    boxes = {name: (*corner, *size) for name, corner, size in zip(names, corners, sizes)}
    whole = canvas(width, height, [tag("svg", frames[name].body, x=x, y=y, width=w, height=h)
                                   for name, (x, y, w, h) in boxes.items()])
    image = PurePosixPath(path).with_suffix(".png")
    lines = [f"sheet {image.name} {scale}"]
    lines += [" ".join([name] + [str(value * scale) for value in box]) for name, box in boxes.items()]
    declared.append(Recipe(str(image), "picture", (whole.document(), width * scale, height * scale),
                           tuple(frames.items())))
    declared.append(Recipe(path, "text", ("\n".join(lines) + "\n",)))


def sound(path, *parts, volume=0.5, loop=None):
    """An effect made of lists of voices; with `loop`, a seamless loop of that many seconds."""
    declared.append(Recipe(path, "sound", (tuple(voice for part in parts for voice in part), volume, loop)))
