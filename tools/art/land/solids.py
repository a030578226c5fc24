"""Models made of convex solids, and their drawing as flat-shaded, outlined SVG.

A model is a list of solids in metres: x forward, y to the left, z up, with the origin on the ground under its middle.
"""
import graphlib
import math
import sys
from dataclasses import dataclass, field, replace
from functools import cached_property
from pathlib import Path

import numpy
from scipy.spatial import ConvexHull
from scipy.spatial.transform import Rotation
from shapely.geometry import MultiPoint, Polygon
from shapely.ops import unary_union

sys.path.append(str(Path(__file__).resolve().parents[1] / "scenery"))
from drawing import INK, line, mix, outline, path, polygon, tone  # noqa: E402

PAINT, INSIGNIA = "paint", "insignia"  # stand-ins for colours that are chosen when the model is drawn
STEEL, TRACK, RUBBER, GLASS, WOOD, DARK = "#4a4d49", "#45423b", "#33342f", "#8fa9ad", "#7c5c3c", "#262822"
LIGHT = numpy.array([-0.5, 0.36, 0.79])  # to the right, towards the viewer, up
TONES = ((0.84, 0.2), (0.68, 0.13), (0.42, 0.02), (0.12, -0.13), (-0.2, -0.26), (-2, -0.38))
FACES = {"left": (1, 1), "right": (1, -1), "top": (2, 1), "front": (0, 1), "back": (0, -1)}


@dataclass
class Solid:
    points: numpy.ndarray
    colour: str = PAINT
    shade: float = 0
    part: str = "hull"
    marks: list = field(default_factory=list)  # (points, outward normal, colour, filled)

    @cached_property
    def hull(self):
        return ConvexHull(self.points)

    def cast(self, points, direction):
        """How far out along `direction` the surface lies from each point, and the normal there."""
        planes = self.hull.equations[self.hull.equations[:, :3] @ direction > 1e-6]
        distances = -(points @ planes[:, :3].T + planes[:, 3]) / (planes[:, :3] @ direction)
        return distances.min(axis=1), planes[distances.argmin(axis=1), :3]

    def mark(self, faces, shape, colour=INK, filled=True):
        """Paints a shape on the named faces; it is given in the two coordinates that run along each face."""
        for face in faces.replace("sides", "left right").split():
            axis, sign = FACES[face]
            flat, direction = numpy.insert(numpy.array(shape, float), axis, 0, axis=1), numpy.eye(3)[axis] * sign
            distances, normals = self.cast(flat, direction)
            self.marks.append((flat + distances[:, None] * direction, normals.mean(axis=0), colour, filled))
        return self

    def grille(self, faces, a0, a1, b0, b1, bars):
        for a in numpy.linspace(a0, a1, bars):
            self.mark(faces, [(a, b0), (a, b1)], filled=False)
        return self

    def reach(self, face, a, b):
        """The coordinate at which a face lies."""
        axis, sign = FACES[face]
        return (
            sign
            * self.cast(numpy.insert(numpy.array([[a, b]], float), axis, 0, axis=1), numpy.eye(3)[axis] * sign)[0][0]
        )


def solid(points, colour=PAINT, shade=0):
    return Solid(numpy.array(points, float), colour, shade)


def rectangle(a0, a1, b0, b1):
    return [(a0, b0), (a1, b0), (a1, b1), (a0, b1)]


def circle(a, b, radius, sides=14):
    return [
        (a + radius * math.cos(i * math.tau / sides), b + radius * math.sin(i * math.tau / sides)) for i in range(sides)
    ]


def star(a, b, radius):
    return [
        (
            a + radius * (0.4 if i % 2 else 1) * math.sin(i * math.pi / 5),
            b + radius * (0.4 if i % 2 else 1) * math.cos(i * math.pi / 5),
        )
        for i in range(10)
    ]


def slab(profile, y0, y1, colour=PAINT, shade=0):
    """A side profile of (x, z) points, drawn out across the model."""
    return solid([(x, y, z) for x, z in profile for y in (y0, y1)], colour, shade)


def box(x0, x1, y0, y1, z0, z1, colour=PAINT, shade=0):
    return slab(rectangle(x0, x1, z0, z1), y0, y1, colour, shade)


def body(half, colour=PAINT, shade=0):
    """A symmetrical solid from the points of its left half."""
    return solid([(x, side * y, z) for x, y, z in half for side in (1, -1)], colour, shade)


def rod(start, end, radius, colour=PAINT, shade=0, end_radius=None, sides=10):
    start, end = numpy.array(start, float), numpy.array(end, float)
    axis = (end - start) / numpy.linalg.norm(end - start)
    across = numpy.cross(axis, (0, 0, 1) if abs(axis[2]) < 0.9 else (1, 0, 0))
    across /= numpy.linalg.norm(across)
    ring = numpy.array([a * across + b * numpy.cross(axis, across) for a, b in circle(0, 0, 1, sides)])
    return solid([*(start + ring * radius), *(end + ring * (end_radius or radius))], colour, shade)


def ball(centre, radii, colour=PAINT, shade=0, lowest=-90):
    """An ellipsoid, or from latitude `lowest` up a dome."""
    unit = [
        (x, y, math.sin(latitude))
        for latitude in numpy.radians(numpy.linspace(lowest, 90, 7))
        for x, y in circle(0, 0, math.cos(latitude), 12)
    ]
    return solid(numpy.array(unit) * radii + centre, colour, shade)


def both(make):
    """Calls `make` with 1 for the left side and -1 for the right."""
    return [piece for side in (1, -1) for piece in make(side)]


