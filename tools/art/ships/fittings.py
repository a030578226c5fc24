"""What stands on a ship's deck. Each function builds one clause of a plan, and is listed in FITTINGS."""

import numpy as np
from shapely import affinity
from shapely.geometry import box

from drafting.drawing import darker, lighter, mix, oval
from shipwright import BLACK, GLASS, circle, rectangle, view

OFF_WHITE, BOAT_WOOD = "#e2e1d6", "#a88a5c"
CARGO = ("#6b7050", "#8a6a48", "#59636b")


def outboard(ship, x, inset=1.0):
    """A spot near each side of the deck."""
    y = ship.hull.half_width(x) - inset
    return (y, -y)


def heading(x):
    """Mounts in the fore half point forward (-1), the others aft."""
    return -1 if x < 48 else 1


def place(ship, x, draw, y=None):
    """Has draw(y, z) called in its turn, for something that stands at x."""
    y = ship.centreline if y is None else y
    z, tier = ship.footing(x, y)
    ship.later(x, y, tier, lambda: draw(y, z))


def house(ship, clause, front, back, height, width=0.62):
    middle, half_width = (front + back) / 2, width * ship.hull.half_beam
    half_width = min(half_width, 0.95 * ship.hull.half_width(middle))
    plan = rectangle(front, back, half_width, ship.centreline, chamfer=0.6)
    bottom, tier = ship.footing(middle)
    ship.add_roof(plan, bottom + height, tier)
    near = ship.centreline - half_width

    def draw():
        ship.block(plan, bottom, bottom + height, roof=mix(ship.paint.deck, darker(ship.paint.upperworks), 0.7))
        if clause.keyword == "bridge":
            bridge_windows(ship, plan, bottom + height)
        for z in np.arange(bottom + 1, bottom + height - (1.4 if clause.keyword == "bridge" else 0.4), 1.7):
            ship.dots(front + 1.8, back - 0.6, near, z, pitch=2.2)

    ship.later(middle, ship.centreline, tier, draw)


def bridge_windows(ship, plan, top):
    (back, y), (shoulder, _), nose, far_nose = plan[3], plan[4], plan[5], plan[0]
    run = [far_nose, nose, (shoulder, y), (min(back - 0.5, shoulder + 3), y)]
    ship.drawing.line([view(x, out, top - 0.65) for x, out in run], 3, GLASS)
    for x in np.arange(shoulder, run[-1][0], 0.9):
        ship.drawing.line([view(x, y, top - 0.35), view(x, y, top - 0.95)], 0.8, ship.paint.upperworks)


def funnel(ship, clause, x, length, height, rake=0.6):
    def draw(y, z):
        half_width = min(length * 0.36, 0.4 * ship.hull.half_beam)
        plan = rectangle(x - length / 2, x + length / 2, half_width, y, 0.5) if "square" in clause.words else \
            circle(x, y, length / 2, half_width)
        ship.block(plan, z, z + height * 0.82, taper=0.92, lean=rake * 0.82)
        cap = [(x + (across - x) * 0.92 + rake * 0.82, y + (out - y) * 0.92) for across, out in plan]
        ship.block(cap, z + height * 0.82, z + height, "#3c3f42", roof="#151719", taper=0.95, lean=rake * 0.18)
        steam_pipe = [(x + length * 0.3 + rake * up, y - half_width, z + height * 0.8 * up) for up in (0, 1)]
        ship.rod(steam_pipe, 0.7, 0.5)
        ship.anchors["funnel"].append(view(x + rake, y, z + height))

    place(ship, x, draw)


def aerial(ship, x, y, z, size):
    corners = [(x - size, y, z), (x + size, y, z), (x + size, y, z + 0.8 * size), (x - size, y, z + 0.8 * size)]
    ship.panel(corners, darker(ship.paint.upperworks, 0.22))
    for share in (-0.5, 0, 0.5):
        ship.rod([(x + share * size, y, z), (x + share * size, y, z + 0.8 * size)], 0.6)


def lattice(ship, x, y, z, height):
    levels = np.linspace(0, 1, 6)
    legs = [[(x + side * (0.35 + 0.11 * height * (1 - level)), y, z + height * level) for level in levels]
            for side in (-1, 1)]
    for first in (0, 1):
        ship.rod(legs[first], 1.2)
        ship.rod([legs[(first + i) % 2][i] for i in range(len(levels))], 0.7)


