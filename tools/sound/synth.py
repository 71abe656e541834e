"""A small synthesiser. A signal is a list of samples; times are seconds and pitches hertz."""

import math
import random
import struct
import wave

RATE = 32000
TAU = 2 * math.pi
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note):
    """The pitch of a note such as "A4" or "F#5"."""
    semitone = _SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def glide(start, end, seconds):
    """A pitch that slides evenly and then stays."""
    return lambda t: start * (end / start) ** min(t / seconds, 1)


def _over_time(value):
    return value if callable(value) else lambda _: value


def tone(pitch, seconds, partials=((1, 1, math.inf),), vibrato=0, vibrato_hz=6):
    """A sum of sines. Each partial is (multiple of the pitch, level, seconds to fall to 1/e)."""
    pitch = _over_time(pitch)
    signal, phase = [], 0
    for index in range(samples(seconds)):
        t = index / RATE
        now = pitch(t) * (1 + vibrato * math.sin(TAU * vibrato_hz * t))
        phase += TAU * now / RATE
        signal.append(sum(level * math.exp(-t / decay) * math.sin(phase * multiple)
                          for multiple, level, decay in partials if now * multiple < RATE * 0.45))
    return signal


def noise(centre, seconds, sharpness=1, seed=1):
    """Noise through a band-pass filter, whose centre may move."""
    centre = _over_time(centre)
    source = random.Random(seed)
    signal, band_state, low_state = [], 0, 0
    for index in range(samples(seconds)):
        g = math.tan(math.pi * centre(index / RATE) / RATE)
        band = (band_state + g * (source.random() * 2 - 1 - low_state)) / (1 + g * (g + 1 / sharpness))
        band_state = 2 * band - band_state
        low_state += 2 * g * band
        signal.append(band)
    return normalised(signal)


def shaped(signal, attack=0.002, decay=math.inf, release=0.01):
    """Fades a signal in, lets it die away and fades it out, so that neither end clicks."""
    last = len(signal) - 1
    return [value * min(index / samples(attack), 1) * math.exp(-index / RATE / decay)
            * min((last - index) / samples(release), 1) for index, value in enumerate(signal)]


def add(track, signal, at, level=1):
    start = samples(at)
    track.extend([0] * (start + len(signal) - len(track)))
    for index, value in enumerate(signal, start):
        track[index] += value * level


def mix(*layers):
    """Each layer is (start, level, signal)."""
    track = []
    for at, level, signal in layers:
        add(track, signal, at, level)
    return track


def room(signal, wet=0.2, tail=0.35):
    """Adds the soft echoes of a small room, which die away within `tail`."""
    dry = signal + [0] * samples(tail)
    echoes = [0] * len(dry)
    for delay in (0.0297, 0.0371, 0.0411, 0.0437):
        gap, feedback = samples(delay), 0.003 ** (delay / tail)
        line, dulled = list(dry), 0
        for index in range(gap, len(line)):
            dulled += 0.55 * (line[index - gap] - dulled)
            line[index] += feedback * dulled
            echoes[index] += dulled / 4
    return [a + wet * b for a, b in zip(dry, echoes)]


def normalised(signal, peak_db=0):
    gain = 10 ** (peak_db / 20) / max(map(abs, signal))
    return [value * gain for value in signal]


def write(path, signal):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(value * 32767) for value in signal)))
