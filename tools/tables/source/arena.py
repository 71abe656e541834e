"""The arena's maps and its ten cups. Later cups draw from all of them at once."""

from arena_sheets import Boss, Cup, Map

# Opponents and bosses take the stats that the player had when the cup began, times their map's strength, times these.
OPPONENT_STRENGTH = 1.0
BOSS_STRENGTH = 1.0
# A player who can steer faces this many more opponents on each stage.
JOYSTICK_EXTRA_OPPONENTS = 1

# A boss is twice the size, so one with a long tip on either side cannot be reached at all and the fight never ends:
# give them shapes with an open side. A thrusting boss is open on three sides and needs far more strength.
COURT = Map("ground_A_boss_01_m", sky="orn", sea="ppl", strength=0.92, key="boss_court")
DISCO = Map("ground_A_boss_01_m_city", sky="ppl", sea="blu", strength=0.92, key="boss_disco")
TOMB = Map("ground_E_boss_01_m_desert", sky="orn", sea="ppl", strength=1.0, key="boss_tomb")
SUMMIT = Map("ground_E_boss_01_m_glacier", sky="pnk", sea="wht", strength=1.0, key="boss_summit")
CRATER = Map("ground_E_boss_01_m_volcano", sky="ppl", sea="red", strength=1.0, key="boss_crater")
SPEAR_STRENGTH = 1.52
TEMPLE = Map("ground_C_boss_01_m_forest", sky="blu", sea="grn", strength=SPEAR_STRENGTH, key="boss_temple")
# The keep's king swaps weapons behind its walls: at the full spear strength it can take the bot ten tries.
KEEP = Map("ground_C_boss_01_m", sky="blu", sea="wht", strength=1.42, key="boss_keep")
INFERNO = Map("ground_C_boss_01_m_volcano", sky="ppl", sea="red", strength=SPEAR_STRENGTH, key="boss_inferno")

SPEARS = "pike harpoon halberd corkscrew javelin"

# opponents, bumpers and vaults are (least, most). kinds are the odds of spinning right, spinning left and thrusting,
# and fickle is the percentage of opponents that swap weapons while they fight.
CUPS = [
    Cup(Map("ground_A_01_cheker01_m", sky="blu", sea="blu", strength=0.62),
        gang="stickman_red", shapes="bar baton crescent", opponents=(1, 1), kinds=(100, 0, 0),
        boss=Boss("king", COURT, "anchor")),
    Cup(Map("ground_A_03_cheker01_m", sky="blu", sea="blu", strength=0.72),
        gang="pc_003_red", shapes="bar staff wave vee", opponents=(1, 2), kinds=(60, 40, 0),
        boss=Boss("afro", DISCO, "spiral", kind="leftRotate")),
    Cup(Map("ground_E_02_dot01_m", sky="blu", sea="grn", strength=0.77),
        gang="red_hunter", shapes="bow hook crescent", opponents=(2, 3), kinds=(40, 30, 30), bumpers=(1, 1),
        vaults=(0, 1), boss=Boss("jedi", TEMPLE, kind="spear", walls="end-walls")),
    Cup(Map("ground_C_06_stripe01_m", sky="orn", sea="ppl", strength=0.76),
        gang="red_bandit", shapes="scythe crescent hook", opponents=(2, 4), kinds=(45, 45, 10), fickle=10,
        vaults=(1, 2), boss=Boss("pharaoh", TOMB, "scythe", kind="leftRotate", walls="side-walls")),
    Cup(Map("ground_A_04_ring01_m", sky="blu", sea="wht", strength=0.78),
        gang="red_skier", shapes="zigzag bolt staff", opponents=(3, 4), kinds=(25, 25, 50), fickle=10, bumpers=(1, 2),
        boss=Boss("yeti", SUMMIT, "anchor spiral", fickle=True, walls="end-walls")),
    Cup(Map("ground_H_05_dot01_l", sky="pnk", sea="wht", strength=0.79),
        gang="red_imp", shapes="horseshoe spiral wave", opponents=(3, 5), kinds=(40, 40, 20), fickle=25, bumpers=(0, 1),
        vaults=(1, 1), boss=Boss("demon", CRATER, "halberd vee", fickle=True)),
    Cup(Map("ground_B_06_ring01_l", sky="ppl", sea="blu", strength=0.78),
        gang="pc_003_red red_bandit", weapons="sf_red thorn_red", shapes="propeller crank zigzag bolt",
        opponents=(4, 5), kinds=(50, 50, 0), fickle=50, bumpers=(2, 3),
        boss=Boss("afro", DISCO, "spiral corkscrew vee", fickle=True, walls="side-walls")),
    Cup(Map("ground_G_02_stripe01_l", sky="blu", sea="blu", strength=0.75),
        gang="red_hunter stickman_red", weapons="sf_red thorn_red", shapes="anchor bow double_hook",
        opponents=(4, 6), kinds=(20, 20, 60), fickle=25, bumpers=(0, 2), vaults=(0, 2),
        boss=Boss("king", KEEP, kind="spear", fickle=True, walls="end-walls")),
    Cup(Map("ground_I_04_cheker01_l", sky="ppl", sea="wht", strength=0.74),
        gang="red_skier pc_003_red", weapons="thorn_red", shapes="staff scythe propeller vee", opponents=(5, 7),
        kinds=(35, 35, 30), fickle=40, bumpers=(1, 2), vaults=(1, 2),
        boss=Boss("yeti", SUMMIT, "anchor vee hook", fickle=True, walls="side-walls")),
    Cup(Map("ground_A_00_ring01_m", sky="ppl", sea="red", strength=0.81),
        gang="red_imp red_bandit", weapons="thorn_red", shapes="scythe double_hook anchor spiral crank",
        opponents=(5, 7), kinds=(35, 35, 30), fickle=60, bumpers=(1, 3), vaults=(0, 1),
        boss=Boss("demon", INFERNO, kind="spear", fickle=True)),
]

# Here a boss may meet any boss's map, so the thrusting ones and their lava stay out.
ENDLESS = dict(opponents=(3, 6), kinds=(35, 35, 30), fickle=40, bumpers=(0, 2), vaults=(0, 2),
               bosses=[number for number, cup in enumerate(CUPS) if cup.boss.kind != "spear"])
