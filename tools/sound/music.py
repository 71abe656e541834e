"""The music: sixteen bars in C at 120 beats a minute, which loop without a seam."""

from instruments import bass, bell, cymbal, hat, kick, marimba, pad, pluck, snare, whistle
from synth import add, mix, room, samples

EIGHTH = 0.25
BAR = 8 * EIGHTH

# Name: (bass root, the bass's other note, the chord itself).
CHORDS = {
    "C": ("C3", "G2", "E4 G4 C5"),
    "G": ("G2", "D3", "D4 G4 B4"),
    "Am": ("A2", "E3", "E4 A4 C5"),
    "F": ("F2", "C3", "F4 A4 C5"),
}

# A bar is its chord and eight steps of melody: "-" holds a note and "." is a rest.
VERSE = """
    C   E5 .  G5 E5 C5 .  D5 E5
    G   D5 .  B4 G4 -  .  A4 B4
    Am  C5 .  E5 C5 A4 .  B4 C5
    F   A4 -  C5 F5 -  E5 D5 .
    C   E5 .  G5 E5 C6 .  B5 A5
    G   G5 .  D5 G5 -  .  F5 E5
    F   F5 .  A5 F5 C5 .  D5 E5
    G   D5 -  -  .  G4 A4 B4 D5
"""
CHORUS = """
    Am  E5 -  -  A5 -  G5 E5 .
    F   F5 -  -  A5 -  G5 F5 .
    C   E5 -  -  G5 -  E5 C5 E5
    G   D5 -  B4 -  D5 -  G5 .
    F   A5 -  -  C6 -  A5 F5 A5
    G   B5 -  -  D6 -  B5 G5 .
    C   C6 .  G5 E5 G5 -  E5 C5
    G   D5 .  D5 .  G4 .  B4 D5
"""

# In eighths: "r" is the root and "o" the other note.
BASS_LINE = "r - . r o - r o"

# In sixteenths: "X" is an accent.
BEAT = {"kick": "X.....x.X.......", "snare": "....X.......X...", "hat": "x.X.x.X.x.X.x.Xx"}
FILL = {"kick": "X.....x.X.....x.", "snare": "....X...x.x.XxXX", "hat": "x.X.x.X........."}
DRUMS = {"kick": (kick(), 0.75), "snare": (snare(), 0.3), "hat": (hat(), 0.16)}


def _notes(steps):
    """Gives (start, note, length) for each note of a bar."""
    for index, step in enumerate(steps):
        if step in "-.":
            continue
        length = 1
        while steps[index + length:index + length + 1] == ["-"]:
            length += 1
        yield index * EIGHTH, step, length * EIGHTH


def _lead(steps, is_chorus):
    track = []
    for at, note, length in _notes(steps):
        add(track, marimba(note, 0.45), at, 0.25 if is_chorus else 0.55)
        add(track, whistle(note, length) if is_chorus else bell(note, length + 0.2), at, 0.27 if is_chorus else 0.12)
    return track


def _harmony(chord, is_chorus):
    track = []
    notes = CHORDS[chord][2].split()
    for index, note in enumerate(notes):
        add(track, pad(note, BAR + 0.25), 0, 0.04 if is_chorus else 0.02)
        for offbeat in (1, 3, 5, 7):
            add(track, pluck(note, 0.16), offbeat * EIGHTH + index * 0.008, 0.085)
    return track


def _rhythm(chord, pattern):
    track = []
    root, other, _ = CHORDS[chord]
    for at, step, length in _notes(BASS_LINE.split()):
        add(track, bass(root if step == "r" else other, length * 0.92), at, 0.3)
    for name, (sound, level) in DRUMS.items():
        for index, step in enumerate(pattern[name]):
            if step != ".":
                add(track, sound, index * EIGHTH / 2, level if step == "X" else level * 0.55)
    return track


def main_theme():
    wet, dry, at = [], [], 0
    for section in (VERSE, CHORUS):
        bars = [line.split() for line in section.strip().splitlines()]
        add(wet, cymbal(1.2), at, 0.13)
        for number, (chord, *steps) in enumerate(bars, 1):
            add(wet, _lead(steps, section is CHORUS), at)
            add(wet, _harmony(chord, section is CHORUS), at)
            add(dry, _rhythm(chord, FILL if number == len(bars) else BEAT), at)
            at += BAR

    # What still rings after the last bar belongs to the start of the next time round.
    song = mix((0, 1, room(wet, 0.3, 0.9)), (0, 1, dry))
    loop = song[:samples(at)]
    add(loop, song[samples(at):], 0)
    return loop
