"""The tables about the player: settings, stats, skins and prizes."""

from itertools import zip_longest

from geometry_tables import shape_ids
from sheets import sheet
from source import balance, catalogue
from source.weapon_shapes import ALLY_SHAPES

SHOP_HEADING = ["on offer", "random unlock", "special", "weight"]
PRIZE_HEADING = ["id", "prize", "type"]


def settings():
    skin, weapon = catalogue.DEFAULT_SKIN, catalogue.DEFAULT_WEAPON
    return {
        **balance.ECONOMY,
        "defaultAvatar": skin,
        "defaultWeaponAvatar": weapon,
        "defaultUnlockAvatars": [skin],
        "defaultUnlockWeaponAvatars": [weapon],
        "friendNpcAvatar": skin,
        "friendNpcWeaponAvatar": weapon,
        "friendNpcWeaponIds": shape_ids(ALLY_SHAPES),
    }


def player_stats(level):
    straight = (level - 1) / (balance.PLAYER_LEVELS - 1)
    stats = {}
    for name, (first, last) in balance.PLAYER.items():
        # Ink comes in whole pieces, and every level must add one.
        share = straight if name == "ink" else straight**balance.GROWTH_EXPONENT
        stats[name] = first + (last - first) * share
    return {**stats, "level": level, "ink": round(stats["ink"])}


def platform_player_stats(level):
    stats = player_stats(level)
    return {**stats, **{name: stats[name] * balance.PLATFORM_PUSH for name in ("power", "critical")}}


def stat_table(columns, stats_at, rush_factor=1):
    levels = map(stats_at, range(1, balance.PLAYER_LEVELS + 1))
    levels = ({**stats, "rush": stats["rush"] * rush_factor} for stats in levels)
    return {"level_def": sheet(columns, ([stats[column] for column in columns] for stats in levels))}


def arena_stats(joystick):
    columns = "level ink power critical spin recover rush offline".split()
    return stat_table(columns, player_stats, 1 if joystick else balance.DRAW_ONLY_RUSH)


def platform_stats():
    return stat_table("level ink power critical spin recover move gauge rush offline".split(), platform_player_stats)


def shop_cells(won_by):
    if won_by == catalogue.OPPONENT:
        return [0, 0, 0, 0]
    return [1, 1, 0, won_by] if isinstance(won_by, int) else [1, 0, 1, 0]


def skins():
    rows = [[key, key, *shop_cells(won_by)] for key, won_by in catalogue.SKINS.items()]
    rows += [[key, model, *shop_cells(catalogue.OPPONENT)] for key, (model, _) in catalogue.BOSSES.items()]
    return {"actor_avatar_def": sheet(["key", "model", *SHOP_HEADING], rows)}


def weapons():
    rows = []
    for key, (won_by, movement) in catalogue.WEAPONS.items():
        stem = catalogue.PART_STEMS.get(key, key)
        rows.append([key, f"{stem}_start", f"{stem}_src", f"{stem}_end", *shop_cells(won_by), movement])
    return {"weapon_avatar_def": sheet(["key", "start", "piece", "end", *SHOP_HEADING, "type"], rows)}


def prize_rows(pool):
    """A pool's prizes, characters and weapons by turns."""
    characters = [[key, "actor"] for key, won_by in catalogue.SKINS.items() if won_by == pool]
    arms = [[key, "weapon"] for key, (won_by, _) in catalogue.WEAPONS.items() if won_by == pool]
    prizes = [prize for pair in zip_longest(characters, arms) for prize in pair if prize]
    return [[number, *prize] for number, prize in enumerate(prizes)]


def chests():
    return {
        "bonus_best_def": sheet(PRIZE_HEADING, [*prize_rows(catalogue.CHEST), [-1, balance.CHEST_JACKPOT, "coin"]]),
        "bonus_coin_table_def": sheet(["id", "coins"], map(list, enumerate(balance.CHEST_COINS))),
    }


def percent_prizes():
    return {"percent_bonus_def": sheet(PRIZE_HEADING, prize_rows(catalogue.PERCENT))}


def choose_one_prizes():
    # Saves remember an event by its name, so the name does not depend on the level.
    events = ([f"choice_{number}", level] for number, level in enumerate(balance.CHOOSE_ONE_LEVELS, 1))
    return {
        "select_get_def": sheet(PRIZE_HEADING, prize_rows(catalogue.CHOOSE_ONE)),
        "select_get_level_def": sheet(["event", "from level"], events),
    }