def moved(model, by=(0, 0, 0), pitch=0, yaw=0, roll=0, about=(0, 0, 0), scale=1, part=None):
    """The model turned about a point (positive pitch raises the nose), scaled and then shifted."""
    turn = Rotation.from_euler("xyz", (roll, -pitch, yaw), degrees=True).as_matrix()

    def place(points):
        return ((points - about) @ turn.T + about) * scale + by

    return [
        replace(
            piece,
            points=place(piece.points),
            part=part or piece.part,
            marks=[(place(points), turn @ normal, *style) for points, normal, *style in piece.marks],
        )
        for piece in model
    ]


class View:
    """Looks down by `elevation` at a model whose nose is turned `yaw` degrees from the right towards the viewer."""

    def __init__(self, yaw, elevation, scale):
        yaw, elevation = math.radians(yaw), math.radians(elevation)
        right, near = numpy.array([math.cos(yaw), math.sin(yaw), 0]), numpy.array([math.sin(yaw), -math.cos(yaw), 0])
        up = numpy.array([0, 0, 1])
        self.eye = near * math.cos(elevation) + up * math.sin(elevation)
        self.axes = numpy.array([right, near * math.sin(elevation) - up * math.cos(elevation)])
        self.light, self.scale = LIGHT @ numpy.array([right, near, up]), scale

    def project(self, points):
        return numpy.array(points) @ self.axes.T * self.scale

    def depth(self, piece, spots):
        return piece.cast(spots / self.scale @ self.axes, self.eye)[0]


def far_to_near(model, shapes, view):
    """Orders solids by which is in front where two overlap; a cycle is broken at its smallest overlap."""
    bounds = numpy.array([shape.bounds for shape in shapes])
    touching = (bounds[:, None, :2] < bounds[None, :, 2:]).all(axis=2)
    behind = {i: {} for i in range(len(model))}
    for i, j in numpy.argwhere(numpy.triu(touching & touching.T, 1)).tolist():
        overlap = shapes[i].intersection(shapes[j])
        if overlap.area > 0.05:
            corners = numpy.array(overlap.exterior.coords)
            spots = (corners + overlap.centroid.coords[0]) / 2
            lead = numpy.clip(view.depth(model[i], spots) - view.depth(model[j], spots), -0.05, 0.05).sum()
            front, back = (i, j) if lead > 0 else (j, i)
            behind[front][back] = overlap.area
    while True:
        try:
            return list(graphlib.TopologicalSorter(behind).static_order())
        except graphlib.CycleError as error:
            cycle = error.args[1]
            back, front = min(zip(cycle, cycle[1:]), key=lambda pair: behind[pair[1]][pair[0]])
            del behind[front][back]


def shape_data(shape):
    pieces = getattr(shape, "geoms", [shape])
    return "".join(
        outline(ring.coords[:-1])
        for piece in pieces
        if piece.area > 0.4
        for simple in [piece.simplify(0.25)]
        for ring in (simple.exterior, *simple.interiors)
    )


def facets(piece, view):
    """The visible surface as one region for each tone, the largest first."""
    flat, regions = view.project(piece.points), {}
    for corners, plane in zip(piece.hull.simplices, piece.hull.equations):
        if plane[:3] @ view.eye > 1e-4:
            light = next(light for least, light in TONES if plane[:3] @ view.light > least)
            regions.setdefault(light, []).append(Polygon(flat[corners]).buffer(0.02, join_style=3))
    return sorted(
        ((light, unary_union(triangles)) for light, triangles in regions.items()), key=lambda row: -row[1].area
    )


def draw_solid(piece, shape, view, palette, pen):
    colour = tone(palette(piece.colour), piece.shade)
    (main, _), *others = facets(piece, view)
    slender = shape.area / shape.length < pen * 1.6
    parts = [path(shape_data(region), tone(colour, light)) for light, region in others if region.area > 6 * pen * pen]
    for points, normal, mark_colour, filled in piece.marks:
        flat = view.project(points)
        if normal @ view.eye > 0.08 and palette(mark_colour) and numpy.ptp(flat, axis=0).max() > 2.5 * pen:
            parts.append(polygon(flat, palette(mark_colour)) if filled else line(flat, INK, pen * 0.6, 0.55))
    edge, parts = {"stroke": INK, "stroke_width": pen * (0.55 if slender else 1)}, list(filter(None, parts))
    if not parts:
        return path(shape_data(shape), tone(colour, main), **edge)
    return path(shape_data(shape), tone(colour, main)) + "".join(parts) + path(shape_data(shape), "none", **edge)


def cast_shadow(model, view):
    slant = view.light / view.light[2] * (0.55, 0.55, 1)
    patches = [MultiPoint(view.project(piece.points - piece.points[:, 2:] * slant)).convex_hull for piece in model]
    return unary_union(patches).buffer(view.scale * 0.06, 2).simplify(0.5)


def draw(model, view, palette, pen, shadow=True):
    """SVG elements for the model, and the bounds that they cover."""
    shapes = [MultiPoint(view.project(piece.points)).convex_hull for piece in model]
    parts = [draw_solid(model[i], shapes[i], view, palette, pen) for i in far_to_near(model, shapes, view)]
    if shadow:
        shapes.append(cast_shadow(model, view))
        parts.insert(0, path(shape_data(shapes[-1]), "#10140f", 0.3))
    return parts, unary_union(shapes).bounds


def livery(paint, insignia):
    """Resolves a model's colours; with None for `insignia` the vehicle is unmarked."""
    return lambda colour: {PAINT: paint, INSIGNIA: insignia}.get(colour, colour)


def burnt(palette, soot="#38302a", share=0.72):
    return lambda colour: None if colour == INSIGNIA else mix(palette(colour), soot, share)