def tower(ship, x, y, z, height):
    ship.block(rectangle(x - 0.24 * height, x + 0.24 * height, 0.17 * height, y, 0.4), z, z + height, taper=0.4)
    for share in (0.45, 0.75):
        reach, level = 0.24 * height * (1 - 0.6 * share), z + share * height
        ship.tube((x - reach - 1.2, y - 0.5 * reach, level), (x + reach, y - 0.5 * reach, level), 0.18)
        ship.drawing.solid(oval(*view(x - reach - 0.9, y, level + 0.5), 0.4, 0.55), darker(ship.paint.upperworks))


def mast(ship, clause, x, height):
    kind = clause.words[0] if clause.words else "pole"

    def draw(y, z):
        top = z + 0.7 * height
        if kind == "lattice":
            lattice(ship, x, y, z, 0.7 * height)
        elif kind == "tower":
            tower(ship, x, y, z, 0.7 * height)
        elif kind == "tripod":
            ship.rod([(x + 0.22 * height, y - 1, z), (x, y, top), (x + 0.22 * height, y + 1, z)], 1.2)
        ship.rod([(x, y, z if kind not in ("lattice", "tower") else top), (x, y, top)], 1.8)
        ship.rod([(x, y, top), (x, y, z + height)], 1.1)
        ship.rod([(x, y - 0.26 * height, z + 0.85 * height), (x, y + 0.26 * height, z + 0.85 * height)])
        if kind in ("tripod", "lattice", "tower"):
            ship.rod([(x - 1.8, y, top), (x + 1, y, top)], 1.6)
            aerial(ship, x - 1.1, y, top + 0.35, 0.7 + 0.05 * height)
        elif kind == "pole":
            aerial(ship, x - 0.3, y, top, 0.75)
        ship.rod([(x, y, z + 0.85 * height), (x + 0.5 * height, y, z + 0.1 * height)], 0.4, 0.5)

    place(ship, x, draw)


def turret(ship, x, y, z, size, barrels, pointing, domed=False):
    ship.block(circle(x, y, size * 0.46), z, z + size * 0.1, darker(ship.paint.upperworks))
    plan = rectangle(-size * 0.55, size * 0.55, size * 0.42, y, chamfer=0.7)
    plan = circle(x, y, size * 0.52) if domed else [(x - pointing * along, out) for along, out in plan]
    height = min(size * 0.55, 1.1 + 0.16 * size)
    ship.block(plan, z + size * 0.1, z + size * 0.1 + height, taper=0.62 if domed else 0.84)
    level = z + size * 0.1 + height * 0.45
    for out in np.linspace(1, -1, barrels) * (barrels > 1) * size * (0.1 + 0.065 * barrels):
        breech = (x + pointing * size * 0.45, y + out, level)
        muzzle = (x + pointing * size * 1.55, y + out, level + size * 0.17)
        ship.rod([breech, muzzle], 1.2 + size * 0.14)
    return view(*muzzle)


def guns(ship, clause):
    """Size and barrels, then the stations; a second number raises a mount on a barbette."""
    (size, barrels), *stations = clause.groups
    for x, rise in ((*station, 0)[:2] for station in stations):
        def draw(y, z, x=x, rise=rise):
            if rise:
                ship.block(circle(x, y, size * 0.46), z, z + rise)
            muzzle = turret(ship, x, y, z + rise, size, int(barrels), heading(x), "round" in clause.words)
            ship.anchors["guns"].append(muzzle)

        z, tier = ship.footing(x)
        ship.later(x, ship.centreline, tier + bool(rise), lambda draw=draw, z=z: draw(ship.centreline, z))


def secondary(ship, y, z, x):
    turret(ship, x, y, z, 1.9, 2, heading(x))


def flak(ship, y, z, x):
    ship.block(circle(x, y, 1), z, z + 0.8, roof=darker(ship.paint.deck))
    for out in (-0.3, 0.3):
        ship.rod([(x, y + out, z + 0.8), (x + 1.5 * heading(x), y + out, z + 1.9)], 0.9)


def boat(ship, y, z, x):
    for end in (-1.4, 1.4):
        ship.rod([(x + end, y, z), (x + end, y, z + 2.6), (x + end * 0.7, y, z + 2.9)], 0.8)
    ship.panel([(x - 2.6, y, z + 1.8), (x + 2.3, y, z + 1.7), (x + 2, y, z + 0.8), (x - 1.6, y, z + 0.8)], OFF_WHITE)
    ship.drawing.solid(oval(*view(x - 0.1, y, z + 1.8), 2.4, 0.32), BOAT_WOOD)


