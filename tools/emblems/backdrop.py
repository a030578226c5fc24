"""The menu's backdrop: helicopters over flooded paddies at sundown.

It is square, and what matters lies in the middle, which both a landscape and a portrait window keep.
"""
import math
import random

from drawing import circle, document, gradient, line, path, place, polygon, rect
from symbols import JET

SIZE = 2000
HORIZON = 1270
SUN_X, SUN_Y, SUN_RADIUS = 1220, 1010, 215
NIGHT = "#0f1312"
# Far to near: the tallest peak, the number of peaks, the colour at the summits and in the mist at their feet.
RANGES = ((250, 30, "#b9793a", "#e3a04a"), (330, 22, "#80592f", "#c98a3e"), (400, 14, "#47402a", "#a06f36"),
          (520, 8, "#222820", "#5c4b2b"))
HELICOPTERS = ((1130, 830, 1.5, NIGHT), (1640, 610, 0.72, "#1a1c17"), (770, 965, 0.62, "#26251b"),
               (1335, 1005, 0.4, "#4a3a20"), (1700, 850, 0.36, "#2d2b1f"), (1130, 1075, 0.24, "#7a5526"))
PATROL = (905, 1010, 1135, 1225, 1345, 1440)
DYKE = 1445


def _upright(name, top, bottom, stops):
    return gradient("linearGradient", name, stops, x1=0, y1=top, x2=0, y2=bottom)


def sky(dice):
    art = _upright("sky", 0, HORIZON, [(0, "#0f1517", 1), (0.36, "#1e2926", 1), (0.58, "#4a452d", 1),
                                       (0.78, "#a3652b", 1), (1, "#e39a3c", 1)])
    art += gradient("radialGradient", "glow", [(0, "#ffc860", 0.8), (0.35, "#ee9a36", 0.36), (1, "#d07a28", 0)],
                    cx=SUN_X, cy=SUN_Y, r=760)
    art += _upright("sun", SUN_Y - SUN_RADIUS, SUN_Y + SUN_RADIUS, [(0, "#ffe9a8", 1), (1, "#f6a838", 1)])
    art += rect(0, 0, SIZE, HORIZON + 2, "url(#sky)") + rect(0, 0, SIZE, HORIZON, "url(#glow)")
    art += circle(SUN_X, SUN_Y, SUN_RADIUS, "url(#sun)")
    for _ in range(46):
        x, y, half = dice.uniform(0, SIZE), dice.uniform(380, 1060), dice.uniform(120, 380)
        rise = dice.uniform(10, 30)
        art += path(f"M{x - half:.0f},{y:.0f}q{half * 0.8:.0f},{-rise:.0f} {2 * half:.0f},-6q{-half:.0f},{rise / 2:.0f} "
                    f"{-2 * half:.0f},6Z", "#e9a24a" if y < 760 else "#6a4526", fill_opacity=0.04 + (y - 380) / 4200)
    return art


def jets():
    art = gradient("linearGradient", "trail", [(0, "#f0c078", 0.5), (1, "#f0c078", 0)], x1=0, y1=40, x2=0, y2=4200)
    jet = polygon([(-3, 55), (3, 55), (22, 4200), (-22, 4200)], "url(#trail)") + path(JET, "#c9a468")
    return art + "".join(place(jet, x, y, 0.26, 66) for x, y in ((1300, 270), (1275, 335), (1195, 262)))


def skyline(dice, tallest, count):
    """Limestone towers, which stand lower towards the sun so that it shows."""
    peaks = [((i + dice.random()) * SIZE / count, dice.uniform(0.45, 1), dice.uniform(45, 80) * (tallest / 280))
             for i in range(count)]
    points, scrub = [], 0
    for x in range(0, SIZE + 1, 5):
        rise = max(share * min(1, 0.12 + (abs(at - SUN_X) / 800) ** 1.4 + 1.3 * max(0, 1 - tallest / 340))
                   / (1 + abs((x - at) / width) ** 3.2) for at, share, width in peaks)
        scrub = 0.7 * scrub + dice.uniform(-1, 1) * tallest / 130
        points.append((x, round(HORIZON - 10 - rise * tallest * (1 + 0.03 * math.sin(x / 17)) + scrub)))
    return [(0, HORIZON), *points, (SIZE, HORIZON)]


def mountains_and_water(dice):
    art = _upright("water", HORIZON, SIZE, [(0, "#d8923c", 1), (0.22, "#98622c", 1), (0.5, "#3a3824", 1),
                                            (1, NIGHT, 1)])
    art += rect(0, HORIZON, SIZE, SIZE - HORIZON, "url(#water)")
    for i, (tallest, count, summit, mist) in enumerate(RANGES):
        points = skyline(dice, tallest, count)
        art += _upright(f"range{i}", HORIZON - tallest * 0.6, HORIZON, [(0, summit, 1), (1, mist, 1)])
        art += polygon(points, f"url(#range{i})")
        art += polygon([(x, round(HORIZON + (HORIZON - y) * 0.6)) for x, y in points], "#22251c",
                       fill_opacity=0.07 + 0.07 * i)
    for _ in range(170):
        down = dice.random() ** 1.5 * 420
        x, half = dice.gauss(SUN_X, 60 + down * 0.16), dice.uniform(12, 75)
        art += path(f"M{x - half:.0f},{HORIZON + 8 + down:.0f}q{half:.0f},-4 {2 * half:.0f},0q{-half:.0f},4 {-2 * half:.0f},0",
                    "#ffd578", fill_opacity=0.75 * (1 - down / 430))
    return art


