"""The flag of every nation as flown in the period, all fitted to one shape so that they line up in lists."""
import math

from shapely.geometry import Polygon, box

import charges
from charges import GOLD, UNION_BLUE, UNION_RED, crescent, cross, union_flag
from drawing import OFF_WHITE, WHITE, circle, document, line, mirrored, path, place, polar, polygon, rect, shape, star

WIDTH, HEIGHT = 180, 120
RED, BLACK = "#d5161e", "#000"
FALLBACK = "unknown"


def field(colour):
    return rect(0, 0, WIDTH, HEIGHT, colour)


def _bands(colours, shares, length):
    """Each band runs on to the far edge under the next, so that no hairline shows between them."""
    shares = shares or [1] * len(colours)
    return [(length * sum(shares[:i]) / sum(shares), colour) for i, colour in enumerate(colours)]


def stripes(*colours, shares=None):
    return "".join(rect(0, y, WIDTH, HEIGHT - y, colour) for y, colour in _bands(colours, shares, HEIGHT))


def pales(*colours, shares=None):
    return "".join(rect(x, 0, WIDTH - x, HEIGHT, colour) for x, colour in _bands(colours, shares, WIDTH))


def alternating(first, second, count):
    return stripes(*[(first, second)[i % 2] for i in range(count)])


def centred(charge, scale=1):
    return place(charge, WIDTH / 2, HEIGHT / 2, scale)


def ensign(colour):
    return field(colour) + union_flag(90, 60)


def united_states():
    stars = "".join(star(6.33 * (column + 1), 6.46 * (row + 1), 3.3, WHITE)
                    for row in range(9) for column in range(row % 2, 11, 2))
    return alternating("#b22234", WHITE, 13) + rect(0, 0, 76, HEIGHT * 7 / 13, "#3c3b6e") + stars


def australia():
    stars = ((45, 90, 17), (135, 100, 8.5), (135, 20, 8.5), (112, 52, 8.5), (156, 44, 8.5))
    return ensign(UNION_BLUE) + "".join(star(*s, WHITE, 7, 4 / 9) for s in stars) + star(145, 65, 5, WHITE, 5, 4 / 9)


def new_zealand():
    stars = ((135, 24, 7), (135, 96, 8), (115, 52, 7), (154, 45, 6))
    return ensign(UNION_BLUE) + "".join(star(x, y, r + 3.4, WHITE) + star(x, y, r, UNION_RED) for x, y, r in stars)


def nationalist_china():
    return (field("#e60012") + rect(0, 0, 90, 60, "#000095") + star(45, 30, 22.5, WHITE, 12, 0.52)
            + circle(45, 30, 12.75, "#000095") + circle(45, 30, 11.25, WHITE))


def communist_china():
    small = "".join(star(x, y, 6, GOLD, turn=math.degrees(math.atan2(30 - x, y - 30)))
                    for x, y in ((60, 12), (72, 24), (72, 42), (60, 54)))
    return field("#de2910") + star(30, 30, 18, GOLD) + small


def south_africa():
    orange, blue = "#f47b20", "#14317f"
    dutch = stripes("#ae1c28", WHITE, blue)
    free_state = alternating(WHITE, orange, 7) + place(dutch, scale=0.4, scale_y=3 / 7)
    transvaal = dutch + rect(0, 0, 45, HEIGHT, "#007a3d")
    return (stripes(orange, WHITE, blue) + place(union_flag(WIDTH, HEIGHT), 60, 53, 0.12)
            + place(free_state, 83, 71, 0.12, -90) + place(transvaal, 98.5, 53, 0.12))


def philippines():
    rays = "".join(polygon([(26, 60), polar(26, 60, 17, a - 9), polar(26, 60, 21, a), polar(26, 60, 17, a + 9)], GOLD)
                   for a in range(0, 360, 45))
    stars = star(9, 16, 6, GOLD, turn=-30) + star(9, 104, 6, GOLD, turn=-150) + star(78, 60, 6, GOLD, turn=90)
    return (stripes("#00308f", "#ce1126") + polygon([(0, 0), (96, 60), (0, 120)], WHITE)
            + place(rays + circle(26, 60, 10, GOLD), 6) + stars)


def malaya(states, canton_stripes):
    height = HEIGHT * canton_stripes / states
    return (alternating("#cc0001", WHITE, states) + rect(0, 0, 90, height, "#010066")
            + crescent(33, height / 2, 24, 6.5, 21, GOLD) + star(59, height / 2, 20, GOLD, states, 0.4))


