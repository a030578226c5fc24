"""Coasts, lakes, rivers and the graticule as projected lines, and their rasterising."""
import subprocess
import tempfile

import cairo
import numpy as np
from shapely.geometry import LineString, Point, box
from shapely.ops import linemerge, polygonize, unary_union

from projection import project

WEST, EAST, SOUTH, NORTH = 30, 210, -35, 75
OPEN_PACIFIC = Point(160, 20)
RIVER_CLASSES = (1, 2, 3, 4)  # GSHHG's ranks, greatest first


class Shapes:
    """Lines in map units, with their boxes so that a tile finds its own quickly."""

    def __init__(self, lines):
        self.lines = lines
        self.boxes = np.array([[*line.min(0), *line.max(0)] for line in lines])

    def within(self, window):
        left, bottom, right, top = window.bounds
        b = self.boxes
        near = (b[:, 0] < right) & (b[:, 2] > left) & (b[:, 1] < top) & (b[:, 3] > bottom)
        visible = (b[:, 2:] - b[:, :2]).max(1) * window.scale > 0.7
        return [self.lines[i] for i in np.flatnonzero(near & visible)]

    def fill(self, window):
        return self._raster(window, lambda pen: pen.fill())

    def stroke(self, window, pixels):
        return self._raster(window, lambda pen: (pen.set_line_width(pixels), pen.stroke()))

    def _raster(self, window, paint):
        surface = cairo.ImageSurface(cairo.FORMAT_A8, window.size, window.size)
        pen = cairo.Context(surface)
        pen.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        for line in self.within(window):
            pen.new_sub_path()
            for x, y in _near_points(window.to_pixels(line), window.size).tolist():
                pen.line_to(x, y)
        paint(pen)
        rows = np.frombuffer(surface.get_data(), np.uint8).reshape(window.size, -1)
        return rows[:, :window.size] / np.float32(255)


def _near_points(points, size):
    """Drops the runs of points far outside the window; what a ring encloses inside it stays the same."""
    zone = (points > size + 20).astype(int) - (points < -20)
    code = zone[:, 0] * 3 + zone[:, 1]
    keep = code == 0
    changes = code[1:] != code[:-1]
    keep[1:] |= changes
    keep[:-1] |= changes
    keep[[0, -1]] = True
    return points[keep]


def _dump(option):
    with tempfile.TemporaryDirectory() as scratch:  # gmt leaves a history file where it runs
        text = subprocess.run(["gmt", "coast", f"-R{WEST}/{EAST}/{SOUTH}/{NORTH}", "-Dh", "-M", *option],
                              cwd=scratch, check=True, capture_output=True, text=True).stdout
    pieces = [np.array(piece.partition("\n")[2].split(), float).reshape(-1, 2) for piece in text.split(">")[1:]]
    pieces = [np.column_stack([p[:, 0] % 360, p[:, 1]]).round(5) for p in pieces if len(p) > 1]
    return list(linemerge(pieces).geoms)


def _projected(line):
    return np.column_stack(project(*np.array(line.coords).T))


def _rounded(points, passes):
    """Chaikin's corner cutting, so that no survey segment shows as a straight edge close up."""
    closed = np.array_equal(points[0], points[-1])
    for _ in range(passes):
        a, b = points[:-1], points[1:]
        cut = np.stack([0.75 * a + 0.25 * b, 0.25 * a + 0.75 * b], 1).reshape(-1, 2)
        points = np.vstack([cut, cut[:1]] if closed else [points[:1], cut, points[-1:]])
    return points


def _continents(open_coasts):
    """Closes the coasts that leave the region along its frame."""
    frame = box(WEST + 0.1, SOUTH + 0.1, EAST - 0.1, NORTH - 0.1).exterior
    frame = LineString([frame.interpolate(d) for d in np.linspace(0, frame.length, 2000)])
    faces = list(polygonize(unary_union([frame, *open_coasts])))
    ocean = next(face for face in faces if face.contains(OPEN_PACIFIC))
    return [face.exterior for face in faces if face is not ocean and face.intersects(ocean)]


def load_land():
    coasts = _dump(["-W", "-A0/1/1"])
    rings = [c for c in coasts if c.is_closed] + _continents([c for c in coasts if not c.is_closed])
    return Shapes([_rounded(_projected(ring), 1) for ring in rings])


def load_lakes():
    return Shapes([_rounded(_projected(ring), 2) for ring in _dump(["-W", "-A8/2/3"]) if ring.is_closed])


def load_rivers():
    return [Shapes([_rounded(_projected(line), 2) for line in _dump([f"-I{rank}"])]) for rank in RIVER_CLASSES]


def graticule(step=5):
    lons, lats = np.arange(WEST, EAST, 0.1), np.arange(SOUTH, NORTH, 0.1)
    meridians = [project(np.full_like(lats, lon), lats) for lon in range(WEST, EAST, step)]
    parallels = [project(lons, np.full_like(lons, lat)) for lat in range(SOUTH, NORTH, step)]
    return Shapes([np.column_stack(line) for line in meridians + parallels])
