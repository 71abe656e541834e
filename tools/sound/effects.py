"""The sound effects, in the music's key of C."""

from instruments import bell, brass, burst, cymbal, marimba, pluck, run, snare, thump, whistle, whoosh
from synth import glide, hz, mix, noise, room, shaped, tone

# Name: (the function that plays it, its peak in dB). Those that repeat many times a second are short and quiet.
EFFECTS = {}

_REEDY = ((1, 1, 9), (2, 0.4, 9), (3, 0.3, 9), (4, 0.12, 9), (5, 0.08, 9))


def effect(name, peak_db):
    return lambda play: EFFECTS.setdefault(name, (play, peak_db))


@effect("1_draw", -19)
def felt_pen():
    return mix((0, 0.6, whoosh(2200, 3200, 0.05)), (0, 0.6, shaped(tone(glide(620, 784, 0.04), 0.04), 0.008, 0.02)))


@effect("2_hit", -9)
def wooden_whack():
    return mix((0, 1, thump(420, 150, 0.1)), (0, 0.8, burst(1900, 0.05, 1.5)), (0, 0.3, marimba("G5", 0.06)))


@effect("5_boss", -4)
def drums_and_low_horns():
    calls = ((0, "A2 E3 A3", 0.2), (0.24, "A2 E3 A3", 0.2), (0.48, "F2 C3 G#3 C4", 0.95))
    horns = [(at, 0.35, run(brass, chord, 0, seconds)) for at, chord, seconds in calls]
    drums = [(at, 1, thump(130, 60, 0.4)) for at, _, _ in calls]
    return room(mix(*horns, *drums, (0.48, 0.25, burst(900, 0.9, 1.2))), 0.35)


@effect("6_homerun", -4)
def crack_flight_and_twinkle():
    flight = shaped(tone(glide(520, 2100, 0.7), 0.7, vibrato=0.025, vibrato_hz=13), 0.05, 0.4, 0.2)
    return room(mix((0, 1, thump(260, 65, 0.3)), (0, 0.9, burst(2600, 0.12)), (0.04, 0.4, flight),
                    (0, 0.3, whoosh(3000, 700, 0.6)), (0.72, 0.25, run(bell, "G6 C7", 0.06, 0.4))))


@effect("7_clear", -5)
def short_fanfare():
    return room(mix((0, 0.7, run(brass, "G4 C5 E5", 0.11, 0.12)), (0.33, 0.45, run(brass, "C4 E4 C5 G5", 0, 0.8)),
                    (0.33, 0.3, cymbal(0.8)), (0.33, 0.3, run(bell, "C6 E6 G6", 0.07, 0.6))))


@effect("8_get_key", -8)
def jingling_key():
    rattle = [(index * 0.035, 0.35, burst(5200 + 900 * index, 0.06, 14, index)) for index in range(4)]
    return room(mix(*rattle, (0.1, 0.7, run(bell, "A5 E6 A6", 0.085, 0.55))))


@effect("9_clearjump", -9)
def spring():
    boing = tone(glide(170, 660, 0.3), 0.38, ((1, 1, 0.3), (2, 0.45, 0.2), (3, 0.2, 0.1)), vibrato=0.09, vibrato_hz=24)
    return mix((0, 1, shaped(boing, 0.006, release=0.14)), (0.05, 0.3, whoosh(600, 3200, 0.4)))


@effect("10_progressive_up", -11)
def filling_gauge():
    return room(run(marimba, "C5 D5 E5 G5 A5 C6 D6 E6", 0.055, 0.14), 0.15, 0.2)


@effect("14_coin", -15)
def coin():
    return mix((0, 0.7, bell("G6", 0.05)), (0.035, 1, bell("C7", 0.12)))


@effect("15_tap", -11)
def bubble():
    return shaped(tone(glide(440, hz("C6"), 0.035), 0.09, ((1, 1, 0.03), (2, 0.15, 0.015))), release=0.03)


@effect("16_get_skin", -5)
def harp_and_sparkles():
    harp = run(pluck, "F4 A4 C5 F5 G4 B4 D5 G5 B5", 0.05, 0.3)
    return room(mix((0, 0.45, harp), (0, 0.2, whoosh(1500, 7000, 0.55)), (0.5, 0.3, run(whistle, "C5 G5 E6", 0, 0.85)),
                    (0.5, 0.35, run(bell, "C6 G6 E6 C7 G6 D7 E7", 0.09, 0.5))), 0.35)


