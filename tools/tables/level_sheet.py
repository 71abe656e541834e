"""Turns the areas of source/levels.py into the wide level design sheet."""

from dataclasses import dataclass

from geometry_tables import shape_ids
from player_sheets import platform_player_stats
from sheets import interpolate, require, sheet
from source import balance, catalogue

PLATFORMS, GIMMICKS, OPPONENTS = 4, 2, 10
# Points for items and gimmicks on every ground. A gimmick on a point that the ground lacks is put in the wrong place.
ITEM_POINTS = 6

# The groups of columns in order, and how many cells each has. src/data/level/MultiPlatformLevelDesign.cpp reads them.
GROUPS = {
    **dict.fromkeys("level area loop key platforms mowing".split(), 1),
    **dict.fromkeys("shape size".split(), PLATFORMS),
    **dict.fromkeys("style color sea sky".split(), 1),
    **dict.fromkeys("gimmick gimmick_point".split(), PLATFORMS * GIMMICKS),
    "walls": PLATFORMS,
    "allies": 1,
    "opponents": PLATFORMS,
    **dict.fromkeys("boss has_key weapon_shape ai fickle weapon_shapes power critical spin recover move defence gauge "
                    "scale skin weapon".split(), PLATFORMS * OPPONENTS),
}
FIRST_COLUMN = {name: sum(list(GROUPS.values())[:index]) for index, name in enumerate(GROUPS)}

SHAPES = "circle star square triangle hexagon eight five heart dsquare".split()
WALLS = {"end-walls": "TopBottom", "side-walls": "RightLeft"}
WALLED_SHAPES = ("circle", "square", "hexagon")


@dataclass
class Area:
    """An area has a background (style) or a sea and a sky; gang and boss are the skins of its opponents."""

    name: str
    color: str
    gang: str
    boss: str
    levels: list
    style: str = None
    sea: str = None
    sky: str = None
    loop: bool = False


class Level:
    """`scenery` may replace the area's color, sea or sky."""

    def __init__(self, *platforms, allies=0, key=False, tweak=1.0, **scenery):
        self.platforms, self.allies, self.key, self.tweak, self.scenery = platforms, allies, key, tweak, scenery


@dataclass
class Mowing:
    picture: str


def parse_opponents(text):
    """"brute, 2 runt" gives ["brute", "runt", "runt"]."""
    roles = []
    for entry in text.split(","):
        *count, role = entry.split()
        roles += [role] * int(*count or [1])
    return roles


class LevelRow:
    """The cells of one level, by column."""

    def __init__(self, index, area, level, garden):
        self.index, self.area, self.level = index, area, level
        self.cells = {}
        self.put(level=index, area=area.name, loop=area.loop)
        if isinstance(level, Mowing):
            self.put(platforms=1, mowing=level.picture, style=garden["style"], color=garden["color"])
            self.put_ground(0, garden["ground"])
            return

        self.check(1 <= len(level.platforms) <= PLATFORMS, f"needs 1 to {PLATFORMS} platforms")
        self.put(platforms=len(level.platforms), key=level.key, allies=level.allies or None)
        self.put(**{"style": area.style, "color": area.color, "sea": area.sea, "sky": area.sky, **level.scenery})
        for platform, text in enumerate(level.platforms):
            ground, contents = text.split(":")
            opponents, _, extras = contents.partition("|")
            self.put_ground(platform, ground)
            self.put_opponents(platform, parse_opponents(opponents))
            self.put_extras(platform, extras.split(), ground.split()[0])

    def check(self, condition, message):
        require(condition, f"level {self.index} ({self.area.name}) {message}")

    def put(self, slot=0, **values):
        for group, value in values.items():
            self.cells[FIRST_COLUMN[group] + slot] = value

    def put_ground(self, platform, ground):
        shape, size = ground.split()
        self.check(shape in SHAPES and size in ("s", "m", "l"), f"names an unknown ground: {ground}")
        self.put(platform, shape=shape, size=size)

    def put_extras(self, platform, extras, shape):
        for walls in (extra for extra in extras if extra in WALLS):
            self.check(shape in WALLED_SHAPES, f"has walls on a {shape}")
            self.put(platform, walls=WALLS[walls])
        for slot, extra in enumerate(extra for extra in extras if extra not in WALLS):
            gimmick, _, point = extra.partition("@")
            placed = point.isdigit() and int(point) < ITEM_POINTS
            self.check(slot < GIMMICKS and gimmick in ("bumper", "vault") and placed, f"cannot place {extra}")
            self.put(platform * GIMMICKS + slot, gimmick=gimmick, gimmick_point=point)

    def put_opponents(self, platform, roles):
        self.check(len(roles) <= OPPONENTS, f"has more than {OPPONENTS} opponents on a platform")
        self.put(platform, opponents=len(roles))
        crowd = len(roles) / (1 + balance.ALLY_WORTH * self.level.allies)
        strength = interpolate(balance.DIFFICULTY, self.index) * self.level.tweak / crowd**balance.CROWD_EXPONENT
        for place, name in enumerate(roles):
            self.put_opponent(platform * OPPONENTS + place, self.role(name), strength, self.index + platform + place)

    def role(self, name):
        if name == "boss":
            return {
                **balance.BOSS,
                "skin": self.area.boss,
                "shapes": catalogue.BOSSES[self.area.boss][1],
                "size": interpolate(balance.BOSS_SIZE, self.index),
                "defence": interpolate(balance.BOSS_DEFENCE, self.index),
            }
        self.check(name in balance.ROLES, f"names an unknown role: {name}")
        return {"skin": self.area.gang, **balance.ROLES[name]}

    def put_opponent(self, slot, role, strength, turn):
        player = platform_player_stats(interpolate(balance.EXPECTED_PLAYER_LEVEL, self.index))
        shapes = shape_ids(role["shapes"])
        self.put(
            slot,
            boss="defence" in role,
            defence=role.get("defence"),
            skin=role["skin"],
            weapon=role.get("weapon"),
            scale=role["size"] if role["size"] != 1 else None,
            weapon_shape=shapes[turn % len(shapes)],
            power=player["power"] * strength * role["strength"],
            critical=player["critical"] * strength * role["strength"],
            spin=player["spin"] * role["spin"],
            recover=player["recover"] * role["spin"],
            move=player["move"] * role["move"],
            gauge=round(player["gauge"] * role["gauge"]),
        )
        if role.get("fickle"):
            self.put(slot, fickle=True, weapon_shapes=shapes)


def level_design(areas, garden):
    levels = [(area, level) for area in areas for level in area.levels]
    rows = (LevelRow(index, area, level, garden).cells for index, (area, level) in enumerate(levels))
    return {"level_def": sheet({column: name for name, column in FIRST_COLUMN.items()}, rows)}
