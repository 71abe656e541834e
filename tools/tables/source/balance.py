"""Prices, the player's growth and the difficulty of the platform levels."""

ECONOMY = {
    "defaultCoin": 100,
    "winCoin": 100,
    "loseCoin": 30,
    "enemyKilledCoin": 10,
    "damageVaultCoin": 3,
    "breakVaultCoin": 25,
    "breakBonusCoin": 2,
    "extraCoin": 250,
    # Level 2 costs the price, and each further level adds to it.
    "totalLevelPrice": 200, "totalLevelAddPrice": 50,
    "inkLevelPrice": 120, "inkLevelAddPrice": 40,
    "speedLevelPrice": 150, "speedLevelAddPrice": 50,
    "powerLevelPrice": 150, "powerLevelAddPrice": 50,
    "offlineCoinLevelPrice": 100, "offlineCoinLevelAddPrice": 50,
    # The step grows too: 300, 325, 375, 450 ...
    "randomUnlockSkinPrice": 300, "randomUnlockSkinAddPrice": 25,
    "randomUnlockWeaponPrice": 350, "randomUnlockWeaponSkinAddPrice": 25,
    "friendNpcPrice": 300,
    "friendNpcPercent": 60,
    "friendNpcSpawnMinEnemyCount": 4,
    "MaxKeyCount": 3,
    "AdAddKeyCount": 3,
    "percentUp": 20, "percentUpByAd": 20, "percentMax": 100,
    "coinSmallIconLine": 100, "coinMidIconLine": 500,
    "winAdLotteryDataList": [
        {"colorCode": "#2f7bff", "mag": 2, "weight": 25},
        {"colorCode": "#47d35e", "mag": 3, "weight": 20},
        {"colorCode": "#f2434f", "mag": 5, "weight": 10},
        {"colorCode": "#2f7bff", "mag": 2, "weight": 25},
        {"colorCode": "#9b6bff", "mag": 4, "weight": 20},
    ],
    "boosterSpawnStartLevel": 4,
    "gimmickSpawnStartLevel": 8,
    "fov": [54],
}

# The nine chests hold these and the best prize, which is coins too once every chest skin is owned.
CHEST_COINS = [30, 30, 50, 50, 75, 120, 200, 550]
CHEST_JACKPOT = 1000
# The levels, counted from 0, that open with the choose-one prize.
CHOOSE_ONE_LEVELS = [7, 17, 27]

# The player's stats at the first and the last level. Above a spin of 2.5 a tip skips through bodies.
PLAYER_LEVELS = 40
PLAYER = {
    "ink": (60, 100),
    "power": (1.2, 2.0),
    "critical": (10, 16),
    "spin": (1.2, 1.8),
    "recover": (1.2, 1.8),
    "move": (1.3, 1.8),
    "gauge": (35, 60),
    "rush": (20, 26),
    "offline": (1, 4.9),
}
# Without a joystick the player cannot step back from the rim, so the arena's draw-only table rushes harder.
DRAW_ONLY_RUSH = 1.15
# Scales both powers of everybody in the platform mode, where fighters also go down and are then thrown far. The less it
# is, the more hits a fight takes.
PLATFORM_PUSH = 0.6
# Below 1, the early levels give more than the late ones.
GROWTH_EXPONENT = 0.8

# Difficulty. An opponent's power and critical power are
#     the expected player's  x  DIFFICULTY  x  its role's strength  x  its level's tweak  /  crowd ** CROWD_EXPONENT
# where the crowd is the number of opponents on its platform, less the allies' share.
# Both curves are (level index, value), joined by straight lines.
EXPECTED_PLAYER_LEVEL = [(0, 1), (10, 6), (25, 13), (49, 20)]
DIFFICULTY = [(0, 0.45), (3, 0.64), (10, 0.84), (30, 0.9), (49, 0.95)]
CROWD_EXPONENT = 0.4
# What an ally is worth, in players.
ALLY_WORTH = 0.4

# strength, spin, move and gauge are relative to the expected player's. The opponents of a role take its shapes in
# turn; one that is fickle also swaps between them while it fights. Only bosses have defence.
ROLES = {
    "rookie": dict(strength=0.7, spin=0.6, move=0.65, gauge=0.6, size=1.0, shapes="bar baton crescent"),
    "grunt": dict(strength=1.0, spin=0.75, move=0.85, gauge=0.8, size=1.0, shapes="staff hook wave crescent vee"),
    "runt": dict(strength=0.7, spin=0.7, move=1.1, gauge=0.45, size=0.85, shapes="baton horseshoe bolt"),
    "lancer": dict(strength=1.0, spin=0.85, move=0.8, gauge=0.7, size=1.0, shapes="pike harpoon halberd corkscrew"),
    "juggler": dict(strength=1.0, spin=0.8, move=0.95, gauge=0.8, size=1.0, shapes="zigzag spiral propeller crank",
                    fickle=True, weapon="thorn_red"),
    "brute": dict(strength=1.3, spin=0.65, move=0.7, gauge=1.3, size=1.25, shapes="scythe anchor double_hook",
                  weapon="thorn_red"),
}
BOSS = dict(strength=1.1, spin=0.8, move=0.85, gauge=1.8, fickle=True, weapon="boss_axe")
BOSS_SIZE = [(5, 1.5), (49, 2.0)]
BOSS_DEFENCE = [(5, 1.0), (49, 1.8)]
