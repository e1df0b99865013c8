"""The card table's sounds: its two tunes, its effects, and the spoken calls as short tones in two voices."""

from kit import *

MUSIC = "dravelune/sound/music/"
EFFECT = "dravelune/sound/effect/"
VOICE = "dravelune/sound/voice/"

# Two tunes: a calm one, and a quicker one once somebody is down to few cards.
STEP = 0.3
CALM = "C5 - E5 G5 A5 - G5 E5 | D5 - E5 C5 A4 - - . | F5 - A5 C6 A5 - G5 E5 | D5 - C5 D5 C5 - - ."
CALM_CHORDS = ["C3 G3 E4", "A2 E3 C4", "F2 C3 A3", "G2 D3 B3"]
sound(MUSIC + "bgm_1.mp3", melody(CALM, step=STEP, ring=0.5),
      *(arpeggio(notes, bar * 8 * STEP, 2 * STEP, 1.4, "pluck", 0.35) for bar, notes in enumerate(CALM_CHORDS)),
      *(chord(notes, bar * 8 * STEP, 8 * STEP + 0.4, "pad", 0.08) for bar, notes in enumerate(CALM_CHORDS)),
      loop=32 * STEP, volume=0.3)
QUICK = 0.2
TENSE = "A4 C5 E5 A5 G5 E5 C5 E5 | F4 A4 C5 F5 E5 C5 A4 C5 | G4 B4 D5 G5 F5 D5 B4 D5 | E4 G#4 B4 E5 D5 B4 G#4 B4"
TENSE_BASS = ["A2", "F2", "G2", "E2"]
sound(MUSIC + "bgm_2.mp3", melody(TENSE, step=QUICK, instrument="wood", ring=0.2),
      *(note(pitch, bar * 8 * QUICK + beat * 2 * QUICK, 0.35, "bass", 0.6)
        for bar, pitch in enumerate(TENSE_BASS) for beat in range(4)),
      *(noise(5000, 3000, bar * 8 * QUICK + beat * QUICK, 0.05, 0.15) for bar in range(4) for beat in range(8)),
      loop=32 * QUICK, volume=0.3)

# Effects.
sound(EFFECT + "click.mp3", sweep(900, 520, length=0.06), note("E6", length=0.05, instrument="wood", level=0.4),
      volume=0.35)
sound(EFFECT + "select.mp3", noise(6000, 2500, length=0.05, level=0.6), note("A6", length=0.05, instrument="wood",
                                                                            level=0.3), volume=0.3)
sound(EFFECT + "outcard.mp3", noise(4000, 900, length=0.12), sweep(300, 160, length=0.08, level=0.5), volume=0.4)
sound(EFFECT + "sendcards.mp3", noise(7000, 3000, length=0.05), volume=0.25)
sound(EFFECT + "suijilaizi.mp3", arpeggio("C5 E5 G5 B5 D6 G6", step=0.12, length=0.6), chord("G5 B5 D6", 0.8, 1.2,
                                                                                               level=0.5),
      volume=0.4)
sound(EFFECT + "clock.mp3", note("C7", length=0.08, instrument="wood"), note("G6", 0.12, 0.08, "wood", 0.6),
      volume=0.35)
sound(EFFECT + "straight.mp3", arpeggio("C5 D5 E5 F5 G5", step=0.06, length=0.3, instrument="pluck"),
      noise(800, 4000, length=0.4, level=0.3, swell=True), volume=0.4)
sound(EFFECT + "ship.mp3", melody("C5 E5 C5 E5 G5 E5 G5 C6", step=0.08, instrument="wood"), sweep(200, 500, 0, 0.6,
                                                                                                    0.3),
      volume=0.4)
sound(EFFECT + "plane.mp3", noise(300, 3000, length=1.2, swell=True), sweep(180, 420, 0, 1.2, 0.4), volume=0.4)
# The four bomb blasts grow with the bomb's strength.
for n, (low, length) in enumerate([(120, 0.6), (90, 0.8), (70, 1.0), (50, 1.3)], 1):
    sound(f"{EFFECT}bomb_{n}.mp3", noise(3000, 200, length=length), sweep(low * 2, low, 0, length, 0.8),
          noise(1500, 100, 0.1 * n, length, 0.5), volume=0.5)
sound(EFFECT + "shuffle.mp3", *(noise(6000, 2500, i * 0.045, 0.05, 0.7) for i in range(20)), volume=0.3)
sound(EFFECT + "1032.mp3", sweep(400, 1600, length=0.25), arpeggio("G5 C6 E6", 0.2, 0.06), volume=0.4)
sound(EFFECT + "task_complete.mp3", arpeggio("C5 E5 G5 C6", step=0.09), chord("E5 G5 C6", 0.4, 0.8, level=0.5),
      volume=0.4)
