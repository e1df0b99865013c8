"""QR codes for links, encoded by the qrencode tool of Debian's QR library, drawn as vectors."""

import subprocess

from .palette import MIDNIGHT, WHITE
from .svg import canvas, path, rect

_QUIET_ZONE = 4


def _modules(link):
    """The rows of the code, True for a dark module; the tool draws each module as two characters."""
    drawn = subprocess.run(["qrencode", "-t", "ASCII", "-m", "0", "-l", "M", "-o", "-", link],
                           check=True, capture_output=True, text=True).stdout
    return [[row[i] == "#" for i in range(0, len(row), 2)] for row in drawn.splitlines() if row]


def qr_code(link, size=148):
    rows = _modules(link)
    side = len(rows) + 2 * _QUIET_ZONE
    modules = "".join(f"M{x + _QUIET_ZONE} {y + _QUIET_ZONE}h1v1h-1Z"
                      for y, row in enumerate(rows) for x, dark in enumerate(row) if dark)
    return canvas(side, side, rect(0, 0, side, side, WHITE, 2), path(modules, MIDNIGHT)).fit(size)