def canisters(ship, y, z, x, size=1.0):
    for tier in (0, 1):
        ship.tube((x + 3 * size, y, z + (0.7 + tier) * size), (x - 3 * size, y, z + (2 + tier) * size), 0.62 * size)


def missile_hangar(ship, y, z, x):
    ship.tube((x + 8, y, z + 2.6), (x - 8, y, z + 5), 2.6)
    ship.drawing.solid(oval(*view(x - 9, y, z + 5.1), 1.3, 2.3), darker(ship.paint.upperworks, 0.45))


def torpedoes(ship, y, z, x):
    ship.block(circle(x, y, 1), z, z + 0.6)
    for out in (1, 0, -1):
        ship.tube((x - 3, y + out, z + 0.9), (x + 3, y + out, z + 0.9), 0.3, darker(ship.paint.upperworks, 0.12))


def launcher(ship, y, z, x):
    way = heading(x)
    ship.block(circle(x, y, 0.9), z, z + 2, taper=0.7)
    for out in (1, -1):
        ship.tube((x - 1.2 * way, y + out, z + 1.4), (x + 2.4 * way, y + out, z + 3.3), 0.27, OFF_WHITE)


def box_launcher(ship, y, z, x):
    ship.block(circle(x, y, 0.7), z, z + 0.8)
    ship.block(rectangle(x - 1.7, x + 1.7, 1.2, y), z + 0.8, z + 2.1, lean=0.3 * heading(x))


def silos(ship, y, z, x):
    ship.block(rectangle(x - 2.4, x + 2.4, 2.2, y), z, z + 0.3, roof=darker(ship.paint.deck))
    for along in (-1.2, 0, 1.2):
        ship.rod([(x + along, y - 2.2, z + 0.3), (x + along, y + 2.2, z + 0.3)], 0.6)


def director(ship, y, z, x):
    ship.block(circle(x, y, 0.7), z, z + 0.8)
    ship.block(rectangle(x - 1, x + 1, 0.9, y, 0.5), z + 0.8, z + 1.8, taper=0.85)
    ship.drawing.solid(oval(*view(x + 0.7 * heading(x), y, z + 2.3), 0.35, 0.7), darker(ship.paint.upperworks, 0.15))


def dome(ship, y, z, x, size=1.4):
    ship.block(circle(x, y, 0.6 * size), z, z + size)
    ball = oval(*view(x, y, z + 1.5 * size), size)
    ship.drawing.fill(ball, OFF_WHITE)
    ship.drawing.fill(ball.difference(affinity.translate(ball, 0, 0.5 * size)), darker(OFF_WHITE))
    ship.drawing.outline(ball)


def radar_face(ship, y, z, x):
    face = oval(*view(x, y - 0.6 * ship.hull.half_beam, z - 2.6), 1.1, 1.2)
    ship.drawing.solid(face, lighter(ship.paint.upperworks, 0.4))


def close_in_mount(ship, y, z, x):
    ship.block(circle(x, y, 0.8), z, z + 0.8)
    ship.anchors["ciws"].append(view(x, y, z + 1.6))


def depth_charges(ship, y, z, x):
    for along in (-1, 0, 1):
        ship.drawing.solid(oval(*view(x + along, y, z + 0.45), 0.45), "#44484a")


def helipad(ship, y, z, x):
    radius = 0.7 * ship.hull.half_width(x)
    ship.drawing.line([view(along, out, z) for along, out in circle(x, y, radius) + [(x + radius, y)]], 1.2, OFF_WHITE)
    ship.drawing.line([view(x - 5, y, z), view(x + 5, y, z)], 1, OFF_WHITE)


def crane(ship, y, z, x):
    ship.rod([(x, y, z), (x, y, z + 3), (x - 4.5, y, z + 4.6), (x, y, z + 0.8)], 1.1)


def derrick(ship, y, z, x):
    ship.tube((x, y, z), (x, y, z + 11), 0.25, BOAT_WOOD)
    for way in (-1, 1):
        ship.rod([(x, y, z + 1.5), (x + 8 * way, y, z + 6)], 1.4)
        ship.rod([(x, y, z + 10), (x + 8 * way, y, z + 6), (x + 8 * way, y, z + 3)], 0.5)


