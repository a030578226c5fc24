"""The hull and the blocks that stand on it.

x runs aft from the stem, y to port and z up from the waterline, all in hundredths of the ship's length. Every ship is
drawn bow to the right; the other facing is drawn from port and mirrored when written.
"""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator
from shapely import affinity
from shapely.geometry.polygon import orient
from shapely.ops import unary_union

from drafting.drawing import WHITE, Drawing, darker, hull_of, lighter, polygon, ring

BLACK, GLASS, FOAM = "#25282b", "#26404f", "#e9f1ee"
# Heights are drawn a little larger than life, or masts and turrets would be lost at the size of the replay.
DEPTH, HEIGHT, SKEW = 0.36, 1.15, 0.2


@dataclass(frozen=True)
class Paint:
    hull: str
    upperworks: str
    deck: str
    ensign: tuple = ()


def view(x, y, z):
    return (SKEW * y - x, DEPTH * y + HEIGHT * z)


def rectangle(front, back, half_width, y=0, chamfer=0.0):
    """A plan whose forward corners are cut off."""
    cut = chamfer * min(half_width, (back - front) / 2)
    side = [(front, half_width - cut), (front + cut, half_width), (back, half_width)]
    return [(x, y + out) for x, out in side] + [(x, y - out) for x, out in side[::-1]]


def circle(x, y, rx, ry=None):
    return ring(x, y, rx, ry, steps=12)


class Hull:
    """Half beam, then the height of the deck at the stem, amidships and at the stern, and where a forecastle ends."""

    def __init__(self, clause):
        self.half_beam, stem, middle, stern, self.step = (*clause.numbers, 0)[:5]
        self.stern_height = stern
        self.seagoing = "barge" not in clause.words
        self.sheer = PchipInterpolator((0, 22, 55, 100), (stem, middle + 0.3 * (stem - middle), middle,
                                                         middle if self.step else stern))
        transom = 0.72 if "transom" in clause.words else 0.2
        fullness = (0.03, 0.4, 0.72, 0.96, 1, 0.9, max(0.62, transom + 0.05), transom)
        if "full" in clause.words:
            fullness = (0.05, 0.7, 0.97, 1, 1, 1, max(0.72, transom), max(0.3, transom))
        if "barge" in clause.words:
            fullness = (0.8, 0.92, 1, 1, 1, 1, 1, 0.95)
        self.beam = PchipInterpolator((0, 7, 17, 33, 55, 80, 95, 100), fullness)
        self.rake = 0.8 * stem if "plumb" not in clause.words else 0.1 * stem
        self.stations = sorted({*np.linspace(0, 100, 41), 99, *((self.step, self.step + 0.01) if self.step else ())})

    def deck(self, x):
        return self.stern_height if self.step and x > self.step else float(self.sheer(x))

    def half_width(self, x):
        return self.half_beam * float(self.beam(x))

    def edge(self, side, share=1):
        """The line along one side at a share of the way from the water to the deck."""
        def point(x):
            inset = (1 - share) * (self.rake * max(0, 1 - x / 30) - max(0, x - 90) * 0.08)
            return view(x + inset, side * self.half_width(x) * (0.9 + 0.1 * share), share * self.deck(x))

        return [point(x) for x in self.stations]


