"""Builds a whole ship from its plan: a surface ship, a carrier or a surfaced submarine."""

import numpy as np
from scipy.interpolate import PchipInterpolator
from shapely import affinity
from shapely.ops import unary_union

from drafting.drawing import WHITE, darker, hull_of, polygon
from fittings import FITTINGS, OFF_WHITE, cargo_well, ensign
from shipwright import BLACK, Hull, Paint, Shipwright, circle, rectangle, view

TEAK, FLIGHT_DECK, DECK_YELLOW = "#b09a72", "#545b60", "#d8b545"
SUBMARINE = Paint("#48515a", "#59636b", "#6a737b")

# Half of a parked aircraft, nose first.
PARKED = {
    "props": ([(-1.7, 0), (-1.5, 0.3), (-0.9, 0.3), (-0.7, 2), (-0.1, 2), (0.1, 0.3), (1.1, 0.15), (1.3, 0.8),
               (1.7, 0.8)], "#2f4468"),
    "jets": ([(-2.3, 0), (-1.3, 0.35), (-0.5, 0.4), (0.8, 1.7), (1.2, 1.7), (0.9, 0.4), (1.5, 0.3), (2, 0.9),
              (2.2, 0.9)], "#c9ccc6"),
}


def build_ship(plan, paint, pen, starboard):
    if plan.first("casing"):
        paint = SUBMARINE
    elif plan.first("teak"):
        paint = Paint(paint.hull, paint.upperworks, TEAK, paint.ensign)
    ship = Shipwright(paint, pen, starboard)
    ship.hull = Hull(plan.first("hull", "casing"))
    if plan.first("casing"):
        build_submarine(ship, plan)
    else:
        ship.draw_hull()
    if plan.first("ramp"):
        cargo_well(ship)
    if plan.first("flightdeck"):
        build_flight_deck(ship, plan)
    # Deckhouses come first, since the rest stands on them.
    for clause in sorted(plan.all(*FITTINGS), key=lambda each: (each.keyword != "house", each.keyword != "bridge")):
        FITTINGS[clause.keyword](ship, clause)
    if paint.ensign and not plan.first("flightdeck"):
        ensign(ship)
    ship.finish()
    if ship.hull.seagoing and not plan.first("casing", "flightdeck", "lugsail"):
        ship.draw_guard_rail()
    ship.drawing.embolden(1.7)
    return ship


def build_flight_deck(ship, plan):
    """Its height, then its corners with port positive. The island stands to starboard, whichever side is seen."""
    clause = plan.first("flightdeck")
    (z,), *corners = clause.groups
    side = 1 if ship.starboard else -1
    corners = [(x, side * y) for x, y in corners]
    front, back = min(x for x, _ in corners), max(x for x, _ in corners)
    hangar(ship, front + 7, back - 4, z)
    top = polygon([view(x, y, z) for x, y in corners])
    rim = unary_union([hull_of([view(*corner, level) for corner in pair for level in (z, z - 0.7)]).buffer(0.01, 1)
                       for pair in zip(corners, corners[1:] + corners[:1])])
    ship.drawing.solid(rim.union(top), darker(ship.paint.hull, 0.12))
    ship.drawing.solid(top, "#7d7460" if "wood" in clause.words else FLIGHT_DECK)
    mark_flight_deck(ship, plan, z, side, top)
    ship.roofs.append((front, back, -30, 30, z, 0))
    ship.centreline = -side * plan.first("island").numbers[0]
    if ramp := plan.first("skijump"):
        ski_jump(ship, ramp.numbers[0], z)
    for parked in plan.all(*PARKED):
        for x, y in parked.groups:
            park(ship, *PARKED[parked.keyword], x, side * y, z)


def hangar(ship, front, back, z):
    half_width, floor = 0.8 * ship.hull.half_beam, ship.hull.deck(55)
    for x in (front - 4, back + 2):
        ship.rod([(x, -ship.hull.half_width(x) * 0.8, floor), (x, -ship.hull.half_width(x), z)], 1.6)
    ship.block(rectangle(front + 4, back - 2, half_width, chamfer=0.9), floor, z - 0.7, darker(ship.paint.hull, 0.2))
    for x in np.arange(front + 14, back - 10, 13):
        ship.panel([(x + along, -half_width, level) for along, level in
                    ((0, floor + 0.2), (5, floor + 0.2), (5, z - 1), (0, z - 1))], BLACK)


def mark_flight_deck(ship, plan, z, side, deck):
    def stripe(start, end, weight, colour):
        ship.drawing.line([view(x, side * y, z) for x, y in (start, end)], weight, colour, 0.85, within=deck)

    start, end, half_width = ((99, -1.5), (32, 9.5), 3.6) if plan.first("angled") else ((99, 0), (3, 0), 3.8)
    for out in (-half_width, half_width):
        stripe((start[0], start[1] + out), (end[0], end[1] + out), 0.9, OFF_WHITE)
    dashes = np.linspace(start, end, 30)
    for dash in zip(dashes[::2], dashes[1::2]):
        stripe(*dash, 1.2, DECK_YELLOW)
    for x, y in dashes[3:7]:
        stripe((x, y - half_width), (x, y + half_width), 0.6, BLACK)
    for x in (24, 62):
        lift = rectangle(x, x + 5, 2, -side * 2 * bool(plan.first("angled")))
        ship.drawing.line([view(*corner, z) for corner in lift + lift[:1]], 0.6, opacity=0.6)
    if plan.first("angled") and not plan.first("skijump"):
        for y in (-2, 2):
            stripe((2, y), (22, y), 0.9, OFF_WHITE)