def singapore():
    stars = "".join(star(*polar(52, 30, 12.5, angle), 4.8, WHITE) for angle in range(0, 360, 72))
    return stripes("#ed2939", WHITE) + crescent(36, 30, 22, 10, 22, WHITE) + stars


def rising_sun():
    rays = (Polygon([(90, 60), polar(90, 60, 200, i * 22.5 - 5.6), polar(90, 60, 200, i * 22.5 + 5.6)])
            for i in range(16))
    return (field(WHITE) + "".join(shape(ray & box(0, 0, WIDTH, HEIGHT), "#bc002d") for ray in rays)
            + circle(90, 60, 30, "#bc002d"))


def khmer_republic():
    return (field("#032ea1") + rect(0, 0, 90, 60, RED) + place(charges.angkor_wat(WHITE, "#333"), 45, 31, 0.85)
            + "".join(star(x, 26, 10, WHITE) for x in (110, 135, 160)))


def north_korea():
    return (stripes("#024fa2", WHITE, "#ed1c27", WHITE, "#024fa2", shares=(6, 1, 22, 1, 6))
            + circle(62, 60, 26, WHITE) + star(62, 60, 25, "#ed1c27"))


def east_timor():
    return (field("#dc241f") + polygon([(0, 0), (96, 60), (0, 120)], "#ffc726")
            + polygon([(0, 0), (64, 60), (0, 120)], BLACK) + star(24, 60, 18, WHITE, turn=-27))


def brazil():
    return (field("#009b3a") + polygon([(15, 60), (90, 14), (165, 60), (90, 106)], "#fedf00")
            + centred(charges.brazilian_globe()))


def ring_of_stars(count, colour):
    return "".join(star(*polar(90, 60, 44, 360 * i / count), 8, colour) for i in range(count))


GERMAN = stripes(BLACK, "#d00", "#ffce00")
INDONESIAN = stripes("#e70011", WHITE)

# Nation id, file name, picture.
FLAGS = (
    (0, "germany", GERMAN),
    (1, "us", united_states()),
    (2, "australia", australia()),
    (3, "britain", union_flag(WIDTH, HEIGHT)),
    (4, "netherlands", stripes("#ae1c28", WHITE, "#21468b")),
    (5, "ussr", field("#c00") + place(charges.hammer_and_sickle(GOLD), 34, 40, 0.33) + star(34, 14, 8, GOLD)
     + star(34, 14, 4.6, "#c00")),
    (9, "canada", ensign(UNION_RED) + place(charges.canadian_arms(), 135, 64, 1.15)),
    (11, "belgium", pales(BLACK, "#fdda24", "#ef3340")),
    (12, "italy", pales("#009246", WHITE, "#ce2b37")),
    (14, "france", pales("#002395", WHITE, "#ed2939")),
    (15, "japan", field(WHITE) + circle(90, 60, 36, "#bc002d")),
    (16, "republic_of_china", nationalist_china()),
    (17, "communist_china", communist_china()),
    (19, "south_africa", south_africa()),
    (20, "new_zealand", new_zealand()),
    (21, "communist_rebels", field("#b3121a") + centred(charges.hammer_and_sickle(GOLD), 0.75)),
    (22, "anti_communist_rebels", pales(WHITE, "#1c4a96", WHITE, shares=(1, 7, 1)) + centred(charges.torch(WHITE))),
    (25, "greece", field("#0d5eaf") + cross(WIDTH, HEIGHT, 24, WHITE)),
    (30, "brazil", brazil()),
    (31, "north_korea", north_korea()),
    (32, "south_korea", field(WHITE) + centred(charges.taegeuk_and_trigrams())),
    (33, "ethiopia", stripes("#078930", "#fcdd09", "#da121a") + place(charges.lion_of_judah(), 90, 62, 0.8)),
    (34, "thailand", stripes("#a51931", WHITE, "#2d2a6a", WHITE, "#a51931", shares=(1, 1, 2, 1, 1))),
    (35, "turkey", field("#e30a17") + crescent(60, 60, 30, 7.5, 24, WHITE) + star(98.5, 60, 15, WHITE, turn=-90)),
    (36, "philippines", philippines()),
    (37, "north_vietnam", field("#da251d") + star(90, 62, 36, "#ffef00")),
    (38, "south_vietnam", stripes(*["#ffe100", "#da251d"] * 3, "#ffe100", shares=(5, 1, 1, 1, 1, 1, 5))),
    (39, "cambodia", stripes("#032ea1", "#e00025", "#032ea1", shares=(1, 2, 1))
     + place(charges.angkor_wat(WHITE, "#333"), 90, 61, 0.98)),
    (40, "khmer_rouge", field(RED) + centred(charges.three_towers(GOLD), 1.1)),
    (41, "laos", field(RED) + place(charges.three_headed_elephant(RED), 90, 62)),
    (42, "pathet_lao", stripes("#ce1126", "#002868", "#ce1126", shares=(1, 2, 1)) + circle(90, 60, 24, WHITE)),
    (43, "colombia", stripes("#fcd116", "#003893", "#ce1126", shares=(2, 1, 1))),
    (44, "malaya", malaya(11, 7)),
    (45, "malayan_nla", field(RED) + "".join(star(x, y, 14, GOLD) for x, y in ((24, 42), (52, 22), (80, 42)))),
    (46, "rhodesia", ensign(UNION_BLUE) + place(charges.rhodesian_arms(), 135, 62, 1.15)),
    (47, "malaysia", malaya(14, 8)),
    (48, "singapore", singapore()),
    (49, "mongolia", pales("#c4272f", "#015197", "#c4272f") + place(charges.soyombo("#c4272f"), 30, 63, 1.05)),
    (50, "indonesia", INDONESIAN),
    (51, "indonesia_new_order", INDONESIAN),
    (52, "portugal", pales("#060", "#e01018", shares=(2, 3)) + place(charges.portuguese_arms(), 72, 60)),
    (53, "west_germany", GERMAN),
    (54, "east_germany", GERMAN + centred(charges.hammer_and_compass())),
    (55, "japanese_holdouts", rising_sun()),
    (56, "east_timor", east_timor()),
    (100, "commonwealth", field(UNION_BLUE) + ring_of_stars(5, GOLD) + place(union_flag(54, 36), 63, 42)),
    (101, "allies", field("#1c4a96") + ring_of_stars(8, GOLD) + star(90, 60, 27, WHITE)),
)

