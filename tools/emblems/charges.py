"""The devices that flags bear. Each is drawn about the origin unless it says otherwise."""
from shapely.geometry import Point, Polygon, box

from drawing import WHITE, bar, circle, line, mirrored, path, place, polar, polygon, rect, shape, star

UNION_BLUE, UNION_RED = "#012169", "#c8102e"
GOLD = "#ffd21f"


def union_flag(width, height):
    """Drawn from its top left corner."""
    field, unit, centre = box(0, 0, width, height), height / 30, (width / 2, height / 2)
    corners = [(0, 0), (width, 0), (width, height), (0, height)]
    edge_middles = [(0, height / 2), (width / 2, 0), (width, height / 2), (width / 2, height)]
    art = shape(field, UNION_BLUE)
    for corner, middle in zip(corners, edge_middles):
        arm = [centre, (2 * corner[0] - centre[0], 2 * corner[1] - centre[1])]
        art += shape(bar(arm, 6 * unit) & field, WHITE)
        art += shape(bar(arm, 4 * unit) & Polygon([centre, corner, middle]), UNION_RED)
    return art + cross(width, height, 10 * unit, WHITE) + cross(width, height, 6 * unit, UNION_RED)


def cross(width, height, arm, colour):
    return rect((width - arm) / 2, 0, arm, height, colour) + rect(0, (height - arm) / 2, width, arm, colour)


def crescent(x, y, radius, shift, inner_radius, colour):
    return shape(Point(x, y).buffer(radius, 12) - Point(x + shift, y).buffer(inner_radius, 12), colour)


def hammer_and_sickle(colour):
    sickle = ("M-2,-50C28,-44 48,-20 46,8C44,34 22,48 -2,46C-14,45 -22,40 -28,34L-42,50L-51,42L-29,18"
              "C-18,30 -6,35 6,33C24,30 34,16 32,-2C30,-22 16,-40 -2,-50Z")
    hammer = "M-42,-12L-18,-36L2,-33L-12,-19L48,41L39,50L-21,-10L-30,-1Z"
    return path(sickle, colour) + path(hammer, colour)


def maple_leaf(colour):
    half = ("M-.2,-48L0,-48L8,-33Q9,-31 11,-32L18,-36L14,-11Q14,-7 17,-9L26,-19L29,-13L41,-15L37,-1Q36,1 38,2"
            "L44,5L23,22Q21,23 22,26L24,33L4,30Q1,30 1.4,33L2.2,51L-.2,51Z")
    return mirrored(path(half, colour))


def lion(colour):
    """Walking towards the hoist with one forepaw raised."""
    body = ("M-33,-19L-26,-23Q-22,-30 -13,-27Q-4,-24 -1,-11Q10,-8 20,-10Q30,-10 30,2L36,13L36,27H27L31,23L30,15L21,8"
            "L18,15L21,27H11L15,23L11,14L12,5Q4,8 -5,8L-7,18L-7,27H-17L-13,23L-14,8L-19,3L-31,5L-37,-5L-33,-8L-28,-1"
            "L-22,-4L-24,-11L-31,-12L-28,-15L-33,-15Z")
    return path(body, colour) + line("M28,-6C44,-10 38,-20 28,-19S16,-27 27,-29", colour, 2.6) + circle(29, -29, 3,
                                                                                                        colour)


def lion_of_judah():
    staff = line("M-36,4L-6,-46M-13,-45L-4,-39", "#5a3a12", 1.8)
    pennant = "".join(line(f"M{-13 - i * 1.3},{-36 + i * 2.3}q12,-4 22,-1", colour, 2.4, "butt")
                      for i, colour in enumerate(("#078930", GOLD, "#da121a")))
    mane = path("M-24,-25Q-20,-31 -12,-27Q-2,-23 0,-9Q-4,3 -13,8Q-24,0 -23,-11Q-18,-17 -24,-25Z", "#5a3a12")
    crown = path("M-26,-26L-28,-35L-24,-32L-22,-38L-19,-33L-15,-36L-16,-28Z", GOLD, stroke="#5a3a12", stroke_width=0.8)
    return staff + pennant + lion("#9a6420") + mane + crown


