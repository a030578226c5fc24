"""Propellers, rotors, struts and undercarriage. Each function adds to the drawing of the Painter it is given."""

from shapely import affinity
from shapely.geometry import LineString, box

from drafting.drawing import hull_of, lighter, oval, polygon, ring
from geometry import mapped
from liveries import BURNT_METAL, DUCT, RADOME

BLADE, BLUR = "#33363a", "#d9dcd6"


def paint_propeller(painter, body, radius):
    x, z = body.start - 0.6, body.at(body.start)[0]

    def disc(u, v):
        return painter.view(x, body.y + u, z + v)

    painter.drawing.fill(polygon([disc(u, v) for u, v in ring(0, 0, radius)]), BLUR, 0.38)
    painter.drawing.line([disc(u, v) for u, v in ring(0, 0, radius) + [(radius, 0)]], 0.6, opacity=0.4)
    blade = polygon(ring(radius / 2, 0, radius / 2, radius * 0.08, 12))
    for turn in (20, 110, 200, 290):
        painter.drawing.fill(mapped(affinity.rotate(blade, turn, origin=(0, 0)), disc).buffer(0.15), BLADE, 0.85)
    hub = min(body.at(body.start)[1], 0.17 * radius)
    spinner = [disc(u * share, v * share) for u, v in ring(0, 0, hub) for share in (1, 0.7)]
    spinner = [(across + (1.1 * hub if i % 2 else -0.6), up) for i, (across, up) in enumerate(spinner)]
    painter.drawing.solid(hull_of(spinner + [painter.view(x - 2 * hub, body.y, z)]), painter.scheme.trim or RADOME)


def paint_struts(painter, side):
    for clause in painter.plan.all("strut"):
        painter.drawing.line([painter.view(x, side * y, z) for x, y, z in clause.groups], 1.8)


def paint_gear(painter, side):
    for clause in painter.plan.all("skids"):
        start, end, y, z = clause.numbers
        rail = [(start - 3, z + 1.5), (start, z), (end, z)]
        painter.drawing.line([painter.view(x, side * y, height) for x, height in rail], 3)
        for x in (start + 3, end - 3):
            leg = [(0, painter.fuselage.bottom(x) + 1), (0.85 * y, z + 2.5), (y, z)]
            painter.drawing.line([painter.view(x, side * out, height) for out, height in leg], 2.4)
    for x, y, z in (wheel for clause in painter.plan.all("wheels") for wheel in clause.groups):
        axle = painter.view(x, side * y, z)
        painter.drawing.line([painter.view(x, side * y / 2, painter.fuselage.at(x)[0]), axle], 2.6)
        painter.drawing.solid(oval(*axle, 2), DUCT)
        painter.drawing.fill(oval(*axle, 0.8), "#8a8d88")


def paint_rotors(painter):
    for clause in painter.plan.all("tailrotor"):
        x, z, radius = clause.numbers
        across, up = painter.view(x, -1.5, z)
        painter.drawing.fill(oval(across, up, radius), BLUR, 0.3)
        painter.drawing.line([(across + 0.6 * reach, up + 0.8 * reach) for reach in (-radius, radius)], 3)
        painter.drawing.solid(oval(across, up, 0.8), BURNT_METAL)
    for i, clause in enumerate(painter.plan.all("rotor")):
        x, z, radius, blades = clause.numbers
        hub = painter.view(x, 0, z)
        mast = LineString([painter.view(x, 0, max(painter.fuselage.top(x), z - 8.5)), hub])
        painter.drawing.solid(mast.buffer(0.7, 2), BURNT_METAL)
        painter.drawing.fill(oval(*hub, radius, radius * painter.view.depth), BLUR, 0.16)
        for blade in rotor_blades(radius, int(blades), 17 + 50 * i):
            seen = affinity.affine_transform(blade, [1, 0, 0, painter.view.depth, *hub])
            painter.drawing.fill(seen.buffer(0.2, 1), BLADE, 0.9)
        painter.drawing.solid(oval(*hub, 2.2, 1), lighter(BURNT_METAL))


def rotor_blades(radius, count, first):
    blade = box(0.1 * radius, -0.028 * radius, radius, 0.028 * radius).union(box(0, -0.4, radius / 2, 0.4))
    return [affinity.rotate(blade, first + 360 * i / count, origin=(0, 0)) for i in range(count)]
