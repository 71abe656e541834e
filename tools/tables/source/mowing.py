"""The pictures that the mowing levels are planted in, as the player sees them: the top row is the farthest."""

PLANTS = {
    "g": "grass", "r": "flower_red", "y": "flower_yellow", "b": "flower_blue", "w": "flower_white", "k": "flower_pink",
    "o": "pumpkin", "#": "toadstool",
    # The hamburger that doubles the player's size. A picture without one gets it a quarter of the way through.
    "p": "p",
}

# The rows stand further apart than the columns, because the camera foreshortens them.
COLUMN_SPACING = 0.38
ROW_SPACING = 0.45
# Where the middle of a picture lies on the ground, as (x, z).
CENTRE = (0, 0.55)
# Every plant must be within this radius, and clear of the player's point.
FIELD_RADIUS = 4.1
PLAYER_POINT = (0, -3.375)
PLAYER_CLEARANCE = 0.9

PICTURES = {
    "Sheet1": """
        . . . . . k k k . . . . .
        . . k k . k k k . k k . .
        . . k k k k w k k k k . .
        . . . k w y y y w k . . .
        . k k k w y o y w k k k .
        . k k k w y y y w k k k .
        . . . k k w w w k k . . .
        . . k k k . g . k k k . .
        . . k k . . g . . k k . .
        g g . . . . g . . . . g g
        . g g g . . g . . g g g .
        . . g g g g g g g g g . .
        . . . . . . g . . . . . .""",
    "mushroom": """
        . . . . r r r r r . . . .
        . . r r r w w r r r r . .
        . r r r r w w r r w r r .
        . r w w r r r r r r r r .
        r r w w r r r r w w r r r
        r r r r r w r r w w r r r
        r r r r r r r r r r r r r
        . # # # # # # # # # # # .
        . . . . w w w w w . . . .
        . . . . w w w w w . . . .
        g . . . w w w w w . . . g
        g g . w w w w w w w . g g
        . g g g g g g g g g g g .""",
    "star": """
        . . . . . . . o . . . . . . .
        . . . . . . o y o . . . . . .
        . . . . . . o y o . . . . . .
        . . . . . o y y y o . . . . .
        o o o o o o y y y o o o o o o
        . o y y y y y y y y y y y o .
        . . o y y # y y y # y y o . .
        . . . o y y y y y y y o . . .
        . . . . o y y p y y o . . . .
        . . . o y y y o y y y o . . .
        . . . o y y o . o y y o . . .
        . . o y o o . . . o o y o . .
        . . o o . . . . . . . o o . .""",
    "fish": """
        . . b . . . . . . . . . . . .
        . . . . . . y y y y . . . . .
        . b . . . o o w o o . . . . y
        . . . o o o o w w o o . . y y
        . . o o o o o w w o o o . y y
        . o o # w o o w w o o w o y y
        o o o o o o o w w o o w o y .
        . # # o o o o w w o o w o y y
        . . o o o o o w w o o o . y y
        . . . o o o o w w o o . . y y
        . . . . . o o w o o . . . . y
        . . . . . . y y y . . . . . .""",
    "smiley": """
        . . . . y y y y y . . . .
        . . y y y y y y y y y . .
        . y y y y y y y y y y y .
        . y y # # y y y # # y y .
        y y y # # y y y # # y y y
        y y y y y y y y y y y y y
        y k k y y y y y y y k k y
        y y y y y y p y y y y y y
        y y # y y y y y y y # y y
        . y y # # y y y # # y y .
        . y y y # # # # # y y y .
        . . y y y y y y y y y . .
        . . . . y y y y y . . . .""",
    "heart": """
        . . r r r . . . r r r . .
        . r k k k r . r k k k r .
        r k w w k k r k k k k k r
        r k w k k k k k k k k k r
        r k k k k k k k k k k k r
        r k k k k k k k k k k k r
        . r k k k k k k k k k r .
        . . r k k k k k k k r . .
        . . . r k k k k k r . . .
        . . . . r k k k r . . . .
        . . . . . r k r . . . . .
        . . . . . . r . . . . . .""",
    "rocket": """
        . . . . . . r . . . . . .
        . y . . . . r . . . . . .
        y y y . . r r r . . . y .
        . y . . . r r r . . . . .
        . . . . . w w w . . . . .
        . . . . . w b w . . . y .
        . . . . . w b w . . y y y
        . . . . . w w w . . . y .
        . . . . r w w w r . . . .
        . . . r r w r w r r . . .
        . . . r r # # # r r . . .
        . . . r . y y y . r . . .
        . . . . . o y o . . . . .""",
    "butterfly": """
        . . . . . # . . . # . . . . .
        . b b b . . # . # . . b b b .
        b b w b b . . # . . b b w b b
        b w y w b b . # . b b w y w b
        b b w b b b b # b b b b w b b
        . b b b b b b # b b b b b b .
        . . b b b b b # b b b b b . .
        . . . . k k k # k k k . . . .
        . . k k k k k # k k k k k . .
        . k k y y k k # k k y y k k .
        . k k y y k . # . k y y k k .
        . . k k k . . . . . k k k . .""",
    "cactus": """
        . . . . . k k k . . . y y
        . . . . . g g g . . . y y
        . k . . . g g g . . . . .
        g g . . . g w g . . g g .
        g g . . . g g g . . g g .
        g g g g g g g g . . g g .
        . g g g g g w g g g g g .
        . . . . . g g g g g g . .
        . . . . . g g g . . . . .
        . . o o o o o o o o o . .
        . . o o o o o o o o o . .
        . . . # # # # # # # . . .
        . . . o o o o o o o . . .""",
    "crown": """
        . . . . . . . w . . . . . . .
        w . . . . . y y y . . . . . w
        y y . . . . y y y . . . . y y
        y y y . . y y y y y . . y y y
        y y y y . y y y y y . y y y y
        y y y y y y y p y y y y y y y
        . y y y y y y y y y y y y y .
        . y b b y y r r r y y b b y .
        . y b b y y r r r y y b b y .
        . y y y y y y y y y y y y y .
        . o o o o o o o o o o o o o .
        . w w # w w w # w w w # w w .""",
}