def angkor_wat(colour, lines):
    def tower(x, top):
        tiers = "".join(f"M{x - half},{top + drop}h{2 * half}" for half, drop in ((3, 6), (5, 11), (6, 16), (6, 21)))
        return (path(f"M{x - 6},8V{top + 20}Q{x - 7},{top + 9} {x},{top}Q{x + 7},{top + 9} {x + 6},{top + 20}V8Z",
                     colour, stroke=lines, stroke_width=0.7) + line(tiers, lines, 0.6))
    storeys = ((30, -2, 6), (36, 4, 10), (39, 14, 4), (42, 18, 4), (45, 22, 4))
    terraces = "".join(rect(-half, y, 2 * half, height, colour, stroke=lines, stroke_width=0.7)
                       for half, y, height in storeys)
    pillars = line("".join(f"M{x},7v6" for x in range(-32, 33, 4)), lines, 0.8)
    stair = path("M-4,26V3L0,-4L4,3V26Z", colour, stroke=lines, stroke_width=0.7)
    return tower(-23, -19) + tower(23, -19) + tower(0, -28) + terraces + pillars + stair


def three_towers(colour):
    return mirrored(path("M-.2,-32H1L3,-23H5V-15H7V-6H9V4H14V-3H16V-11H18L20,-20L22,-11H24V-3H26V4H30V11H34V17H38V23"
                         "H42V29H-.2Z", colour))


def three_headed_elephant(field):
    steps = "".join(rect(-22 - 4 * i, 33 + 3.4 * i, 44 + 8 * i, 2.6, WHITE) for i in range(5))
    parasol = "".join(polygon([(-2 - 1.7 * i, -48 + 4.3 * i), (2 + 1.7 * i, -48 + 4.3 * i),
                               (3.5 + 1.7 * i, -45 + 4.3 * i), (-3.5 - 1.7 * i, -45 + 4.3 * i)], WHITE)
                      for i in range(7))
    edge = {"stroke": field, "stroke_width": 0.9}
    side = (path("M3,2H19V32H12L11,20L10,32H3Z", WHITE)
            + path("M8,-10Q20,-18 28,-10Q34,-4 33,8Q32,19 37,19L38,23Q28,25 27,12L25,6Q16,10 8,4Z", WHITE, **edge)
            + line("M19,-9Q12,-2 19,5", field, 0.9) + line("M29,5L40,8", WHITE, 1.6) + circle(26, -4, 0.9, field))
    front = path("M0,-16Q7,-17 8,-11Q15,-13 14,-3Q13,5 7,4L3.5,10L2.5,27H-2.5L-3.5,10L-7,4Q-13,5 -14,-3Q-15,-13 -8,-11"
                 "Q-7,-17 0,-16Z", WHITE, **edge)
    return steps + parasol + line("M0,-54V-16", WHITE, 1.4) + mirrored(side) + front + mirrored(circle(4, -4, 0.9,
                                                                                                       field))


def soyombo(field):
    flame = path("M0,-30Q4,-25 2,-22Q5,-23 5,-26Q9,-17 0,-16Q-9,-17 -5,-26Q-5,-23 -2,-22Q-3,-26 0,-30Z", GOLD)
    heavens = circle(0, -8, 8, GOLD) + circle(0, -11, 7.6, field) + circle(0, -10, 5, GOLD)
    middle = "".join(polygon([(-9, y), (9, y), (0, y + 5)], GOLD) for y in (2, 39))
    middle += rect(-9, 8.5, 18, 3, GOLD) + rect(-9, 34.5, 18, 3, GOLD) + circle(0, 23, 9, GOLD)
    fish = line("M0,14a4.5,4.5 0 0 1 0,9a4.5,4.5 0 0 0 0,9", field, 0.9) + circle(0, 18.5, 1.4, field)
    return (star(0, -40, 8.5, GOLD) + heavens + flame + middle + fish + circle(0, 27.5, 1.4, field)
            + mirrored(rect(11, 2, 8, 42, GOLD)))


def taegeuk_and_trigrams():
    def trigram(bars, turn):
        art = "".join(rect(45 + 7.5 * i, -15, 5, 30, "#000")
                      + ("" if whole else rect(44.5 + 7.5 * i, -1.3, 6, 2.6, WHITE))
                      for i, whole in enumerate(bars))
        return place(art, turn=turn)
    disc = circle(0, 0, 30, "#0047a0") + path("M-30,0A30,30 0 0 1 30,0A15,15 0 0 0 0,0A15,15 0 0 1 -30,0Z", "#cd2e3a")
    return place(disc, turn=33.7) + "".join(trigram(*row) for row in (
        ((1, 1, 1), 213.7), ((0, 1, 0), -33.7), ((0, 0, 0), 33.7), ((1, 0, 1), 146.3)))


def shield(fill, **style):
    return path("M-20,-24H20V4Q20,21 0,28Q-20,21 -20,4Z", fill, **style)


