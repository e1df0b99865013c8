"""Turns recipes into files, through a cache that is keyed by content and shared by every build folder."""

import base64
import hashlib
import os
import re
import runpy
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import recipes, synth
from .palette import TEXT_FONT, TITLE_FONT, WHITE
from .svg import canvas, clipped, rect, text

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "dravelune/bake"
EMOJI_FONT = "Noto Color Emoji"
LONGEST_WAV_SECONDS = 4

# Raise this when a change here alters what an unchanged recipe bakes to.
VERSION = 1
_SYNTH_SOURCE = Path(synth.__file__).read_text()


def _run(*command, data=None):
    try:
        done = subprocess.run(command, input=data, capture_output=True, check=False)
    except FileNotFoundError:
        raise RuntimeError(f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def _cached(key, make):
    path = CACHE / key[:2] / key
    if not path.exists():
        write_atomically(path, make())
    return path.read_bytes()


def _draw_emoji(code):
    glyph = "".join(chr(int(point, 16)) for point in code.split("-"))
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / "emoji.png"
        _run("pango-view", "-q", f"--font={EMOJI_FONT} 218px", "--background=transparent", "--margin=0",
             f"--text={glyph}", f"--output={file}")
        return file.read_bytes()


def _embed_emoji(match):
    data = _cached(_digest("emoji", match[1]), lambda: _draw_emoji(match[1]))
    return f'href="data:image/png;base64,{base64.b64encode(data).decode()}"'


def _make_picture(document, width, height):
    document = re.sub(r'href="emoji:([0-9a-f-]+)"', _embed_emoji, document)
    return _run("rsvg-convert", "--unlimited", f"--width={width}", f"--height={height}", data=document.encode())


def _make_sound(voices, volume, loop):
    samples = synth.mix(voices, volume, loop)
    suffix = "ogg" if len(samples) / 2 / synth.RATE > LONGEST_WAV_SECONDS else "wav"
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / f"sound.{suffix}"
        _run("sox", "-R", "-t", "s16", "-r", str(synth.RATE), "-c", "1", "-", str(file), "rate", "44100", data=samples)
        return file.read_bytes()


_MAKERS = {"picture": _make_picture, "sound": _make_sound, "text": str.encode}


def _digest(*values):
    return hashlib.sha256(repr((VERSION, values)).encode()).hexdigest()[:40]


def _key(recipe):
    return _digest(recipe.kind, recipe.source, _SYNTH_SOURCE if recipe.kind == "sound" else "")


def _bake_one(job):
    """Returns what went wrong, or nothing."""
    key, kind, source, target = job
    try:
        write_atomically(target, _cached(key, lambda: _MAKERS[kind](*source)))
    except (RuntimeError, OSError) as error:
        return f"{target}: {error}"
    return None


def _require_fonts():
    """A picture drawn with a substitute font would stay in the cache after the right one is installed."""
    installed = _run("fc-list", ":", "family").decode()
    for font in (TITLE_FONT, TEXT_FONT, EMOJI_FONT):
        if font not in installed:
            sys.exit(f"bake: the font {font} is not installed")


def load_recipes(folder):
    """The recipes of each feature. Two recipes for one resource are an error."""
    features, owners = {}, {}
    for file in sorted(folder.glob("*.py")):
        recipes.declared.clear()
        runpy.run_path(str(file))
        features[file.stem] = list(recipes.declared)
        for recipe in recipes.declared:
            resource = recipe.file.replace("@2x", "")
            if resource in owners:
                sys.exit(f"bake: {resource} has a recipe in both {owners[resource]} and {file.name}")
            owners[resource] = file.name
    return features


def bake(features, out, baked):
    """Brings `out` up to date. `baked` and the result map each file in it to the key of its content."""
    wanted = {recipe.file: recipe for feature in features.values() for recipe in feature}
    keys = {file: _key(recipe) for file, recipe in wanted.items()}
    for file in baked.keys() - wanted.keys():
        (out / file).unlink(missing_ok=True)
    jobs = [(keys[file], recipe.kind, recipe.source, out / file) for file, recipe in wanted.items()
            if baked.get(file) != keys[file] or not (out / file).exists()]
    if jobs:
        _require_fonts()
        with ProcessPoolExecutor() as pool:
            problems = [problem for problem in pool.map(_bake_one, jobs) if problem]
        if problems:
            sys.exit("\n".join(f"bake: {problem}" for problem in problems))
    return keys


def contact_sheet(features, feature, only, target):
    """Draws a feature's pictures at design size (large ones reduced), each over its name."""
    width, largest, caption, narrowest = 1400, 420, 20, 104
    if feature not in features:
        sys.exit(f"bake: there is no art/{feature}.py")
    shown = [(name, art.fit(largest, art.h * largest / art.w) if art.w > largest else art)
             for recipe in features[feature] for name, art in recipe.previews if only in name]
    shown.sort(key=lambda entry: entry[1].h // 40)
    sizes = [(max(art.w, narrowest), art.h + caption) for _, art in shown]
    corners, height = recipes.shelve(sizes, width, 10)
    parts = [rect(0, 0, width, height, "#56608A")]
    for (name, art), (x, y), (w, h) in zip(shown, corners, sizes):
        box = rect(x + (w - art.w) / 2, y, art.w, art.h, "#000", opacity=0.12)
        parts += [box, clipped(box, art.at(x + w / 2, y + art.h / 2)),
                  text(Path(name).stem, x + w / 2, y + h - caption / 2, 12, WHITE, font=TEXT_FONT, bold=False)]
    write_atomically(target, _make_picture(canvas(width, height, parts).document(), width, round(height)))
