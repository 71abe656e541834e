#!/usr/bin/env python3
"""Writes the game's tables into assets/ from the sources in source/.

  source/balance.py        prices, the player's growth, opponent roles and the difficulty knobs
  source/levels.py         the platform levels
  source/arena.py          the arena's maps and cups
  source/catalogue.py      skins, weapons and prize pools
  source/weapon_shapes.py  the strokes that opponents fight with
  source/mowing.py         the pictures of the mowing levels
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import arena_sheets
import geometry_tables
import level_sheet
import player_sheets
from sheets import require, to_text
from source import arena, levels

ASSETS = Path(__file__).resolve().parents[2] / "assets"
REMOTE_PRESETS = 4


def tables():
    """Every table, by its path below assets/."""
    design = level_sheet.level_design(levels.AREAS, levels.GARDEN) | player_sheets.choose_one_prizes()
    settings = {
        "Setting": player_sheets.settings(),
        "LevelTable": player_sheets.arena_stats(joystick=False),
        "JoystickLevelTable": player_sheets.arena_stats(joystick=True),
        "PtpLevelTable": player_sheets.platform_stats(),
        "ActorAvatarList": player_sheets.skins(),
        "WeaponAvatarList": player_sheets.weapons(),
        "BonusTable": player_sheets.chests(),
        "PercentBonus": player_sheets.percent_prizes(),
        "MapList": arena_sheets.map_list(arena),
        "NpcPattern": arena_sheets.opponent_patterns(arena, joystick=False),
        "JoystickNpcPattern": arena_sheets.opponent_patterns(arena, joystick=True),
        "BossPattern": arena_sheets.boss_patterns(arena),
        "JoystickBossPattern": arena_sheets.boss_patterns(arena),
        "BonusLevelBreakableObjectTable": geometry_tables.mowing_layouts(),
        **{f"MultiPlatformLevelDesign{preset}": design for preset in range(REMOTE_PRESETS)},
    }
    return {
        "enemy_weapon.json": geometry_tables.weapon_shapes(),
        **{f"settings/{name}.json": table for name, table in settings.items()},
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="write nothing, and fail if a table is out of date")
    check_only = parser.parse_args().check

    for name, table in tables().items():
        path, text = ASSETS / name, to_text(table)
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        require(not check_only, f"assets/{name} is out of date: run tools/tables/generate.py")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        print(f"wrote assets/{name}")


if __name__ == "__main__":
    main()
