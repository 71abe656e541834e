"""The toy band that plays both the effects and the music. A pitched instrument takes a note and a length."""

import math
from functools import cache

from synth import glide, hz, mix, noise, shaped, tone


@cache
def marimba(note, seconds=0.3):
    return shaped(tone(hz(note), seconds, ((1, 1, 0.16), (4, 0.3, 0.035), (9.2, 0.07, 0.012))), release=seconds / 3)


@cache
def bell(note, seconds=0.6):
    partials = ((1, 1, seconds / 3), (2, 0.25, seconds / 5), (2.76, 0.16, seconds / 8), (5.4, 0.06, seconds / 16))
    return shaped(tone(hz(note), seconds, partials), release=seconds / 3)


@cache
def pluck(note, seconds=0.2):
    return shaped(tone(hz(note), seconds, [(n, 1 / n, 0.22 / n) for n in range(1, 8)]), release=seconds / 3)


@cache
def brass(note, seconds=0.3):
    partials = [(n, n ** -1.2, 2.4 / n) for n in range(1, 10)]
    return shaped(tone(hz(note), seconds, partials, vibrato=0.004), attack=0.02, release=min(seconds / 2, 0.25))


@cache
def whistle(note, seconds):
    partials = ((1, 1, 1.2), (2, 0.12, 0.5), (3, 0.22, 0.4), (5, 0.06, 0.2))
    return shaped(tone(hz(note), seconds, partials, vibrato=0.005, vibrato_hz=5.5), attack=0.015, release=0.06)


@cache
def bass(note, seconds):
    # The overtones carry it on a phone's speaker.
    partials = ((1, 1, 0.5), (2, 0.6, 0.25), (3, 0.35, 0.14), (4, 0.18, 0.08))
    return shaped(tone(hz(note), seconds, partials), attack=0.004, release=0.04)


@cache
def pad(note, seconds):
    partials = ((1, 1, math.inf), (1.004, 0.6, math.inf), (2.003, 0.25, math.inf))
    return shaped(tone(hz(note), seconds, partials), attack=0.25, release=0.35)


def thump(start, end, seconds):
    return shaped(tone(glide(start, end, seconds / 2), seconds, ((1, 1, seconds / 3), (2, 0.3, seconds / 6))))


def burst(centre, seconds, sharpness=1, seed=1):
    return shaped(noise(centre, seconds, sharpness, seed), attack=0.001, decay=seconds / 4, release=seconds / 4)


def whoosh(start, end, seconds, sharpness=3):
    return shaped(noise(glide(start, end, seconds), seconds, sharpness), attack=seconds * 0.4, release=seconds * 0.55)


def kick():
    return thump(170, 52, 0.2)


def snare():
    return mix((0, 0.8, burst(2400, 0.16, 0.8)), (0, 0.5, thump(260, 190, 0.1)), (0.012, 0.5, burst(1300, 0.08, 2, 2)))


def hat(seconds=0.05):
    return burst(8500, seconds, 2, 3)


def cymbal(seconds=0.9):
    return burst(6500, seconds, 0.9, 4)


def run(instrument, notes, gap, seconds):
    """The notes one after another; with no gap, a chord."""
    return mix(*((index * gap, 1, instrument(note, seconds)) for index, note in enumerate(notes.split())))