def hatch(ship, y, z, x):
    ship.block(rectangle(x - 3.6, x + 3.6, 0.5 * ship.hull.half_beam, y), z, z + 1, roof=CARGO[int(x) % len(CARGO)])


def lorry(ship, y, z, x):
    size = 0.3 * ship.hull.half_beam
    ship.block(rectangle(x - size, x + 1.4 * size, 0.7 * size, y), z + 0.3 * size, z + 1.3 * size, "#77784f", taper=0.9)
    ship.block(rectangle(x - 2 * size, x - size, 0.6 * size, y), z + 0.3 * size, z + size, "#566040", taper=0.8)
    for along in (-1.4, 0.7):
        ship.drawing.solid(oval(*view(x + along * size, y - 0.7 * size, z + 0.3 * size), 0.3 * size), BLACK)


def troops(ship, y, z, x):
    for out in (0.45, 0, -0.45):
        across, up = view(x - 3 * out, out * ship.hull.half_beam, z - 1.2)
        ship.drawing.solid(box(across - 2, up - 1, across + 2, up + 2.4).buffer(0.6, 2), "#77784f")
        ship.drawing.solid(oval(across, up + 4.2, 1.9, 1.6), "#4f5a3c")


def cargo_well(ship):
    """The open hold of a landing craft."""
    half_width, z = 0.8 * ship.hull.half_beam, ship.hull.deck(55)
    ship.panel([(x, y, ship.hull.deck(x)) for x, y in rectangle(6, 75, half_width)], darker(ship.paint.hull, 0.3))
    ship.panel([(x, y, z) for x, y in rectangle(8, 75, 0.65 * half_width, -0.35 * half_width)], darker(ship.paint.deck))


def ramp(ship, y, z, x):
    half_width = ship.hull.half_width(0)
    ship.block(rectangle(x, x + 1.6, half_width), z - 1, z + 0.35 * half_width, ship.paint.hull, lean=-2.5)


def lugsail(ship, y, z, x):
    size = 44 - abs(x - 48) * 0.55
    luff = [(x - 0.14 * size, y, z + size * level) for level in np.linspace(0.12, 0.8, 6)]
    leech = [(x + size * out, y, z + size * level) for out, level in
             zip((0.5, 0.55, 0.56, 0.52, 0.42, 0.24), np.linspace(0.14, 1.08, 6))]
    ship.panel(luff + leech[::-1], "#a5633f")
    for batten in zip(luff, leech):
        ship.rod(batten, 0.9)
    ship.rod([(x, y, z), (x, y, z + size)], 2)


def ensign(ship):
    x = 98.5
    z = ship.footing(x, 0)[0]
    ship.rod([(x, 0, z), (x + 0.6, 0, z + 3.6)], 0.8)
    for shape, colour in ship.paint.ensign:
        ship.drawing.fill(affinity.affine_transform(shape, [-2.8, 0, -0.3, 1.7, *view(x + 0.6, 0, z + 2)]), colour)


def each_group(build):
    def fit(ship, clause):
        for group in clause.groups:
            build(ship, clause, *group)

    return fit


def each_station(draw, both_sides=False):
    """For fittings given as stations; a second number in a group is their size."""
    def fit(ship, clause):
        for x, *size in clause.groups:
            for y in outboard(ship, x) if both_sides else (None,):
                place(ship, x, lambda y, z, x=x, size=size: draw(ship, y, z, x, *size), y)

    return fit


FITTINGS = {
    "house": each_group(house), "bridge": each_group(house), "funnel": each_group(funnel), "mast": each_group(mast),
    "guns": guns,
    "secondary": each_station(secondary, True), "flak": each_station(flak, True), "boats": each_station(boat, True),
    "canisters": each_station(canisters, True), "hangars": each_station(missile_hangar, True),
    "charges": each_station(depth_charges, True),
    "aa": each_station(flak), "tubes": each_station(torpedoes), "launcher": each_station(launcher),
    "box": each_station(box_launcher), "silos": each_station(silos), "director": each_station(director),
    "dome": each_station(dome), "array": each_station(radar_face), "ciws": each_station(close_in_mount),
    "helipad": each_station(helipad), "crane": each_station(crane), "derrick": each_station(derrick),
    "hatch": each_station(hatch), "lorry": each_station(lorry), "troops": each_station(troops),
    "ramp": each_station(ramp), "lugsail": each_station(lugsail),
}