# Nation id, the year and month of the change, picture.
LATER_FLAGS = {
    9: (1965, 2, pales(RED, WHITE, RED, shares=(1, 2, 1)) + centred(charges.maple_leaf(RED), 0.88)),
    25: (1969, 8, alternating("#00247d", WHITE, 9) + rect(0, 0, 66.67, 66.67, "#00247d")
         + cross(66.67, 66.67, 13.33, WHITE)),
    39: (1970, 10, khmer_republic()),
}


def united_nations():
    """The polar map is reduced to its graticule, which is all that shows at the size of a list."""
    globe = "".join(circle(0, 0, radius, "none", stroke=WHITE, stroke_width=2.2) for radius in (9, 19, 29))
    globe += "".join(place(line("M0,-9V-29", WHITE, 1.8), turn=turn) for turn in range(0, 360, 45))
    pair = "".join(place(path("M0,0Q-4.5,-7 0,-15Q4.5,-7 0,0Z", WHITE), turn=splay) for splay in (-16, 26))
    leaves = "".join(place(pair, *polar(0, 0, 39, angle), turn=angle - 90) for angle in range(56, 170, 18))
    branch = leaves + line("M32,-22A39,39 0 0 1 6,38.5L-12,47", WHITE, 2.2)
    return field("#4b92db") + place(globe + mirrored(branch), 90, 57)


def pictures():
    art = {name: picture for _, name, picture in FLAGS}
    art |= {f"{name}_{LATER_FLAGS[nation][0]}": LATER_FLAGS[nation][2] for nation, name, _ in FLAGS
            if nation in LATER_FLAGS}
    art["united_nations"] = united_nations()
    art[FALLBACK] = field("#565b52") + line("M68,94V28H116L104,44L116,60H68", OFF_WHITE, 6)
    return {name: document(WIDTH, HEIGHT, picture) for name, picture in art.items()}


def index():
    entries = [{"Nation": nation, "File": f"{name}.svg"} for nation, name, _ in FLAGS]
    for entry in entries:
        if entry["Nation"] in LATER_FLAGS:
            year, month, _ = LATER_FLAGS[entry["Nation"]]
            entry["Later"] = {"Year": year, "Month": month, "File": entry["File"].replace(".", f"_{year}.")}
    return {"Fallback": f"{FALLBACK}.svg", "Flags": entries}
