"""The file format that the game reads, and small helpers that the table builders share."""

import json


def require(condition, message):
    if not condition:
        raise SystemExit(f"error: {message}")


def interpolate(points, x):
    """The value at x on the line through points, which stays level beyond its ends."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * max(x - x0, 0) / (x1 - x0)
    return points[-1][1]


def cell_text(value):
    if isinstance(value, bool):
        return "1" if value else ""
    if isinstance(value, float):
        return f"{round(value, 2):g}"
    if isinstance(value, list):
        return ",".join(map(cell_text, value))
    return "" if value is None else str(value)


def row(cells):
    """A row from a list of cells, or from a dict of them by column. Blank cells are left out."""
    columns = sorted(cells.items()) if isinstance(cells, dict) else enumerate(cells)
    texts = ((column, cell_text(value)) for column, value in columns)
    return {f"value{column or ''}": text for column, text in texts if text}


def sheet(heading, rows):
    return [row(heading), *map(row, rows)]


def to_text(table):
    """JSON with one line for each row, so that a change shows up as one line in a diff."""

    def compact(value):
        return json.dumps(value, ensure_ascii=False, separators=(",", ":"))

    def member(name, value):
        if isinstance(value, list) and value and isinstance(value[0], dict):
            return f'"{name}":[\n' + ",\n".join(map(compact, value)) + "\n]"
        return f'"{name}":{compact(value)}'

    return "{\n" + ",\n".join(member(*item) for item in table.items()) + "\n}\n"