@effect("17_zako_homerun", -7)
def pop_and_fall():
    fall = shaped(tone(glide(1500, 480, 0.4), 0.4, vibrato=0.02, vibrato_hz=16), 0.02, 0.25, 0.12)
    return mix((0, 1, thump(620, 110, 0.14)), (0, 0.6, burst(1200, 0.08)), (0.05, 0.45, fall))


@effect("18_cage", -5)
def clanging_bars():
    def bar(pitch):
        return shaped(tone(pitch, 0.45, ((1, 1, 0.13), (2.76, 0.7, 0.09), (5.4, 0.4, 0.05), (8.9, 0.2, 0.03))), release=0.2)

    falls = ((0, 1, 310), (0.02, 0.7, 455), (0.16, 0.55, 590), (0.29, 0.4, 392), (0.39, 0.28, 700), (0.46, 0.18, 523))
    return room(mix((0, 1.2, thump(190, 60, 0.25)), (0, 1, burst(3200, 0.25, 0.7)),
                    *((at, level * 0.6, bar(pitch)) for at, level, pitch in falls)))


@effect("19_fight", -5)
def ringside_bell():
    partials = ((1, 1, 0.3), (1.007, 0.6, 0.35), (2, 0.45, 0.2), (2.98, 0.4, 0.14), (4.2, 0.25, 0.07))
    ding = shaped(tone(hz("G5"), 0.8, partials), release=0.3)
    return room(mix((0, 0.5, ding), (0.16, 0.6, ding), (0, 0.5, snare()), (0.16, 0.9, thump(180, 65, 0.25))))


@effect("20_cancel", -12)
def two_notes_down():
    return mix((0, 0.9, marimba("G4", 0.1)), (0.08, 1, marimba("C4", 0.2)))


@effect("21_levelup", -6)
def climbing_chords():
    steps = [(index * 0.13, 0.6, run(whistle, chord, 0.04, 0.11)) for index, chord in enumerate(("C5 E5 G5", "D5 F5 A5"))]
    return room(mix(*steps, (0.26, 0.6, run(whistle, "E5 G5", 0.04, 0.11)), (0.34, 0.7, whistle("C6", 0.4)),
                    (0.34, 0.3, bell("C7", 0.5))))


@effect("22_mow", -13)
def snip():
    return mix((0, 1, burst(glide(5200, 1700, 0.07), 0.08, 2.5)), (0.005, 0.35, thump(900, 520, 0.04)))


@effect("23_mower", -9)
def blade_drawn_out():
    ring = shaped(tone(hz("E6"), 0.4, ((1, 1, 0.14), (1.5, 0.6, 0.12), (3.01, 0.3, 0.08))), release=0.15)
    scrape = shaped(noise(glide(1400, 6500, 0.2), 0.22, 7), attack=0.12, release=0.04)
    return room(mix((0, 0.9, scrape), (0, 0.35, run(pluck, "E4 A4 E5", 0.055, 0.08)), (0.17, 0.45, ring)), 0.2, 0.2)


@effect("24_bonusclear", -4)
def grand_fanfare():
    calls = ((0, "E4 G4 C5", 0.13), (0.15, "E4 G4 C5", 0.13), (0.3, "F4 A4 F5", 0.27), (0.6, "G4 B4 G5", 0.27),
             (0.9, "C4 G4 E5 C6", 0.95))
    horns = [(at, 0.4, run(brass, chord, 0, seconds)) for at, chord, seconds in calls]
    drums = [(at, 0.4, snare()) for at in (0, 0.15, 0.3, 0.6, 0.75, 0.825)]
    return room(mix(*horns, *drums, (0.9, 0.8, thump(150, 60, 0.4)), (0.9, 0.35, cymbal()),
                    (1, 0.25, run(bell, "E6 G6 C7 E7", 0.1, 0.5))), 0.3)


@effect("25_big", -6)
def inflating():
    swells = [(index * 0.15, 0.4 + 0.15 * index, shaped(tone(glide(low, low * 2, 0.17), 0.19, _REEDY), 0.02, release=0.06))
              for index, low in enumerate(map(hz, ("C3", "E3", "G3", "C4")))]
    return room(mix(*swells, (0.6, 1.3, thump(140, 50, 0.35))), 0.2, 0.2)


@effect("26_small", -11)
def deflating():
    air = tone(glide(hz("C6"), hz("C4"), 0.5), 0.5, _REEDY[:3], vibrato=0.13, vibrato_hz=11)
    return mix((0, 0.7, shaped(air, 0.01, 0.5, 0.1)), (0, 0.2, whoosh(4000, 1200, 0.45)), (0.52, 0.5, marimba("C6", 0.1)))
