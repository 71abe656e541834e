"""Every skin, and how it is won. Each needs a model, or three weapon parts, of the same name in src/content."""

DEFAULT_SKIN = "stickman_blue"
DEFAULT_WEAPON = "Lightsaber_blue"

# A number is a weight in the shop's random unlock. The others are the three prize pools, which hand their skins out in
# the order given here, and the skins that only opponents wear.
COMMON, RARE = 30, 10
CHEST, PERCENT, CHOOSE_ONE, OPPONENT = "chest", "percent", "choose one", "opponent"

SKINS = {
    "stickman_blue": COMMON, "ninja": COMMON, "pirate": COMMON, "cowboy": COMMON, "chef": COMMON, "viking": COMMON,
    "bunny": COMMON, "cat": COMMON, "diver": COMMON, "mushroom": COMMON,
    "jester": RARE, "wizard": RARE, "knight": RARE, "robot": RARE, "astronaut": RARE,

    "samurai": CHEST, "alien": CHEST, "dragon": CHEST,
    "hero": PERCENT, "shark": PERCENT, "angel": PERCENT,
    "unicorn": CHOOSE_ONE, "snowman": CHOOSE_ONE,

    "stickman_red": OPPONENT, "pc_003_red": OPPONENT, "red_hunter": OPPONENT, "red_bandit": OPPONENT,
    "red_skier": OPPONENT, "red_imp": OPPONENT,
}

# key: (model, the shapes that it fights with)
BOSSES = {
    "king": ("boss_king", "staff crescent"),
    "jedi": ("boss_monk", "staff wave propeller"),
    "pharaoh": ("boss_pharaoh", "hook scythe crescent"),
    "afro": ("boss_disco", "zigzag spiral wave"),
    "yeti": ("boss_yeti", "anchor horseshoe double_hook"),
    "demon": ("boss_demon", "scythe halberd double_hook propeller"),
}

# key: (how it is won, how it moves in the player's hands)
WEAPONS = {
    "Lightsaber_blue": (COMMON, "RightRotate"),
    "bamboo": (COMMON, "LeftRotate"),
    "pencil": (COMMON, "Spear"),
    "candy": (COMMON, "RightRotate"),
    "bone": (COMMON, "LeftBoomerang"),
    "chain": (COMMON, "RightFunnel"),
    "banana": (COMMON, "RightBoomerang"),
    "rose": (COMMON, "LeftRotate"),
    "sausage": (COMMON, "LeftFunnel"),
    "bubble": (COMMON, "RightMiniFunnel2"),
    "wrench": (RARE, "LeftMiniFunnel2"),
    "katana": (RARE, "RightDoubleSword"),
    "icicle": (RARE, "LeftDoubleSword"),
    "trident": (RARE, "Spear"),
    "bee": (RARE, "RightMiniFunnel4"),

    "flame": (CHEST, "RightRotate"),
    "galaxy": (CHEST, "LeftMiniFunnel4"),
    "royal": (CHEST, "RightDoubleSword"),
    "thunder": (PERCENT, "RightBoomerang"),
    "rainbow": (PERCENT, "RightFunnel"),
    "rocket": (PERCENT, "Spear"),
    "serpent": (PERCENT, "LeftRotate"),
    "shuriken": (CHOOSE_ONE, "RightMiniFunnel4"),

    "sf_red": (OPPONENT, "RightRotate"),
    "thorn_red": (OPPONENT, "RightRotate"),
    "boss_axe": (OPPONENT, "RightRotate"),
}
# A weapon's parts are <stem>_start, <stem>_src and <stem>_end. The stem is its key unless it is listed here.
PART_STEMS = {"Lightsaber_blue": "sf_blue"}