sound(EFFECT + "come.mp3", arpeggio("G5 C6", step=0.1, length=0.3), volume=0.35)
sound(EFFECT + "ready.mp3", arpeggio("C6 G6", step=0.08, length=0.25, instrument="wood"), volume=0.35)
sound(EFFECT + "rankmark.mp3", chord("C5 E5 G5", length=0.5, instrument="horn"), arpeggio("C6 E6", 0.3, 0.1),
      volume=0.4)
sound(EFFECT + "kick.mp3", sweep(220, 60, length=0.25), noise(2000, 200, length=0.2, level=0.6), volume=0.45)

# Spoken calls: a short tone a call, the female set an octave above the male. Ranks climb with the card.
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "S", "B"]
SCALE = ["A4", "B4", "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6", "F6", "G6", "A6"]


def octave_down(pitch):
    return pitch if pitch in "-." else pitch[:-1] + str(int(pitch[-1]) - 1)


def voices(name, male_parts_of):
    """One call in both sets; male_parts_of(pitch shift) gives its parts."""
    for prefix, shift in (("m_", octave_down), ("f_", lambda pitch: pitch)):
        parts = male_parts_of(shift)
        flat = [voice for part in parts for voice in (part if isinstance(part, list) else [part])]
        sound(f"{VOICE}{prefix}{name}", flat, volume=0.35)


for index, pitch in enumerate(SCALE, 1):
    voices(f"{100 + index}.mp3", lambda shift, p=pitch: [note(shift(p), length=0.22, instrument="flute")])
    voices(f"{200 + index}.mp3", lambda shift, p=pitch: [note(shift(p), length=0.14, instrument="flute"),
                                                         note(shift(p), 0.16, 0.18, "flute")])
    if index <= 13:
        voices(f"{300 + index}.mp3", lambda shift, p=pitch: [note(shift(p), i * 0.13, 0.12, "flute")
                                                             for i in range(3)])
voices("shunzi.mp3", lambda shift: arpeggio(" ".join(map(shift, "C5 D5 E5 F5 G5".split())), step=0.06,
                                            instrument="flute"))
voices("liandui.mp3", lambda shift: melody(" ".join(map(shift, "C5 C5 E5 E5 G5 G5".split())), step=0.07,
                                           instrument="flute"))
voices("sanshun.mp3", lambda shift: melody(" ".join(map(shift, "C5 C5 C5 G5 G5 G5".split())), step=0.07,
                                           instrument="flute"))
voices("tianwang_1.mp3", lambda shift: chord(" ".join(map(shift, "C5 E5 G5".split())), length=0.6, instrument="horn"))
voices("tianwang_2.mp3", lambda shift: chord(" ".join(map(shift, "C5 E5 G5 C6".split())), length=0.8,
                                             instrument="horn"))
for n, notes in enumerate(["G4 C5", "A4 D5", "B4 E5"], 1):
    voices(f"zhadan_{n}.mp3", lambda shift, ns=notes: chord(" ".join(map(shift, ns.split())), length=0.4,
                                                           instrument="horn"))
for n, notes in enumerate(["E5 G5", "F5 A5", "G5 B5"], 1):
    voices(f"guanshang_{n}.mp3", lambda shift, ns=notes: arpeggio(" ".join(map(shift, ns.split())), step=0.1,
                                                                 length=0.2, instrument="flute"))
for n, notes in enumerate(["E5 C5", "D5 B4", "F5 D5", "G5 E5"], 1):
    voices(f"buyao_{n}.mp3", lambda shift, ns=notes: arpeggio(" ".join(map(shift, ns.split())), step=0.12,
                                                             length=0.2, instrument="wood"))
voices("littlecard.mp3", lambda shift: melody(" ".join(map(shift, "A5 A5 . A5".split())), step=0.1,
                                              instrument="flute"))
for n in range(1, 9):  # one for each quick-chat phrase
    voices(f"p{n}.mp3", lambda shift, n=n: arpeggio(" ".join(map(shift, SCALE[n:n + 3])), step=0.09, length=0.2,
                                                    instrument="flute"))
for name, notes in (("bujiabei", "C5 A4"), ("jiabei", "C5 G5"), ("chaojijiabei", "C5 G5 C6")):
    voices(f"{name}.mp3", lambda shift, ns=notes: arpeggio(" ".join(map(shift, ns.split())), step=0.1,
                                                          instrument="horn"))
