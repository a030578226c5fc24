"""The ground plan that all backdrops share.

The ground is seen isometrically. `u` runs along the combat axis, towards the lower right, and `w` inland, towards
the upper right. Both are in hundredths of a scene unit, like the pictures themselves.
"""
BOX = (-800, -700, 1600, 1400)
REACH = 1200  # no corner of the picture is farther out in u or w
ACROSS = 0.866
FRONT_U, FRONT_W = -40, 175
FORCE_GAP = 190


def screen(u, w, height=0):
    return ACROSS * (u + w), (u - w) / 2 - height


def plan(x, y):
    return x / (2 * ACROSS) + y, x / (2 * ACROSS) - y


def visible(u, w, margin=40):
    x, y = screen(u, w)
    return abs(x) < BOX[2] / 2 + margin and abs(y) < BOX[3] / 2 + margin


def battlefield_distance(u, w):
    """Below 1 where land units may stand, so that nothing tall is put there."""
    return (((u - FRONT_U) / 255) ** 4 + ((w - FRONT_W) / 122) ** 4) ** 0.25


def scene_point(u, w):
    x, y = screen(u, w)
    return [round(x / 100, 2), round(-y / 100, 2)]


def fleet(front, astern):
    """Twelve slots in two columns of six, 1.5 by 0.45 scene units each, the middle of the front column first."""
    places = [(0, 2), (0, 1), (0, 0), (0, 3), (1, 2), (0, 4), (1, 1), (1, 0), (1, 3), (0, 5), (1, 4), (1, 5)]
    return [
        [
            round(front[0] + astern[0] * column - 0.2 * (row % 2), 2),
            round(front[1] + astern[1] * column - 0.46 * row, 2),
        ]
        for column, row in places
    ]


def positions():
    """Where the replay may put things on any backdrop, in scene units."""
    axis, allied = FRONT_U - FORCE_GAP / 2, FRONT_U + FORCE_GAP / 2
    return {
        "combatAxis": [ACROSS, -0.5],
        "axisForce": scene_point(axis, FRONT_W),
        "alliedForce": scene_point(allied, FRONT_W),
        "axisLanding": scene_point(axis + 45, -30),
        "alliedLanding": scene_point(allied + 40, -30),
        "axisShips": fleet((-1.75, 0.2), (-1.7, 0.3)),
        "alliedShips": fleet((0.55, -1.15), (1.7, -1.0)),
        "cameraStations": [[0, 0], [1.1, -2.4], [-2.4, -0.7], [0.15, -0.2], scene_point(FRONT_U, FRONT_W)],
        "cameraHalfShortSide": [3.4, 2.0, 2.0, 3.0, 1.9],
    }
