"""The solids that an airframe is made of, and how they fall on the picture.

x runs aft from the nose, y away from the viewer and z up, all in hundredths of the aircraft's length.
"""

import math
from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator
from shapely.geometry import Polygon, box
from shapely.ops import unary_union

from drafting.drawing import hull_of, pieces, polygon, rounded

FAR, NEAR = 1, -1


@dataclass(frozen=True)
class View:
    """Looks from the side, above and a little ahead, so that intakes and propeller discs show."""
    depth: float
    height: float
    skew: float

    def __call__(self, x, y, z):
        return (self.skew * y - x, self.depth * y + self.height * z)

    @property
    def elevation(self):
        return math.degrees(math.atan2(self.depth, self.height))


AEROPLANE_VIEW = View(depth=0.62, height=0.92, skew=0.16)
HELICOPTER_VIEW = View(depth=0.34, height=1.0, skew=0.16)


def mapped(shape, project, step=1.5):
    """A flat shape laid on a surface. Long edges are cut up first, so that they follow its bends."""
    def follow(loop):
        points = list(loop.coords)
        return [project(*(np.array(a) + (np.array(b) - a) * share))
                for a, b in zip(points, points[1:])
                for share in np.linspace(0, 1, 1 + int(math.dist(a, b) / step), endpoint=False)]

    return unary_union([Polygon(follow(part.exterior), [follow(hole) for hole in part.interiors]).buffer(0)
                        for part in pieces(shape, "Polygon")])


class Body:
    """A fuselage, nacelle or tank: oval sections through stations of (x, top, bottom[, half width]).

    Angles around a section are in degrees from the near flank (0) over the spine (90).
    """

    def __init__(self, view, stations, y=0):
        rows = np.array([(*row, (row[1] - row[2]) / 2)[:4] for row in stations])
        self.view, self.y = view, y
        self.start, self.end = rows[0, 0], rows[-1, 0]
        self.curve = PchipInterpolator(rows[:, 0], rows[:, 1:])
        rings = [self.section(x) for x in self.samples(self.start, self.end)]
        self.shape = unary_union([hull_of(a + b) for a, b in zip(rings, rings[1:])])

    @staticmethod
    def samples(start, end):
        """Close together at the ends, where a body bends most."""
        return start + (end - start) * (1 - np.cos(np.linspace(0, math.pi, 12 + int((end - start) / 4)))) / 2

    def at(self, x):
        """Centre height, half height and half width."""
        top, bottom, half_width = self.curve(min(max(x, self.start), self.end))
        return (top + bottom) / 2, max((top - bottom) / 2, 0.05), max(half_width, 0.05)

    def top(self, x):
        return sum(self.at(x)[:2])

    def bottom(self, x):
        centre, half_height, _ = self.at(x)
        return centre - half_height

    def section(self, x, angles=range(0, 360, 15), scale=1):
        centre, half_height, half_width = self.at(x)
        return [self.view(x, self.y - scale * half_width * math.cos(turn),
                          centre + scale * half_height * math.sin(turn))
                for turn in map(math.radians, angles)]

    def point(self, x, angle):
        return self.section(x, [angle])[0]

    def arc(self, x, low=-35, high=125):
        return self.section(x, np.linspace(low, high, 9))

    def seam(self, angle, start, end):
        return [self.point(x, angle) for x in self.samples(start, end)]

    def patch(self, low, high, start=None, end=None):
        start, end = self.start if start is None else start, self.end if end is None else end
        edge = self.seam(low, start, end) + self.arc(end, low, high)
        return polygon(edge + self.seam(high, start, end)[::-1] + self.arc(start, high, low))

    def below(self, angle):
        seam = self.seam(angle, self.start, self.end)
        (front, front_y), (back, back_y) = seam[0], seam[-1]
        apron = [(back - 9, back_y), (back - 9, -99), (front + 9, -99), (front + 9, front_y)]
        return polygon(seam + apron).intersection(self.shape)

    def ahead_of(self, x):
        rings = (point for station in self.samples(self.start, x) for point in self.section(station))
        return hull_of(rings).buffer(0.05).intersection(self.shape)

    def footprint(self, z):
        """The plan of the body where a wing at height z meets it."""
        def reach(x):
            centre, half_height, half_width = self.at(x)
            return half_width * math.sqrt(1 - min(max((z - centre) / half_height, -0.45), 0.95) ** 2)

        edge = [(x, reach(x)) for x in self.samples(self.start, self.end)]
        return polygon([(x, self.y + y) for x, y in edge] + [(x, self.y - y) for x, y in edge[::-1]])


class Surface:
    """A wing or tailplane: its height and dihedral, then stations of (y, leading x, trailing x[, lift])."""

    def __init__(self, view, clause, roundness):
        (self.z, dihedral), *stations = clause.groups
        self.view = view
        self.spans, self.leading, self.trailing, lift = np.array([(*row, 0)[:4] for row in stations]).T
        self.heights = self.z + lift + self.spans * math.tan(math.radians(dihedral))
        self.span = self.spans[-1]
        half = list(zip(self.leading, self.spans)) + list(zip(self.trailing, self.spans))[::-1]
        whole = unary_union([polygon(half), polygon([(x, -y) for x, y in half])])
        self.plan = rounded(whole, roundness * min(self.chord(self.span), self.span))

    def chord(self, y):
        return self.along(y, 1) - self.along(y, 0)

    def along(self, y, share):
        return np.interp(abs(y), self.spans, self.leading + (self.trailing - self.leading) * share)

    def height(self, y):
        return np.interp(abs(y), self.spans, self.heights)

    def point(self, x, y):
        return self.view(x, y, self.height(y))

    def seam(self, share, start, end):
        bends = sorted({start, end, *(y for span in self.spans for y in (span, -span) if start < y < end)})
        return [self.point(self.along(y, share), y) for y in bends]

    def strip(self, front, back):
        reach = self.span + 1
        return polygon(self.seam(front, -reach, reach) + self.seam(back, -reach, reach)[::-1])

    def between(self, near, far, without=None):
        plan = self.plan.intersection(box(-50, near, 150, far))
        return mapped(plan if without is None else plan.difference(without), self.point)
