"""The platform levels, area by area.

A level lists one to four platforms, each written "shape size: opponents | extras".
  shape      circle, star, square, triangle, hexagon, eight, five, heart or dsquare
  size       s, m or l
  opponents  up to ten, by the roles of balance.py. The boss goes first and in an odd crowd, which centres it.
  extras     bumper@N and vault@N on item point N (0 to 5), two at most, and end-walls or side-walls, which only
             circles, squares and hexagons have. Extras show only where gimmicks are switched on.
`tweak` scales the strength of one level's opponents; the overall curve is in balance.py.

Level 0 is the tutorial. Boosters are introduced on level 4 and gimmicks on level 8, so those stay ordinary. The area
strip takes its picture from an area's first level, so that is never the mowing level.
"""

from level_sheet import Area, Level, Mowing

AREAS = [
    Area("rooftops", style="city", color="gry", gang="stickman_red", boss="king", levels=[
        Level("circle s: rookie"),
        Level("circle m: rookie", "hexagon m: 2 rookie"),
        Level("square m: 2 rookie", "circle m: grunt, 2 rookie", key=True, tweak=0.85),
        Mowing("Sheet1"),
        Level("hexagon m: 2 grunt", "circle l: grunt, 4 rookie", allies=1, key=True),
        Level("circle m: boss", key=True),
    ]),
    Area("treetops", style="forest", color="grn", gang="red_hunter", boss="jedi", levels=[
        Level("five m: 2 grunt", "circle m: lancer, 2 rookie"),
        Level("heart l: 3 runt", "hexagon l: 6 runt", key=True),
        Level("circle m: 2 lancer | bumper@0 vault@2", "square l: 3 grunt, 2 runt | vault@1", allies=1),
        Mowing("mushroom"),
        Level("triangle l: 3 grunt | bumper@3", "hexagon m: boss, 2 rookie | end-walls", key=True),
    ]),
    Area("dunes", style="desert", color="brn", gang="red_bandit", boss="pharaoh", levels=[
        Level("square s: brute", "dsquare m: 2 grunt, 2 runt | vault@4"),
        Level("triangle m: 2 lancer", "star l: 3 grunt | bumper@1", "circle m: brute, 2 grunt", key=True),
        Mowing("star"),
        Level("circle l: 4 grunt, 4 rookie | bumper@0 bumper@3", "eight l: 2 brute, 2 lancer", allies=2),
        Level("hexagon m: 3 lancer | vault@2", "square m: boss, 2 grunt | side-walls", key=True),
    ]),
    Area("lagoon", sky="blu", sea="blu", color="yel", gang="stickman_red", boss="afro", levels=[
        Level("heart m: 2 juggler", "star l: juggler, 4 runt | vault@0", color="orn"),
        Mowing("fish"),
        Level("circle l: 10 runt | bumper@1 bumper@4", allies=1, color="grn", sea="grn", key=True),
        Level("eight m: 2 grunt", "five l: 2 juggler, 2 lancer | vault@3", "circle m: boss", sky="orn", key=True,
              tweak=0.77),
    ]),
    Area("glacier", style="glacier", color="blu", gang="red_skier", boss="yeti", levels=[
        Level("hexagon s: lancer", "hexagon m: 3 lancer | bumper@2", "hexagon l: 3 lancer, 2 runt"),
        Level("star m: 2 brute", "dsquare l: 2 grunt, 4 runt | bumper@0 vault@5", key=True),
        Level("triangle l: brute, 4 grunt | vault@1", "circle l: 3 juggler, 4 runt | side-walls", allies=2),
        Mowing("smiley"),
        Level("five m: 4 runt", "eight l: 2 brute, 2 grunt | bumper@4", "hexagon l: boss, 2 brute", allies=1, key=True,
              tweak=0.95),
    ]),
    Area("lava field", style="volcano", color="red", gang="red_imp", boss="demon", levels=[
        Level("triangle s: juggler", "star l: 5 runt | bumper@0 bumper@2"),
        Level("circle s: 2 grunt", "square s: brute", "heart m: juggler, 2 lancer | vault@3", key=True),
        Mowing("heart"),
        Level("square l: 2 brute, 6 runt | end-walls", "five l: 3 juggler, 3 grunt | vault@0 vault@4", allies=2),
        Level("dsquare m: 2 juggler", "star l: brute, 2 lancer | bumper@5", "circle l: boss, 4 runt", key=True,
              tweak=0.93),
    ]),
    Area("night city", style="city", color="blu", gang="pc_003_red", boss="afro", loop=True, levels=[
        Level("square m: 2 grunt, 2 runt | vault@2", "dsquare l: 3 juggler, 2 runt"),
        Level("circle s: lancer", "square m: 2 juggler", "eight m: 3 grunt | bumper@1", "star l: 4 runt", key=True),
        Level("hexagon l: 4 grunt, 2 lancer, 4 runt | bumper@0 vault@3 side-walls", allies=1),
        Mowing("rocket"),
        Level("heart l: 2 brute, 2 runt | vault@5", "square l: boss, 4 juggler | end-walls", allies=1, key=True),
    ]),
    Area("autumn woods", style="forest", color="orn", gang="red_hunter", boss="jedi", loop=True, levels=[
        Level("five s: brute", "heart m: 3 lancer | bumper@3", "circle m: 2 grunt, 2 juggler"),
        Mowing("butterfly"),
        Level("eight l: 6 runt | bumper@0 bumper@4", "triangle l: brute, 2 lancer, 2 grunt", key=True),
        Level("circle l: 3 brute, 4 lancer | end-walls", "five l: 8 grunt | vault@1 bumper@2", allies=2),
        Level("star m: 3 juggler", "dsquare l: 4 lancer | vault@0", "hexagon m: boss | side-walls", key=True,
              tweak=0.85),
    ]),
    Area("pyramids", style="desert", color="yel", gang="red_bandit", boss="pharaoh", loop=True, levels=[
        Level("triangle s: lancer", "triangle m: 2 brute", "triangle l: 3 lancer, 2 runt | vault@0 vault@2"),
        Level("square l: brute, 4 grunt, 4 runt | bumper@5 side-walls", "eight m: 2 juggler", allies=1, key=True),
        Mowing("cactus"),
        Level("dsquare s: grunt", "hexagon m: 3 juggler", "star l: 2 brute | bumper@1", "circle l: 6 runt | vault@4"),
        Level("five m: 2 lancer, 2 grunt", "square l: boss, 2 brute, 2 lancer | end-walls", allies=2, key=True),
    ]),
    Area("ash throne", style="volcano", color="gry", gang="red_imp", boss="demon", loop=True, levels=[
        Level("star s: juggler", "eight l: 2 brute, 3 runt | bumper@2", "heart l: 2 juggler, 2 lancer"),
        Level("circle l: 2 brute, 4 juggler, 4 runt | bumper@0 bumper@3", "hexagon m: 3 brute", allies=2, key=True,
              tweak=0.93),
        Mowing("crown"),
        Level("square s: 2 lancer | side-walls", "five m: brute, 2 juggler", "dsquare l: 4 grunt, 3 runt | vault@1"),
        Level("triangle m: 3 runt", "star l: 2 brute, 2 lancer", "hexagon l: 6 juggler | vault@2 bumper@5",
              "circle l: boss, 2 brute", allies=2, key=True),
    ]),
]

# Every mowing level is played here.
GARDEN = dict(style="bonus", color="grn", ground="circle m")
