"""A stack of flat shapes that is written out as plain SVG Tiny.

Qt's SVG renderer has no clip paths, so whatever must be cut is cut here, with shapely.
"""

import json
import math
from contextlib import contextmanager
from dataclasses import dataclass

from shapely.geometry import LineString, MultiPoint, Polygon, box
from shapely.ops import unary_union

INK = "#1c1f1a"
WHITE = "#ffffff"
PIXELS_PER_UNIT = 400
# Plans are in hundredths of the subject's length. Paths are written as whole numbers on a grid this much finer.
GRID = 20


def mix(colour, other, share):
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lighter(colour, share=0.2):
    return mix(colour, "#fbf8ee", share)


def darker(colour, share=0.25):
    return mix(colour, "#12171c", share)


def polygon(points):
    shape = Polygon(points)
    if shape.is_valid:
        return shape
    return shape.buffer(0)


def hull_of(points):
    return MultiPoint(list(points)).convex_hull


def ring(x, y, rx, ry=None, steps=24):
    turns = (2 * math.pi * i / steps for i in range(steps))
    return [(x + rx * math.cos(turn), y + (ry or rx) * math.sin(turn)) for turn in turns]


def oval(x, y, rx, ry=None):
    return Polygon(ring(x, y, rx, ry))


def star(radius, points=5, inner=0.382):
    corners = ((radius * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    return Polygon([(r * math.sin(turn), r * math.cos(turn)) for r, turn in corners])


def rounded(shape, radius):
    return shape.buffer(-radius, 6).buffer(radius, 6)


def pieces(shape, kind):
    if hasattr(shape, "geoms"):
        return [piece for part in shape.geoms for piece in pieces(part, kind)]
    return [shape] if shape.geom_type == kind and not shape.is_empty else []


@dataclass
class Layer:
    shape: object
    fill: str = None
    stroke: str = None
    width: float = 0
    opacity: float = 1


class Drawing:
    """Shapes in painting order, y upwards."""

    def __init__(self, pen):
        self.pen = pen
        self.layers = []
        self.solids = []
        self.cover = None

    @contextmanager
    def behind(self, cover):
        """Leaves out whatever is drawn under `cover`, a shape painted earlier that lies nearer."""
        self.cover = cover
        yield
        self.cover = None

    def visible(self, shape):
        return shape if self.cover is None else shape.difference(self.cover)

    def fill(self, shape, colour, opacity=1):
        self.layers.append(Layer(self.visible(shape), fill=colour, opacity=opacity))

    def outline(self, shape):
        self.solids.append(self.visible(shape))
        self.layers.append(Layer(self.solids[-1], stroke=INK, width=self.pen))

    def solid(self, shape, colour):
        self.solids.append(self.visible(shape))
        self.layers.append(Layer(self.solids[-1], colour, INK, self.pen))

    def line(self, points, weight=1, colour=INK, opacity=1, within=None):
        shape = LineString(points) if within is None else LineString(points).intersection(within)
        self.layers.append(Layer(self.visible(shape), None, colour, self.pen * weight, opacity))

    def embolden(self, weight=2.2):
        """Adds a heavier line around the whole, which keeps a small picture apart from the ground behind it."""
        outline = unary_union([shape.buffer(0.02, 1) for shape in self.solids])
        self.layers.insert(0, Layer(outline, stroke=INK, width=self.pen * weight))

    def bounds(self):
        boxes = [box(*layer.shape.bounds) for layer in self.layers if not layer.shape.is_empty]
        return unary_union(boxes).bounds


class Frame:
    """The rectangle around some drawings, and its measure in scene units from its centre."""

    def __init__(self, drawings, scale):
        margin = 2 * drawings[0].pen
        left, bottom, right, top = unary_union([box(*drawing.bounds()) for drawing in drawings]).bounds
        self.centre = ((left + right) / 2, (bottom + top) / 2)
        self.width = right - left + 2 * margin
        self.height = top - bottom + 2 * margin
        self.scale = scale

    def size(self):
        return [round(self.width * self.scale, 3), round(self.height * self.scale, 3)]

    def anchor(self, point, mirrored=False):
        x, y = ((value - centre) * self.scale for value, centre in zip(point, self.centre))
        return [round(-x if mirrored else x, 3), round(y, 3)]

    def write(self, path, drawing, mirrored=False):
        width, height = (round(side * PIXELS_PER_UNIT) for side in self.size())
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{width}" '
                f'height="{height}" viewBox="0 0 {round(self.width * GRID)} {round(self.height * GRID)}">\n'
                '<g fill="none" fill-rule="evenodd" stroke-linejoin="round" stroke-linecap="round">\n')
        runs = []
        for layer in drawing.layers:
            style, data = _style(layer), self._path(layer.shape, mirrored)
            if runs and runs[-1][0] == style and not layer.fill:
                runs[-1][1] += data
            elif data:
                runs.append([style, data])
        path.write_text(head + "".join(f'<path{style} d="{data}"/>\n' for style, data in runs) + "</g>\n</svg>\n")

    def _path(self, shape, mirrored):
        shape = shape.simplify(0.7 / GRID)
        loops = [loop for part in pieces(shape, "Polygon") for loop in (part.exterior, *part.interiors)]
        closed = (self._steps(loop.coords[:-1], mirrored) + "z" for loop in loops)
        return "".join(closed) + "".join(self._steps(line.coords, mirrored) for line in pieces(shape, "LineString"))

    def _steps(self, points, mirrored):
        sign = -1 if mirrored else 1
        grid = [(round((sign * (x - self.centre[0]) + self.width / 2) * GRID),
                 round((self.centre[1] - y + self.height / 2) * GRID)) for x, y in points]
        steps = " ".join(f"{b[0] - a[0]} {b[1] - a[1]}" for a, b in zip(grid, grid[1:]))
        return f"M{grid[0][0]} {grid[0][1]}l{steps}".replace(" -", "-")


def _style(layer):
    style = f' fill="{layer.fill}"' if layer.fill else ""
    if layer.stroke:
        style += f' stroke="{layer.stroke}" stroke-width="{round(layer.width * GRID, 1):g}"'
    if layer.opacity < 1:
        style += f' {"fill" if layer.fill else "stroke"}-opacity="{layer.opacity:g}"'
    return style


def write_index(path, sections):
    """Writes a JSON object whose lists and objects hold one entry a line."""
    def text(value):
        return json.dumps(value, ensure_ascii=False)

    def section(entries):
        if isinstance(entries, dict):
            return "{\n" + ",\n".join(f"    {text(key)}: {text(entry)}" for key, entry in entries.items()) + "\n  }"
        return "[\n" + ",\n".join(f"    {text(entry)}" for entry in entries) + "\n  ]"

    body = ",\n".join(f"  {text(name)}: {section(entries)}" for name, entries in sections.items())
    path.write_text("{\n" + body + "\n}\n", encoding="utf-8")
