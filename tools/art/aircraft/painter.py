"""Paints an airframe's plan in a livery, from the farthest part to the nearest."""

import math
from dataclasses import dataclass

import numpy as np
from shapely import affinity
from shapely.geometry import box
from shapely.ops import unary_union

from drafting.drawing import WHITE, Drawing, darker, hull_of, oval, polygon, rounded
from geometry import AEROPLANE_VIEW, FAR, HELICOPTER_VIEW, NEAR, Body, Surface, mapped
from liveries import BURNT_METAL, DUCT, RADOME, REPEAT, camouflage
from running_gear import paint_gear, paint_propeller, paint_rotors, paint_struts

GLASS, GLINT = "#4f7f96", "#c4e2ea"
ORDNANCE = "#59603f"
SHADE = "#0c1420"
PANEL_LINE = {"weight": 0.6, "opacity": 0.42}

# The profile of each kind of pod: shares of its length against shares of its radius.
POD_PROFILES = {
    "jet": ((0, 0.8), (0.2, 1), (0.6, 1), (1, 0.62)),
    "prop": ((0, 0.72), (0.08, 1), (0.45, 1), (1, 0.12)),
    "duct": ((0, 0.9), (0.2, 1), (0.6, 0.9), (1, 0.3)),
    "tank": ((0, 0.05), (0.1, 0.62), (0.35, 1), (0.6, 0.95), (1, 0.08)),
    "bomb": ((0, 0.1), (0.12, 0.85), (0.5, 1), (0.85, 0.35), (1, 0.9)),
    "missile": ((0, 0.1), (0.12, 1), (0.82, 1), (0.92, 2.2), (1, 2.2)),
    "rockets": ((0, 0.95), (0.5, 1), (1, 0.95)),
    "boom": ((0, 0.3), (0.12, 1), (0.4, 0.9), (1, 0.45)),
    "engineboom": ((0, 0.7), (0.05, 1), (0.3, 1), (0.6, 0.62), (1, 0.35)),
}


@dataclass
class Pod:
    kind: str
    body: Body
    z: float
    radius: float
    propeller: float