class Shipwright:
    """Keeps the drawing, and knows how high the ship is already built at any spot."""

    def __init__(self, paint, pen, starboard):
        self.paint = paint
        self.drawing = Drawing(pen)
        self.starboard = starboard
        self.hull = None
        self.roofs = []
        self.jobs = []
        self.anchors = {"guns": [], "ciws": [], "funnel": []}
        # Where fittings stand across the ship: on a carrier, on the island's side.
        self.centreline = 0

    def footing(self, x, y=None):
        """The height at which something stands here, and how many blocks lie under it."""
        y = self.centreline if y is None else y
        under = [(z, tier) for front, back, low, high, z, tier in self.roofs if front <= x <= back and low <= y <= high]
        return max(under, default=(self.hull.deck(x), 0))

    def add_roof(self, plan, z, tier):
        xs, ys = zip(*plan)
        self.roofs.append((min(xs), max(xs), min(ys), max(ys), z, tier + 1))

    def later(self, x, y, tier, job):
        """Queues some drawing: lower before higher and aft before forward, but the near side last of all."""
        self.jobs.append(((y < self.centreline - 0.01, tier, -y, -x), job))

    def finish(self):
        for _, job in sorted(self.jobs, key=lambda entry: entry[0]):
            job()
        return self.drawing

    def block(self, plan, bottom, top, colour=None, roof=None, taper=1.0, lean=0.0):
        """A prism on a convex plan. Returns its outline."""
        colour = colour or self.paint.upperworks
        base = orient(polygon(plan).simplify(0.001))
        lid = affinity.translate(affinity.scale(base, taper, taper), lean)
        lower = [view(x, y, bottom) for x, y in base.exterior.coords]
        upper = [view(x, y, top) for x, y in lid.exterior.coords]
        outline = hull_of(lower + upper)
        self.drawing.fill(outline, colour)
        walls = {"left": [], "right": []}
        corners = list(base.exterior.coords)
        for i, ((x0, y0), (x1, y1)) in enumerate(zip(corners, corners[1:])):
            if lower[i + 1][0] < lower[i][0] and abs(y1 - y0) > 0.6 * abs(x1 - x0):
                on_left = (y1 > y0) == self.starboard
                walls["left" if on_left else "right"].append(hull_of(lower[i:i + 2] + upper[i:i + 2]).buffer(0.02, 1))
        self.drawing.fill(unary_union(walls["left"]), lighter(colour, 0.3))
        self.drawing.fill(unary_union(walls["right"]), darker(colour, 0.3))
        self.drawing.fill(polygon(upper), roof or lighter(colour, 0.3))
        self.drawing.outline(outline)
        return outline

    def rod(self, points, weight=1.0, opacity=1.0):
        self.drawing.line([view(*point) for point in points], weight, opacity=opacity)

    def tube(self, start, end, radius, colour=None):
        shape = hull_of(ring(*view(*start), radius, steps=8) + ring(*view(*end), radius, steps=8))
        self.drawing.solid(shape, colour or self.paint.upperworks)

    def panel(self, corners, colour):
        self.drawing.solid(polygon([view(*corner) for corner in corners]), colour)

    def dots(self, front, back, y, z, pitch=1.7):
        for x in np.arange(front, back, pitch):
            self.rod([(x, y, z), (x + 0.12, y, z)], 1.9, 0.7)

    def draw_foam(self, waterline):
        swell = [(x, y - 0.45 - 0.22 * np.sin(x * 1.1) - 0.5 * np.exp(-((x - waterline[0][0] + 5) / 5) ** 2))
                 for x, y in waterline]
        self.drawing.fill(polygon(waterline + swell[::-1]).buffer(0.25, 2), FOAM, 0.7)

    def draw_hull(self):
        hull, drawing, paint = self.hull, self.drawing, self.paint
        water, near, far = hull.edge(-1, 0), hull.edge(-1), hull.edge(1)
        self.draw_foam(water)
        side, deck = polygon(near + water[::-1]), polygon(near + far[::-1])
        stem = hull_of([near[0], far[0], water[0], hull.edge(1, 0)[0]])
        drawing.solid(stem, darker(paint.hull))
        drawing.solid(deck, paint.deck)
        for share in (-0.5, 0, 0.5):
            planks = [view(x, share * hull.half_width(x), hull.deck(x)) for x in hull.stations[2:]]
            drawing.line(planks, 0.5, opacity=0.22)
        drawing.fill(side, paint.hull)
        drawing.fill(polygon(hull.edge(-1, 0.45) + water[::-1]), "#0c1420", 0.17)
        drawing.fill(polygon(hull.edge(-1, 0.86) + near[::-1]), WHITE, 0.2)
        drawing.fill(polygon(hull.edge(-1, 0.13) + water[::-1]), BLACK)
        drawing.outline(side)
        if hull.seagoing:
            self.draw_portholes_and_anchor()

    def draw_portholes_and_anchor(self):
        hull, drawing = self.hull, self.drawing
        for x, y in hull.edge(-1, 0.66)[4:13] + hull.edge(-1, 0.62)[-10:-3]:
            drawing.line([(x, y), (x - 0.1, y)], 1.8, opacity=0.55)
        x, y = hull.edge(-1, 0.8)[2]
        drawing.line([(x, y), (x, y - 1), (x - 0.5, y - 0.7), (x + 0.5, y - 0.7), (x, y - 1)], 1.3)
        self.rod([(4, 0, hull.deck(4)), (9, 0, hull.deck(9))], 1.4, 0.6)

    def draw_guard_rail(self):
        edge = self.hull.edge(-1)
        self.drawing.line([(x, y + 0.75) for x, y in edge], 0.5, FOAM, 0.55)
        for x, y in edge:
            self.drawing.line([(x, y), (x, y + 0.75)], 0.5, FOAM, 0.55)
