"""The colours and fonts of the game."""

from typing import NamedTuple


class Tone(NamedTuple):
    """A top-to-bottom gradient with the dark colour of its edge and of text outlines on it."""

    stops: tuple
    edge: str


GOLD = Tone(("#FFE58A", "#FFB62E", "#F08A12"), "#A85408")
GREEN = Tone(("#5FE0B0", "#16A077"), "#0B6148")
BLUE = Tone(("#6FC3FF", "#2C7BE0"), "#174C9A")
RED = Tone(("#FF8F6B", "#DE3D3D"), "#8E1E24")
PURPLE = Tone(("#B892FF", "#6A45D0"), "#3D2487")
GREY = Tone(("#C9CED8", "#9299A8"), "#5C6270")
PAPER = Tone(("#FFFAEE", "#F8E9C8"), "#EBD9B4")
PINK = Tone(("#FFA9CB", "#E8508F"), "#96214F")
TEAL = Tone(("#6FE3EA", "#1C9DB8"), "#0D5B70")
NIGHT = Tone(("#2C3F86", "#14204A"), "#0B1230")
SILVER = Tone(("#FFFFFF", "#D3DAE8", "#98A3BC"), "#66708A")
BRONZE = Tone(("#FFD2A8", "#D98A4B", "#A85A24"), "#6E3510")
SHINE = Tone(("#FFFFFF", "#FFF3B8", "#FFD24D"), "#8E1E24")

WHITE = "#FFFFFF"
INK = "#5A3A1E"
CREAM = "#FFF3C4"
RIM = "#FFE08A"
SAND = "#EBD9B4"
MIDNIGHT = "#0B1230"

TITLE_FONT = "Smiley Sans"
TEXT_FONT = "Noto Sans CJK SC"