def ski_jump(ship, length, z):
    rise = [(x, z + 2 * (1 - x / length) ** 2) for x in np.linspace(0, length, 7)]
    near, far = ([(x, side * (3.2 + 1.8 * x / length), level) for x, level in rise] for side in (-1, 1))
    ship.panel(near + [(0, -3.2, z - 0.7)], ship.paint.hull)
    ship.panel(near + far[::-1], FLIGHT_DECK)


def park(ship, half, colour, x, y, z):
    outline = half + [(along, -out) for along, out in half[:0:-1]]
    tail = half[-1][0]

    def draw():
        shape = polygon([view(x + along, y + out, z + 0.45) for along, out in outline])
        ship.drawing.fill(affinity.translate(shape, -0.1, -0.5), BLACK, 0.45)
        ship.drawing.fill(shape.buffer(0.16, 1), colour)
        fin = [(x + tail - 1.1, y, z + 0.5), (x + tail, y, z + 1.4), (x + tail + 0.1, y, z + 0.5)]
        ship.drawing.fill(polygon([view(*corner) for corner in fin]), darker(colour, 0.2))

    ship.later(x, y, 0, draw)


def build_submarine(ship, plan):
    hull, drawing = ship.hull, ship.drawing
    if "teardrop" in plan.first("casing").words:
        height, stations = hull.deck(55), (0, 2, 8, 20, 60, 80, 92, 100)
        hull.sheer = PchipInterpolator(stations, np.array((0, 0.45, 0.85, 1, 1, 0.65, 0.1, 0)) * height)
        hull.beam = PchipInterpolator(stations, (0.05, 0.5, 0.88, 1, 1, 0.7, 0.2, 0.05))
        hull.rake = 0
        ship.block(circle(94.5, 0, 2, 0.3), 0, 1.25 * height, taper=0.6, lean=0.8)

    def flank(out, up):
        return [view(x, out * hull.half_width(x), up * hull.deck(x)) for x in np.linspace(0, 100, 81)]

    ship.draw_foam(flank(-1, 0))
    whole = unary_union([polygon(flank(-1, 0) + flank(out, up)[::-1]) for out, up in ((0.4, 1), (0.8, 0.6))])
    drawing.fill(whole, ship.paint.hull)
    drawing.fill(polygon(flank(-1, 0) + flank(-0.85, 0.4)[::-1]), BLACK, 0.7)
    drawing.fill(polygon(flank(-0.35, 1) + flank(0.35, 1)[::-1]), ship.paint.deck)
    drawing.line(flank(-0.35, 1)[3:-8], 0.9, WHITE, 0.3)
    for x in np.arange(12, 78, 2.4):
        if x % 17 < 11:
            ship.rod([(x + along, -0.6 * hull.half_width(x), 0.72 * hull.deck(x)) for along in (0, 1.1)], 1.6)
    drawing.outline(whole)
    for clause in plan.all("missiledeck"):
        missile_deck(ship, *clause.numbers)
    sail(ship, plan.first("sail"))
    if plan.first("towpod"):
        ship.tube((93, 0, 1.4 * hull.deck(55)), (98, 0, 1.4 * hull.deck(55)), 0.9)


def missile_deck(ship, front, back, height):
    z, half_width = ship.hull.deck(55), 0.55 * ship.hull.half_beam
    plan = rectangle(front - 2, back + 3, half_width, chamfer=0.8)
    ship.block(plan, z - 0.5, z + height, roof=ship.paint.deck, taper=0.85)
    for x in np.arange(front + 2, back - 1, 2.6):
        for y in (0.4 * half_width, -0.4 * half_width):
            lid = circle(x, y, 0.9)
            ship.drawing.line([view(*corner, z + height) for corner in lid + lid[:1]], 0.7)


def sail(ship, clause):
    front, back, height = clause.numbers
    middle, z = (front + back) / 2, ship.hull.deck((front + back) / 2) - 0.3
    if "stepped" in clause.words:
        ship.block(circle(middle + 2.5, 0, (back - front) / 2 + 2, 1.5), z, z + 0.55 * height, taper=0.95)
    for along, length in ((-0.14, 3.8), (0, 2.6), (0.16, 3.2)):
        x = middle + along * (back - front)
        ship.rod([(x, 0, z + height), (x, 0, z + height + length), (x - 0.4, 0, z + height + length)], 1.3)
    ship.block(circle(middle, 0, (back - front) / 2, 1.4), z, z + height, taper=0.6 if "low" in clause.words else 0.88)
    ship.dots(front + 2, front + 4, -1.2, z + 0.8 * height, 0.9)
    if "planes" in clause.words:
        level = z + 0.6 * height
        ship.panel([(front + x, y, level) for x, y in ((1.6, -1), (4.4, -1), (4, -5), (2.4, -5))], ship.paint.deck)
    ship.anchors["funnel"].append(view(middle, 0, z + height))
