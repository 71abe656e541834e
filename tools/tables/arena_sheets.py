"""Turns the cups of source/arena.py into the map list and the opponent and boss patterns."""

from dataclasses import dataclass

from geometry_tables import shape_ids
from sheets import sheet

STAGES_PER_CUP = 4
GROUND_COLORS = "gry brn grn orn blu red yel".split()
AI_KINDS = ("rightRotate", "leftRotate", "spear")
WALLS = {None: None, "end-walls": "上下", "side-walls": "左右"}

# The first column of each block of the pattern sheet. That cell holds the level from which the block applies.
BLOCKS = {"skins": 0, "weapon_skins": 3, "shapes": 6, "spears": 9, "maps": 12, "bosses": 15, "boss_maps": 18,
          "kind": 21, "fickle": 25, "opponents": 29, "gimmicks": 33}


@dataclass
class Map:
    """An ordinary map's key is made of its colours and its pattern. Its icon has the same name."""

    ground: str
    sky: str
    sea: str
    strength: float
    key: str = None

    def __post_init__(self):
        color_code, pattern = self.ground.split("_")[2:4]
        self.color = "gry" if color_code == "boss" else GROUND_COLORS[int(color_code)]
        self.key = self.key or f"{self.sky}01_{self.color}01_{self.sea}01_{pattern}"


@dataclass
class Boss:
    skin: str
    map: Map
    shapes: str = "pike"
    kind: str = "rightRotate"
    fickle: bool = False
    walls: str = None


@dataclass
class Cup:
    map: Map
    boss: Boss
    gang: str
    shapes: str
    opponents: tuple
    kinds: tuple
    weapons: str = "sf_red"
    fickle: int = 0
    bumpers: tuple = (0, 0)
    vaults: tuple = (0, 0)


def unique(values):
    return list(dict.fromkeys(values))


def map_list(arena):
    maps = [cup.map for cup in arena.CUPS] + [cup.boss.map for cup in arena.CUPS]
    rows = {
        m.key: [m.key, m.ground, f"sky_{m.sky}", f"sea_{m.sea}", m.strength * arena.OPPONENT_STRENGTH,
                m.strength * arena.BOSS_STRENGTH, m.color, m.sky, m.sea, m.key]
        for m in maps
    }
    heading = ["key", "ground", "sky", "sea", "strength", "boss strength", "ground colour", "sky colour", "sea colour",
               "icon"]
    return {"map_def": sheet(heading, rows.values())}


def boss_patterns(arena):
    """A boss's id is the number of its cup."""
    rows = (
        [number, boss.skin, "boss_axe", boss.kind, int(boss.fickle), shape_ids(boss.shapes),
         shape_ids(arena.SPEARS), WALLS[boss.walls]]
        for number, boss in enumerate(cup.boss for cup in arena.CUPS)
    )
    heading = ["id", "skin", "weapon skin", "AI", "changes weapon", "shapes", "spear shapes", "walls"]
    return {"boss_range_data": sheet(heading, rows)}


def pattern_rows(first_level, pool, rules, spears, extra_opponents):
    """The rows that apply from first_level: looks and places from the cups in pool (by number), odds from rules."""

    def cells(**blocks):
        return {BLOCKS[name] + offset: value
                for name, values in blocks.items() for offset, value in enumerate([first_level, *values])}

    def gather(field):
        return unique(word for cup in pool.values() for word in getattr(cup, field).split())

    bosses = rules.get("bosses", list(pool))
    rows = [cells(kind=weight) for weight in zip(AI_KINDS, rules["kinds"])]
    rows[0] |= cells(
        skins=[gather("gang")],
        weapon_skins=[gather("weapons")],
        shapes=[shape_ids(" ".join(gather("shapes")))],
        spears=[shape_ids(spears)],
        maps=[[cup.map.key for cup in pool.values()]],
        bosses=[bosses],
        boss_maps=[unique(pool[number].boss.map.key for number in bosses)],
        opponents=[count + extra_opponents for count in rules["opponents"]],
        gimmicks=[*rules["bumpers"], *rules["vaults"]],
        fickle=[1, rules["fickle"]],
    )
    rows[1] |= cells(fickle=[0, 100 - rules["fickle"]])
    return rows


def opponent_patterns(arena, joystick):
    cups = dict(enumerate(arena.CUPS))
    ranges = [({number: cup}, vars(cup)) for number, cup in cups.items()] + [(cups, arena.ENDLESS)]
    extra = arena.JOYSTICK_EXTRA_OPPONENTS if joystick else 0
    rows = [row for number, (pool, rules) in enumerate(ranges)
            for row in pattern_rows(number * STAGES_PER_CUP, pool, rules, arena.SPEARS, extra)]
    return {"npc_pattern_data": sheet({column: name for name, column in BLOCKS.items()}, rows)}
