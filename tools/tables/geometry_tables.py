"""The two tables that hold points: the opponents' weapon shapes and the mowing layouts."""

from math import dist

from sheets import require
from source import mowing
from source.weapon_shapes import SHAPES

POINT_SPACING = 0.03
# An opponent has 60 pieces and two tips.
MOST_POINTS = 62


def shape_ids(names):
    """The numbers that the game knows the named shapes by."""
    for name in names.split():
        require(name in SHAPES, f"there is no weapon shape called {name}")
    return [list(SHAPES).index(name) for name in names.split()]


def resample(stroke):
    points = [stroke[0]]
    to_next = POINT_SPACING
    for start, end in zip(stroke, stroke[1:]):
        length = dist(start, end)
        while to_next <= length:
            points.append([a + (b - a) * to_next / length for a, b in zip(start, end)])
            to_next += POINT_SPACING
        to_next -= length
    return points


def weapon_shapes():
    shapes = []
    for name, stroke in SHAPES.items():
        points = resample(stroke)
        require(3 <= len(points) <= MOST_POINTS, f"the shape {name} has {len(points)} points")
        # Adding 0.0 turns a rounded -0.0 into 0.0.
        shapes.append({"pos_list": [round(value, 3) + 0.0 for point in points for value in point]})
    return {"data_list": shapes}


def plant(name, picture):
    rows = [line.split() for line in picture.strip().splitlines()]
    for down, letters in enumerate(rows):
        require(len(letters) == len(rows[0]), f"row {down + 1} of the picture {name} has another width")
        for across, letter in enumerate(letters):
            if letter == ".":
                continue
            x = round(mowing.CENTRE[0] + (across - (len(letters) - 1) / 2) * mowing.COLUMN_SPACING, 2)
            z = round(mowing.CENTRE[1] - (down - (len(rows) - 1) / 2) * mowing.ROW_SPACING, 2)
            where = f"row {down + 1}, column {across + 1} of the picture {name}"
            require(dist((x, z), (0, 0)) <= mowing.FIELD_RADIUS, f"{where} is off the field")
            require(dist((x, z), mowing.PLAYER_POINT) >= mowing.PLAYER_CLEARANCE, f"{where} is too near the player")
            yield {"value": mowing.PLANTS[letter], "x": x, "y": z}


def mowing_layouts():
    layouts = [{"mapname": name, "data": list(plant(name, picture))} for name, picture in mowing.PICTURES.items()]
    return {"bonus_levels": layouts}
