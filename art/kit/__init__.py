"""Everything a recipe file needs: `from kit import *`. docs/art.md lists it."""

from .cards import *
from .controls import *
from .effects import *
from .objects import *
from .palette import *
from .qr import qr_code
from .recipes import picture, sheet, sound
from .scenery import *
from .svg import *
from .synth import arpeggio, chord, melody, noise, note, sweep
