"""The lobby's sounds and its music."""

from kit import *

sound("sound/click.mp3", sweep(900, 520, length=0.06), note("E6", length=0.05, instrument="wood", level=0.4), volume=0.35)
sound("sound/rewards.mp3", arpeggio("C5 E5 G5 C6", step=0.09), chord("E5 G5 C6 E6", 0.4, 1.1, level=0.6),
      arpeggio("G6 C7 E7", 0.5, 0.07, level=0.2))
sound("sound/cloud.mp3", noise(300, 2200, length=0.9, swell=True), arpeggio("G5 D6 A6", 0.3, 0.1, 0.5, level=0.15),
      volume=0.3)
sound("sound/lottery.mp3", melody("G5 C6 E6 C6 A5 C6 E6 C6", step=0.09, instrument="wood", ring=0), loop=0.72, volume=0.35)

STEP = 0.375
BAR = 8 * STEP
TUNE = """E5 - G5 A5 G5 - E5 D5 | C5 - D5 E5 A4 - - - | C5 - A4 C5 D5 - E5 G5 | E5 - D5 C5 D5 - - - |
          E5 - G5 A5 C6 - A5 G5 | A5 - G5 E5 C5 - - - | D5 - E5 G5 D5 - C5 A4 | G4 - A4 D5 C5 - - -"""
HARMONY = ["C3 G3 E4", "A2 E3 C4", "F2 C3 A3", "G2 D3 D4", "C3 G3 E4", "A2 E3 C4", "G2 D3 A3", "C3 G3 E4"]

sound("sound/bgm.mp3", melody(TUNE, step=STEP, ring=0.7), melody(TUNE, 8 * BAR, STEP, "flute", 0.55, 0.15),
      melody(TUNE, 1.5 * STEP, STEP, level=0.16, ring=0.7),
      *(arpeggio(notes, bar * BAR, 2 * STEP, 1.6, "pluck", 0.4) for bar, notes in enumerate(HARMONY * 2)),
      *(chord(notes, bar * BAR, BAR + 0.5, "pad", 0.1) for bar, notes in enumerate(HARMONY * 2)),
      loop=16 * BAR, volume=0.35)
