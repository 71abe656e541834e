"""The strokes that opponents and allies fight with, seen from above with the fighter at (0, 0).

A stroke may be about 1.8 long. A weapon spins faster the less far it reaches, so keep the reach between 0.55 and 1.
The tables refer to a shape by its position here, and an opponent without one takes number 16.
"""

from math import cos, pi, radians, sin


def curve(point_at):
    """The stroke through point_at(t) for t from 0 to 1."""
    return [point_at(step / 60) for step in range(61)]


def arc(x, z, radius, from_degrees, to_degrees):
    def point_at(t):
        angle = radians(from_degrees + (to_degrees - from_degrees) * t)
        return x + radius * cos(angle), z + radius * sin(angle)

    return curve(point_at)


SHAPES = {
    "baton": [(-0.6, 0.2), (0.6, 0.2)],
    "staff": [(-0.85, 0.15), (0.85, 0.15)],
    "crescent": arc(0, -0.45, 0.85, 150, 30)[3:-3],
    "wave": curve(lambda t: (1.44 * t - 0.72, 0.2 + 0.15 * sin(2 * pi * t))),
    "hook": [(-0.6, 0.15)] + arc(0.55, 0.35, 0.2, -90, 90),
    "vee": [(-0.65, 0.55), (0, 0.1), (0.65, 0.55)],
    "horseshoe": [(-0.36, 0.58)] + arc(0, 0.3, 0.36, 180, 360) + [(0.36, 0.58)],
    "bolt": [(-0.62, 0.12), (0.1, 0.34), (-0.1, 0.08), (0.58, 0.3)],
    "zigzag": [(-0.7, 0.1), (-0.42, 0.32), (-0.14, 0.1), (0.14, 0.32), (0.42, 0.1), (0.7, 0.32)],
    "spiral": curve(lambda t: ((0.15 + 0.6 * t) * cos(3.6 * t), (0.15 + 0.6 * t) * sin(3.6 * t))),
    "propeller": arc(-0.36, -0.25, 0.44, 150, 35) + arc(0.36, 0.25, 0.44, 215, 330),
    "crank": [(-0.6, -0.15), (-0.6, 0.15), (0.6, 0.15), (0.6, 0.45)],
    "scythe": [(-0.3, 0.1)] + arc(0.2, 0.1, 0.62, 0, 62),
    "anchor": [(0.1, -0.25), (0.1, 0.85)] + arc(0.1, 0.3, 0.55, 90, 160),
    "double_hook": arc(-0.5, 0, 0.15, 240, 90) + arc(0.5, 0.3, 0.15, -90, 60),
    "bow": [(-0.78, 0.3), (-0.55, 0.1), (-0.2, 0.28), (0.2, 0.28), (0.55, 0.1), (0.78, 0.3)],
    "bar": [(-0.72, 0.18), (0.72, 0.18)],
    "pike": [(0.15, -0.35), (0.15, 0.98)],
    "harpoon": [(0.15, -0.3), (0.15, 0.95), (0.36, 0.68)],
    "halberd": [(0.15, -0.25), (0.15, 0.5), (0.42, 0.55), (0.42, 0.72), (0.15, 0.75), (0.15, 0.98)],
    "corkscrew": curve(lambda t: (0.15 + 0.08 * sin(5 * pi * t), -0.2 + 1.15 * t)),
    "javelin": [(0.15, -0.6), (0.15, 0.8)],
}

# These must fit the player's ink at level 1.
ALLY_SHAPES = "staff crescent wave"