def canadian_arms():
    art = shield(WHITE) + rect(-20, -24, 20, 16, UNION_RED) + rect(0, -24, 20, 16, GOLD) + rect(-20, -8, 40, 15,
                                                                                                "#1d4aa8")
    art += "".join(place(lion(GOLD), -10, y, 0.19, scale_y=0.075) for y in (-21, -16, -11))
    art += place(lion(UNION_RED), 10, -16, 0.16, 50) + rect(2, -22.5, 16, 13, "none", stroke=UNION_RED,
                                                            stroke_width=0.7)
    art += line("M-14,-5Q-10,-3 -6,-6L-10,5ZM-11,-4V2M-9,-4V1", GOLD, 1.1) + line("M0,-8V7", WHITE, 0.5)
    art += "".join(star(x, y, 3.4, GOLD, 4, 0.4) for x, y in ((5, -3.5), (15, -3.5), (10, 2.5)))
    art += "".join(place(maple_leaf(UNION_RED), x, y, 0.11, turn)
                   for x, y, turn in ((0, 14, 0), (-9, 16, -55), (9, 16, 55)))
    return art + line("M0,25V18M-6,18L0,22L6,18", UNION_RED, 0.8) + shield("none", stroke=GOLD, stroke_width=0.8)


def rhodesian_arms():
    thistle = circle(14, -15, 2.4, "#1f7a3a") + polygon([(14, -16), (11, -21), (17, -21)], "#8a3a9a")
    pick = path("M-14,4Q0,-8 14,4Q6,0 1.6,0V21H-1.6V0Q-6,0 -14,4Z", GOLD)
    return (shield("#1f7a3a", stroke=WHITE, stroke_width=0.8) + rect(-20, -24, 40, 16, WHITE)
            + place(lion(UNION_RED), 0, -16, 0.23) + mirrored(thistle) + pick)


def portuguese_arms():
    sphere = circle(0, 0, 28, "none", stroke=GOLD, stroke_width=4) + line(
        "M-28,0H28M0,-28V28M-24,-15Q0,-9 24,-15M-24,15Q0,9 24,15M-26,-10L26,10", GOLD, 3.4)
    escutcheon = "M-16,-19H16V5A16,16 0 0 1 -16,5Z"
    art = sphere + path(escutcheon, "#e01018", stroke=WHITE, stroke_width=1.4) + place(path(escutcheon, WHITE),
                                                                                       scale=0.6)
    art += "".join(place(path(escutcheon, "#003399"), x, y, 0.14)
                   for x, y in ((0, 0), (0, -7), (0, 7), (-6, 0), (6, 0)))
    castles = ((-12.5, -15), (0, -15), (12.5, -15), (-12.5, 0), (12.5, 0), (-9, 13), (9, 13))
    return art + "".join(rect(x - 1.7, y - 2, 3.4, 4.2, GOLD) for x, y in castles)


def hammer_and_compass():
    ears = "".join(place(path("M0,-6Q4.5,0 0,6Q-4.5,0 0,-6Z", GOLD, stroke="#8a5a00", stroke_width=0.5),
                         *polar(0, 0, radius, angle), turn=angle - 90 + lean)
                   for angle in range(165, 5, -16) for radius, lean in ((24.5, -14), (29.5, 14)))
    tools = rect(-2, -12, 4, 32, GOLD) + rect(-9, -17, 18, 7, GOLD) + line("M-13,15L0,-11L13,15", "#d00", 5)
    ribbon = "".join(rect(-10, 23 + 3 * i, 20, 3, colour) for i, colour in enumerate(("#000", "#d00", GOLD)))
    return circle(0, 0, 31, "#d00") + mirrored(ears) + tools + line("M-13,15L0,-11L13,15M-9,4Q0,9 11,3", GOLD,
                                                                    2.6) + ribbon


def brazilian_globe():
    globe = Point(0, 0).buffer(30, 16)
    band = (Point(-17, 60).buffer(73, 32) - Point(-17, 60).buffer(68, 32)) & globe
    stars = ((9, -10), (-23, -3), (-20, 11), (-12, 4), (-13, 17), (0, 5), (0, 16), (-4, 10), (4, 10), (0, 25), (10, 17),
             (14, 21), (17, 13), (22, 12), (20, 17), (8, 23))
    return shape(globe, "#002776") + shape(band, WHITE) + "".join(star(x, y, 1.7, WHITE) for x, y in stars)


def torch(colour):
    flame = "M2,-46Q16,-32 8,-24Q14,-25 15,-31Q22,-14 8,-8H-8Q-21,-16 -13,-31Q-11,-24 -7,-23Q-10,-36 2,-46Z"
    return path(flame, GOLD) + path("M-16,-5H16L12,4H7L3,44H-3L-7,4H-12Z", colour)