class Painter:
    def __init__(self, plan, scheme, marking, pen):
        self.plan, self.scheme = plan, scheme
        self.marking, self.flash = marking
        self.drawing = Drawing(pen)
        self.view = HELICOPTER_VIEW if plan.first("rotor") else AEROPLANE_VIEW
        self.camouflage = camouflage(scheme, plan.name)
        self.fuselage = Body(self.view, plan.first("body").groups)
        self.surfaces = [Surface(self.view, clause, self.roundness(clause)) for clause in plan.all("tail", "wing")]
        self.wing = max(self.surfaces, key=lambda surface: (surface.span, surface.z)) if plan.first("wing") else None
        self.pods = [self.pod(clause, side) for clause in plan.all("pod", "store") for side in (FAR, NEAR)
                     if clause.numbers[0] or side == NEAR]

    @property
    def engine(self):
        if self.plan.first("rotor"):
            return "rotor"
        airscrews = self.plan.first("prop") or any(len(clause.numbers) > 5 for clause in self.plan.all("pod"))
        return "piston" if airscrews else "jet"

    def roundness(self, clause):
        if "square" in clause.words:
            return 0.08
        return 0.47 if "round" in clause.words or self.engine == "piston" else 0.16

    def pod(self, clause, side):
        y, z, start, end, radius, propeller = (*clause.numbers, 0)[:6]
        kind = clause.words[0]
        stations = [(start + (end - start) * at, z + radius * size, z - radius * size)
                    for at, size in POD_PROFILES[kind]]
        return Pod(kind, Body(self.view, stations, side * y), z, radius, propeller)

    def paint(self):
        paint_gear(self, FAR)
        self.paint_side(FAR)
        self.paint_fins(FAR)
        paint_gear(self, NEAR)
        self.paint_fuselage()
        self.paint_fins(0)
        self.paint_side(NEAR)
        self.paint_high_surfaces()
        self.paint_fins(NEAR)
        paint_rotors(self)
        if propeller := self.plan.first("prop"):
            paint_propeller(self, self.fuselage, propeller.numbers[0])
        self.drawing.embolden()
        return self.drawing

    # The order of things

    def is_high(self, surface):
        """Whether it passes over the fuselage in one piece, with no fin to part its halves."""
        if surface is not self.wing and self.plan.first("fin"):
            return False
        centre, half_height, _ = self.fuselage.at(surface.along(0, 0.5))
        return surface.z >= centre + 0.9 * half_height and surface.spans[0] == 0

    def is_on_flank(self, pod):
        middle = (pod.body.start + pod.body.end) / 2
        return abs(pod.body.y) < self.fuselage.at(middle)[2] + pod.radius

    def is_raised(self, pod):
        """Whether it stands proud of the wing's upper surface."""
        return self.wing and not self.is_on_flank(pod) and pod.z + 0.5 * pod.radius > self.wing.height(pod.body.y)

    def pods_on(self, side):
        pods = (pod for pod in self.pods if (pod.body.y > 0 or (pod.body.y == 0 and pod.z < 0)) == (side == FAR))
        return sorted(pods, key=lambda pod: -pod.body.y)

    def paint_side(self, side):
        low = sorted((surface for surface in self.surfaces if not self.is_high(surface)), key=lambda each: each.z)
        ducts = [pod for pod in self.pods_on(side) if self.is_on_flank(pod) and pod.z >= 0 or pod.kind == "duct"]
        for pod in self.pods_on(side):
            if not self.is_raised(pod):
                self.paint_pod(pod)
        for surface in low:
            over = [pod.body.footprint(surface.z) for pod in ducts if pod.z + 0.5 * pod.radius > surface.z]
            if surface.z < self.fuselage.top(surface.along(0, 0.5)) + 0.5:
                over.append(self.fuselage.footprint(surface.z))
            inside = unary_union(over) if over else None
            self.paint_surface(surface, surface.between(*sorted((0, side * 200)), without=inside), [side])
        paint_struts(self, side)
        if self.wing in low:
            self.paint_raised_pods(side)
        for clause in self.plan.all("canopies"):
            self.paint_boom_canopy(side, *clause.numbers)

    def paint_high_surfaces(self):
        for surface in filter(self.is_high, self.surfaces):
            self.paint_surface(surface, surface.between(-200, 200), [FAR, NEAR])
            if surface is self.wing:
                self.paint_raised_pods(FAR)
                self.paint_raised_pods(NEAR)

    def paint_raised_pods(self, side):
        for pod in filter(self.is_raised, self.pods_on(side)):
            inner = 0 if side == FAR and not self.is_high(self.wing) else -200
            nearer = self.wing.between(inner, pod.body.y - 0.85 * pod.radius)
            with self.drawing.behind(None if nearer.is_empty else nearer):
                self.paint_pod(pod)

    # Skin and markings

    def paint_skin(self, shape, colour=None):
        self.drawing.fill(shape, colour or self.scheme.top)
        for blotch, tone in [] if colour else self.camouflage:
            self.drawing.fill(blotch.intersection(shape), tone)

    def shade(self, body):
        self.drawing.fill(body.below(14), SHADE, 0.16)
        self.drawing.fill(body.below(-10), SHADE, 0.18)
        self.drawing.fill(body.patch(52, 92).intersection(body.shape), WHITE, 0.36 if self.scheme.metal else 0.17)

    def paint_marking(self, project, radius, within):
        for shape, colour in self.marking:
            laid = mapped(affinity.scale(shape, radius, radius, origin=(0, 0)), project)
            self.drawing.fill(laid.intersection(within), colour)

    # Wings and fins

    def paint_surface(self, surface, shape, sides):
        self.paint_skin(shape)
        if self.scheme.metal:
            self.drawing.fill(surface.strip(0.24, 0.56).intersection(shape), SHADE, 0.07)
        for side in sides:
            if surface is self.wing and self.engine != "rotor":
                self.mark_wing(shape, side)
            self.shade_bends(surface, shape, side)
            self.rule_surface(surface, shape, side)
        self.drawing.fill(surface.strip(-0.1, 0.17).intersection(shape), WHITE, 0.24)
        self.drawing.fill(surface.strip(0.75, 1.1).intersection(shape), SHADE, 0.15)
        self.drawing.outline(shape)

    def shade_bends(self, surface, shape, side):
        """Panels that slope steeply, as in a gull wing, catch the light or turn from it."""
        slopes = np.diff(surface.heights) / np.diff(surface.spans)
        for inner, outer, slope in zip(surface.spans, surface.spans[1:], slopes):
            if abs(slope) > 0.19 and np.ptp(slopes) > 0.1:
                panel = surface.between(*sorted((side * inner, side * outer))).intersection(shape)
                self.drawing.fill(panel, WHITE if side * slope < 0 else SHADE, min(0.3, 0.45 * abs(slope)))

    def rule_surface(self, surface, shape, side):
        self.drawing.line(surface.seam(0.75, *sorted((0, side * surface.span * 0.93))), within=shape, **PANEL_LINE)
        ribs = ((0.3, 0), (0.56, 0), (0.93, 0)) if surface is self.wing else ((0.93, 0.75),)
        for share, front in ribs:
            y = side * share * surface.span
            rib = [surface.point(surface.along(y, at), y) for at in (front, 1)]
            self.drawing.line(rib, within=shape, **PANEL_LINE)
        for y in self.plan.first("fences").numbers if surface is self.wing and self.plan.first("fences") else ():
            self.drawing.line([surface.point(surface.along(y, at), side * y) for at in (0, 0.85)], 1.5)

    def mark_wing(self, shape, side):
        wing = self.wing
        bands = self.scheme.bands
        for i, colour in enumerate(bands):
            edges = sorted(side * wing.span * (0.36 + 0.2 * step / len(bands)) for step in (i, i + 1))
            self.drawing.fill(wing.between(*edges).intersection(shape), colour)
        y = side * wing.span * 0.74
        radius = min(0.33 * wing.chord(y), 0.12 * wing.span)
        sweep = (wing.along(abs(y) + 1, 0.45) - wing.along(abs(y) - 1, 0.45)) / 2 * side * 0.5
        self.paint_marking(lambda u, v: wing.point(wing.along(y, 0.45) - v + sweep * u, y + u), radius, shape)

    def paint_fins(self, side):
        for clause in self.plan.all("fins" if side else "fin"):
            (y, cant), *corners = clause.groups if side else [(0, 0), *clause.groups]
            plan = polygon(corners)
            left, foot, right, tip = plan.bounds
            radius = self.roundness(clause) * min(right - left, tip - foot) * 0.45
            plan = rounded(plan, radius).union(plan.intersection(box(left, foot, right, foot + 0.2 * (tip - foot))))
            if not side:
                spine = [(x, self.fuselage.top(x) - 0.2) for x in np.linspace(0, self.fuselage.end, 60)]
                plan = plan.difference(polygon(spine + [(self.fuselage.end, -30), (0, -30)]))
            lean = math.tan(math.radians(cant))
            self.paint_fin(plan, lambda x, z: self.view(x, side * (y + lean * (z - foot)), z))

    def paint_fin(self, plan, project):
        _, foot, _, tip = plan.bounds

        def across(height, share):
            z = foot + (tip - foot) * height
            front, _, back, _ = plan.intersection(box(-50, z - 0.05, 150, z + 0.05)).bounds
            return front + (back - front) * share, z

        shape = mapped(plan, project)
        self.paint_skin(shape, self.scheme.fin)
        if self.scheme.trim:
            self.drawing.fill(mapped(plan.intersection(box(0, across(0.84, 0)[1], 150, 99)), project), self.scheme.trim)
        self.drawing.fill(shape, SHADE, 0.1)
        self.drawing.fill(shape.difference(affinity.translate(shape, -1.3, -0.3)), WHITE, 0.25)
        self.drawing.line([project(*across(height, 0.72)) for height in (0.2, 0.92)], within=shape, **PANEL_LINE)
        # A tailplane set halfway up would cover the marking, which then goes lower and further forward.
        crossed = any(0.35 < (surface.z - foot) / (tip - foot) < 0.8 for surface in self.surfaces)
        height = 0.3 if crossed else 0.52
        x, z = across(height, 0.42 if crossed else 0.5)
        size = min((0.14 if crossed else 0.2) * (tip - foot), 0.55 * (x - across(height, 0)[0]))
        if self.flash == REPEAT:
            self.paint_marking(lambda u, v: project(x + u, z + v), size * 1.15, shape)
        elif self.flash:
            edges = np.linspace(x - size, x + size, len(self.flash) + 1)
            for front, back, colour in zip(edges, edges[1:], self.flash):
                self.drawing.fill(mapped(box(front, z - size * 0.8, back, z + size * 0.8), project) & shape, colour)
        self.drawing.outline(shape)

    # Fuselage

    def paint_fuselage(self):
        body, drawing = self.fuselage, self.drawing
        self.paint_skin(body.shape)
        if self.scheme.underside:
            drawing.fill(body.below(-2), self.scheme.underside)
        self.paint_nose()
        if self.engine == "jet" and not self.plan.first("tailcone"):
            self.paint_nozzle(body, 4)
        self.mark_fuselage()
        self.shade(body)
        for share in (0.12, 0.3, 0.45, 0.6, 0.82):
            drawing.line(body.arc(body.end * share), within=body.shape, **PANEL_LINE)
        self.paint_windows()
        drawing.outline(body.shape)
        if intake := self.plan.first("intake"):
            self.paint_mouth(body, cone="cone" in intake.words)
        self.paint_fittings()

    def paint_nose(self):
        body, canopy = self.fuselage, self.plan.first("canopy")
        if canopy and self.scheme.metal:
            front = canopy.numbers[0]
            self.drawing.fill(body.patch(62, 118, front * 0.3, front + 3).intersection(body.shape), "#454b3b")
        if self.scheme.metal and self.scheme.trim and not self.plan.first("radome", "glassnose"):
            self.drawing.fill(body.ahead_of(body.start + 6), self.scheme.trim)
        for keyword, colour in (("radome", RADOME), ("glassnose", GLASS)):
            if clause := self.plan.first(keyword):
                pale = darker(self.scheme.top, 0.3) if "pale" in clause.words else colour
                self.drawing.solid(body.ahead_of(clause.numbers[0]), pale)
        if glass := self.plan.first("glassnose"):
            self.drawing.line(body.arc(glass.numbers[0] * 0.5), within=body.shape)
            self.drawing.line(body.seam(35, body.start, glass.numbers[0]))

    def mark_fuselage(self):
        body, clause = self.fuselage, self.plan.first("mark")
        x = clause.numbers[0] if clause else 0.72 * body.end
        for i, colour in enumerate(self.scheme.bands):
            edges = (x - 6 + 12 * step / len(self.scheme.bands) for step in (i, i + 1))
            self.drawing.fill(body.patch(-40, 130, *edges).intersection(body.shape), colour)
        across, up = body.point(x, 24)
        radius = min(0.66 * min(body.at(x)[1], 1.3 * body.at(x)[2]), 3.6)
        self.paint_marking(lambda u, v: (across + u, up + v), radius, body.shape)

    def paint_windows(self):
        body = self.fuselage
        for clause in self.plan.all("glazing"):
            start, end, low, high, panes = clause.numbers
            edges = np.linspace(start, end, int(panes) + 1)
            for front, back in zip(edges, edges[1:]):
                pane = body.patch(low, high, front, back).intersection(body.shape)
                self.drawing.solid(pane, GLASS)
                self.drawing.fill(pane.difference(affinity.translate(pane, 0.5, -0.9)), GLINT, 0.6)
        for clause in self.plan.all("ports"):
            start, end, count = clause.numbers
            for x in np.linspace(start, end, int(count)):
                self.drawing.solid(oval(*body.point(x, 22), min(0.17 * body.at(x)[1], 1.3)), GLASS)
        for clause in self.plan.all("door"):
            self.drawing.solid(body.patch(-25, 38, *clause.numbers), DUCT)
        for clause in self.plan.all("stacks"):
            for x in np.linspace(*clause.numbers, 6):
                self.drawing.line([body.point(x, 28), body.point(x + 0.9, 24)], 2.4, "#3b2f29")

    def paint_fittings(self):
        for clause in self.plan.all("hump"):
            self.paint_blister(*clause.numbers, glazed=False)
        for clause in self.plan.all("canopy"):
            self.paint_blister(*clause.numbers)
        for clause in self.plan.all("turret"):
            for x in clause.numbers:
                self.paint_blister(x - 1.8, x + 1.8, 1.5, frames=0)
                z = self.fuselage.top(x) + 0.9
                self.drawing.line([self.view(x + 1, 0, z), self.view(x + 5.5, 0, z + 0.8)], 1.4)
        for clause in self.plan.all("rod"):
            self.drawing.line([self.view(*point) for point in clause.groups], 1.8)

    def paint_blister(self, start, end, height, frames=2, glazed=True):
        half_width = min(0.62 * self.fuselage.at((start + end) / 2)[2], 1.1 * height + 0.6) * (1 if glazed else 1.2)
        stations = []
        for at, size in ((0, 0.1), (0.15, 0.62), (0.36, 1), (0.65, 0.85), (1, 0.12)):
            x = start + (end - start) * at
            sill = self.fuselage.top(x) - 0.5 * size
            stations.append((x, sill + (height + 0.5) * size, sill - 0.4 * height * size, half_width * size))
        self.finish_blister(Body(self.view, stations), frames, glazed)

    def paint_boom_canopy(self, side, y, z, start, end):
        stations = [(start, z + 0.2, z), (start + 0.35 * (end - start), z + 3.6, z - 1), (end, z, z - 0.4)]
        self.finish_blister(Body(self.view, stations, side * y), frames=1, glazed=True)

    def finish_blister(self, blister, frames, glazed):
        start, end = blister.start, blister.end
        self.paint_skin(blister.shape, GLASS if glazed else None)
        if glazed:
            self.drawing.fill(blister.below(15), SHADE, 0.3)
            glint = blister.patch(48, 85, start + 0.1 * (end - start), end - 0.25 * (end - start))
            self.drawing.fill(glint, GLINT, 0.9)
            for share in np.linspace(0.22, 0.74, int(frames)):
                self.drawing.line(blister.arc(start + (end - start) * share), 1.1, within=blister.shape)
        else:
            self.shade(blister)
        self.drawing.outline(blister.shape)

    # Engines and stores

    def paint_pod(self, pod):
        body = pod.body
        colour = {"bomb": ORDNANCE, "rockets": ORDNANCE, "missile": "#e4e3da"}.get(pod.kind)
        if pod.kind == "tank" and self.wing and abs(body.y) < 0.9 * self.wing.span and not self.is_on_flank(pod):
            colour = self.scheme.underside
        if self.wing and not self.is_on_flank(pod) and pod.z + pod.radius < self.wing.height(body.y):
            self.paint_pylon(pod)
        self.paint_skin(body.shape, colour)
        if pod.kind in ("prop", "engineboom"):
            self.drawing.fill(body.ahead_of(body.start + 1.8), self.scheme.trim or darker(self.scheme.top))
        if pod.kind == "jet":
            self.paint_nozzle(body, 0.16 * (body.end - body.start))
        self.shade(body)
        if pod.kind in ("jet", "prop", "engineboom"):
            self.drawing.line(body.arc(body.start + 1.6 * pod.radius), within=body.shape, **PANEL_LINE)
        self.drawing.outline(body.shape)
        if pod.kind in ("jet", "duct", "rockets", "prop", "engineboom"):
            self.paint_mouth(body)
        if pod.propeller:
            paint_propeller(self, body, pod.propeller)

    def paint_pylon(self, pod):
        y, start, length = pod.body.y, pod.body.start, pod.body.end - pod.body.start
        corners = [self.view(start + length * share, y, pod.z) for share in (0.3, 0.8)]
        corners += [self.wing.point(self.wing.along(y, share), y) for share in (0.1, 0.5)]
        self.drawing.solid(hull_of(corners), darker(self.scheme.top))

    def paint_nozzle(self, body, length):
        tail = hull_of(body.section(body.end) + body.section(body.end - length - 0.5)).buffer(0.3)
        self.drawing.fill((body.shape & tail).difference(body.ahead_of(body.end - length).buffer(0.1)), BURNT_METAL)

    def paint_mouth(self, body, cone=False):
        centre, half_height, _ = body.at(body.start)
        mouth = affinity.scale(polygon(body.section(body.start)), 1.3, 0.95)
        self.drawing.solid(mouth, DUCT)
        if cone:
            tip = self.view(body.start - 2.2 * half_height, body.y, centre)
            self.drawing.solid(hull_of(body.section(body.start, scale=0.68) + [tip]), "#4c7355")
