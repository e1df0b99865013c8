"""A small synthesiser. A sound is a list of voices; times are seconds and pitches are names such as "C#5"."""

import array
import functools
import math
import operator
import random
from typing import NamedTuple

RATE = 22050
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Attack in seconds, how fast the note dies away, and its partials as (multiple of the pitch, level).
_INSTRUMENTS = {
    "bell": (0.002, 5, ((1, 1), (2, 0.3), (3.01, 0.16), (4.2, 0.06))),
    "pluck": (0.003, 5.5, ((1, 1), (2, 0.5), (3, 0.28), (4, 0.12), (5, 0.06))),
    "wood": (0.001, 8, ((1, 1), (3.9, 0.2))),
    "flute": (0.06, 1.2, ((1, 1), (2, 0.16), (3, 0.05))),
    "horn": (0.025, 1.4, ((1, 1), (2, 0.6), (3, 0.4), (4, 0.22), (5, 0.1))),
    "pad": (0.45, 1.2, ((1, 1), (1.004, 0.6), (2, 0.12))),
    "bass": (0.01, 3, ((1, 1), (2, 0.3))),
}


class Voice(NamedTuple):
    at: float
    level: float
    kind: str
    length: float
    start: float
    end: float


def _hertz(pitch):
    semitone = _SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * (int(pitch[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def note(pitch, at=0, length=0.3, instrument="bell", level=1):
    """Instruments: bell pluck wood flute horn pad bass."""
    return [Voice(at, level, instrument, length, _hertz(pitch), _hertz(pitch))]


def chord(pitches, at=0, length=0.6, instrument="bell", level=1):
    return arpeggio(pitches, at, 0, length, instrument, level)


def arpeggio(pitches, at=0, step=0.08, length=0.4, instrument="bell", level=1):
    return [note(pitch, at + i * step, length, instrument, level)[0] for i, pitch in enumerate(pitches.split())]


def melody(score, at=0, step=0.25, instrument="pluck", level=1, ring=0.3):
    """One token a step: a pitch, "-" to hold the note before, "." for a rest; "|" is only for the reader."""
    tokens = [token for token in score.split() if token != "|"] + ["."]
    voices = []
    for index, token in enumerate(tokens):
        if token not in "-.":
            held = next(n for n, later in enumerate(tokens[index + 1:]) if later != "-")
            voices += note(token, at + index * step, (held + 1) * step + ring, instrument, level)
    return voices


def sweep(start, end, at=0, length=0.2, level=1):
    """A tone that glides between two frequencies in hertz: a pop, a drum, a whistle."""
    return [Voice(at, level, "sweep", length, start, end)]


def noise(start, end, at=0, length=0.2, level=1, swell=False):
    """Noise whose brightness in hertz glides: a card flick or a blast, or with `swell` a whoosh."""
    return [Voice(at, level, "swell" if swell else "noise", length, start, end)]


def _glide(start, end, count):
    return (math.tau * start * (end / start) ** (i / count) / RATE for i in range(count))


@functools.cache
def _samples(kind, length, start, end):
    count = int(length * RATE)
    attack, decay, wave, state = 0.002, 4, [], 0.0
    if kind == "sweep":
        for step in _glide(start, end, count):
            state += step
            wave.append(math.sin(state))
    elif kind in ("noise", "swell"):
        chance = random.Random(1)
        if kind == "swell":
            attack, decay = length * 0.55, 1.5
        for step in _glide(start, end, count):
            follow = 1 - math.exp(-step)
            state += follow * (chance.uniform(-1, 1) - state)
            wave.append(state / math.sqrt(follow))
    else:
        attack, decay, partials = _INSTRUMENTS[kind]
        steps = [(math.tau * start * multiple / RATE, level) for multiple, level in partials if start * multiple < RATE / 2]
        wave = [sum(level * math.sin(i * step) for step, level in steps) for i in range(count)]
    release = count * 0.2
    return [value * min(1, i / (attack * RATE), (count - i) / release) * math.exp(-decay * i / count)
            for i, value in enumerate(wave)]


def mix(voices, volume, loop):
    """16-bit mono samples whose peak is `volume`. In a loop, what rings past the end sounds at the start."""
    track = [0.0] * (int(max([voice.at + voice.length for voice in voices] + [loop or 0]) * RATE) + 2)
    for voice in voices:
        wave, first = _samples(*voice[2:]), int(voice.at * RATE)
        span = slice(first, first + len(wave))
        track[span] = [old + new * voice.level for old, new in zip(track[span], wave)]
    if loop:
        track, tail = track[:int(loop * RATE)], track[int(loop * RATE):]
        track[:len(tail)] = map(operator.add, track, tail)
    gain = 32767 * volume / max(map(abs, track))
    return array.array("h", (int(value * gain) for value in track)).tobytes()
