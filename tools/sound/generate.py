#!/usr/bin/env python3
"""Writes every sound effect and the music to assets/sounds/. Edit effects.py or music.py, then run this."""

from pathlib import Path

from effects import EFFECTS
from music import main_theme
from synth import normalised, shaped, write

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
MUSIC_PEAK_DB = -3


def main():
    FOLDER.mkdir(exist_ok=True)
    for name, (play, peak_db) in EFFECTS.items():
        write(FOLDER / f"{name}.wav", normalised(shaped(play(), attack=0.0005, release=0.005), peak_db))
    write(FOLDER / "1001_BGM_1.wav", normalised(main_theme(), MUSIC_PEAK_DB))


if __name__ == "__main__":
    main()