def helicopter(colour):
    body = ("M-118,16Q-116,4 -98,-2L-80,-24Q-72,-30 -50,-31L-34,-32L-30,-44H22L40,-38L42,-28L34,-24L48,-12L168,-18L196,-62"
            "H208L194,-12L186,-4L50,20Q30,34 0,35H-80Q-112,33 -118,16Z"
            "M-92,-2L-77,-21H-68V0ZM-62,-21H-48V0H-62ZM-38,-21H4V22H-38Z")
    gunner = circle(-14, -6, 5.5, colour) + path("M-22,23L-21,3Q-14,-2 -7,3L-3,23Z", colour)
    gear = line("M-88,46Q-84,53 -74,53H24M-56,34L-59,53M2,34L5,53M-14,-44V-66M-34,-71H6M126,-8H152M188,-5L206,2",
                colour, 3.5)
    rotor = path("M-205,-70L-14,-65L180,-66V-62L-14,-60L-205,-65Z", colour)
    blur = path("M-208,-67Q-14,-92 184,-64Q-14,-40 -208,-67Z", colour, fill_opacity=0.16)
    tail = circle(202, -56, 32, colour, fill_opacity=0.14) + line("M186,-82L218,-30", colour, 3)
    return blur + path(body, colour, fill_rule="evenodd") + gunner + gear + rotor + tail


def rifleman(stride):
    """Walks to the left, with his feet on the origin."""
    helmet = path("M-13,-84Q-12,-96 -3,-96Q6,-95 6,-83Z", NIGHT) + circle(-4, -82, 5.5, NIGHT)
    trunk = line("M-1,-70L2,-46", NIGHT, 15) + rect(4, -76, 14, 25, NIGHT, rx=5)
    legs = line(f"M0,-46L{-stride * 0.7:.0f},-25L{-stride},-3h-5M3,-46L{stride * 0.3:.0f},-24L{stride + 2},-4", NIGHT,
                8)
    return helmet + trunk + legs + line("M-2,-70L-7,-56L-19,-54", NIGHT, 5.5) + line("M6,-60L-38,-47", NIGHT, 3)


def grass(dice, count, ground, tallest):
    blades = ""
    for _ in range(count):
        x, height = dice.uniform(0, SIZE), dice.uniform(0.3, 1) * tallest
        lean, half = dice.uniform(-0.5, 0.5) * height, max(1, tallest // 50)
        blades += (f"M{x:.0f},{ground}q0,{-height * 0.6:.0f} {lean:.0f},{-height:.0f}"
                   f"Q{x + half:.0f},{ground - height * 0.6:.0f} {x + 3 * half:.0f},{ground}Z")
    return path(blades, NIGHT)


def paddies(dice):
    art = line("M0,1294Q700,1284 2000,1298", "#3a3522", 4) + line("M0,1330Q900,1312 2000,1326", "#33301f", 5)
    art += line("M640,1290L500,1322M1560,1295L1670,1323M800,1321L520,1445M1510,1323L1760,1445", "#33301f", 5)
    art += rect(0, DYKE - 3, SIZE, 20, NIGHT) + grass(dice, 600, DYKE, 22)
    for x in PATROL:
        man = rifleman(dice.randint(9, 17))
        art += place(man, x, DYKE - 2, 1.1) + place(man.replace(NIGHT, "#4a3a20"), x, DYKE + 17, 1.1, scale_y=-0.6)
    art += _upright("dusk", DYKE, SIZE, [(0, NIGHT, 0), (0.7, NIGHT, 0.8), (1, NIGHT, 1)])
    return art + rect(0, DYKE, SIZE, SIZE - DYKE, "url(#dusk)") + grass(dice, 260, SIZE, 400)


def palm(dice, x, height, lean):
    top_x, top_y = x + lean, DYKE - height
    trunk = path(f"M{x - 11},{DYKE}Q{x - 6},{DYKE - height * 0.6} {top_x - 4},{top_y}h8Q{x + 8},{DYKE - height * 0.6} "
                 f"{x + 11},{DYKE}Z", NIGHT)
    leaves = ""
    for frond in range(15):
        angle, reach = math.radians(-125 + frond * 18 + dice.uniform(-6, 6)), height * dice.uniform(0.3, 0.39)
        spine = [(top_x + math.sin(angle) * reach * t, top_y - math.cos(angle) * reach * t + reach * 0.45 * t * t)
                 for t in (step / 22 for step in range(23))]
        for step, ((ax, ay), (bx, by)) in enumerate(zip(spine, spine[1:])):
            blade = reach * 0.2 * math.sin(math.pi * (step + 3) / 26)
            leaves += f"M{ax:.0f},{ay - 2:.0f}L{bx:.0f},{by - 2:.0f}l{(bx - ax) * 1.6:.0f},{blade:.0f}Z"
        trunk += line("M" + " ".join(f"{px:.0f},{py:.0f}" for px, py in spine), NIGHT, 3)
    return trunk + path(leaves, NIGHT)


def picture():
    dice = random.Random(1950)
    art = sky(dice) + jets() + mountains_and_water(dice) + paddies(dice)
    art += "".join(place(helicopter(colour), x, y, scale, -6) for x, y, scale, colour in HELICOPTERS)
    art += "".join(palm(dice, *tree) for tree in ((150, 600, 70), (300, 430, -40), (1900, 480, -60)))
    return document(SIZE, SIZE, art)
