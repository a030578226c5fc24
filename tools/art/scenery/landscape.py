"""A backdrop under construction, and the features that can be painted on it."""
import math
from random import Random

import contourpy
import numpy
from scipy.ndimage import gaussian_filter
from shapely.geometry import LineString, Point, Polygon

import props
from drawing import element, ellipse, group, line, linear, mix, outline, polygon, radial, rounded, stroke, tone, use
from layout import BOX, FRONT_U, FRONT_W, REACH, battlefield_distance, plan, screen, visible

CELL = 10
GRID_X, GRID_Y = numpy.meshgrid(numpy.arange(-860, 861, CELL), numpy.arange(-760, 761, CELL))
GRID_U, GRID_W = plan(GRID_X, GRID_Y)
VARIANTS = 6
WHOLE = [(-810, -710), (810, -710), (810, 710), (-810, 710)]


def contour(field, level, tolerance=0.9):
    """Path data for each island where the field exceeds the level, with whatever lies inside it."""
    closed = numpy.pad(field[1:-1, 1:-1], 1, constant_values=level - 1e3)
    rings = contourpy.contour_generator(GRID_X, GRID_Y, closed).lines(level)
    islands = []
    for shape in sorted((Polygon(ring) for ring in rings if len(ring) > 7), key=lambda shape: -shape.area):
        corners = list(LineString(shape.exterior).simplify(tolerance).coords)[:-1]
        if len(corners) > 2:
            around = next((data for outer, data in islands if outer.contains(Point(corners[0]))), None)
            if around is None:
                islands.append((shape, around := []))
            around.append(rounded(with_midpoints(corners)))
    return ["".join(data) for _, data in islands]


def patchwork(pieces, fill, opacity=None, **attributes):
    """Many small paths in one style: they rasterise several times faster than one that spans the picture."""
    return group([element("path", d=data) for data in pieces], fill=fill, fill_opacity=opacity, **attributes)


def wash(field, levels, colour, opacity):
    """Faint overlapping patches, whose edges need not be exact."""
    return [patchwork(contour(field, level, 3), colour, opacity) for level in levels]


def with_midpoints(ring):
    """Pins the ends of long sides, which rounding would otherwise cut far into."""
    points = []
    for a, b in zip(ring, ring[1:] + ring[:1]):
        share = 12 / max(math.dist(a, b), 1)
        points += [a] + [
            (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for t in (share, 1 - share) if share < 0.12
        ]
    return points


def sample(field, u, w):
    x, y = screen(u, w)
    return field[
        min(max(round((y + 760) / CELL), 0), field.shape[0] - 1),
        min(max(round((x + 860) / CELL), 0), field.shape[1] - 1),
    ]


class Landscape:
    """Flat features go down in the order painted; props stand on top, farthest first.

    Damage and winter draw from a generator of their own, so that the four looks of a place show the same place.
    """

    def __init__(self, name, look):
        self.look, self.random, self.fate = look, Random(name), Random(name + " fate")
        self.layers, self.standing, self.hedges, self.definitions = [], [], [], {}
        self.dryness = numpy.full(GRID_X.shape, 1e3)  # roughly the distance from water, negative in it
        self.cleared = []  # roads and villages, in plan coordinates

    def noise(self, size):
        white = numpy.random.default_rng(self.random.getrandbits(32)).normal(size=GRID_X.shape)
        octaves = [gaussian_filter(white, (size / CELL / step * 0.58, size / CELL / step)) for step in (1, 3)]
        field = octaves[0] / octaves[0].std() + 0.3 * octaves[1] / octaves[1].std()
        return (field - field.mean()) / field.std()

    def put(self, prop, u, w):
        variant = self.random.randrange(VARIANTS)
        danger = 0.75 if battlefield_distance(u, w) < 2.2 else 0.3
        if self.look.damaged and self.fate.random() < danger * (0.55 if prop is props.canopy else 1):
            prop = props.REMAINS.get(prop, prop)
        x, y = screen(u, w)
        self.standing.append((y, use(self.define(prop, variant), x, y)))

    def define(self, prop, variant):
        name = f"{prop.__name__}{variant}"
        if name not in self.definitions:
            self.definitions[name] = group(prop(self.look, Random(name)), id=name)
        return name

    def is_free(self, u, w, room=8, keep_off=1.0):
        return (
            visible(u, w, room + 30)
            and sample(self.dryness, u, w) > room + 10
            and battlefield_distance(u, w) > keep_off
            and not any(area.distance(Point(u, w)) < room for area in self.cleared)
        )

    def ground(self, base, dark, light, snow_cover=0.8):
        self.layers.append(polygon(WHOLE, self.look.ground(base, snow_cover)))
        for colour, size in ((dark, 90), (light, 70), (dark, 22)):
            self.layers += wash(
                self.noise(size), (0.4, 1.1) if size > 50 else (0.8,), self.look.ground(colour, snow_cover - 0.06), 0.26
            )

    def downs(self, colour):
        """Low rolling hills, as steps with a lit rim and a shaded foot."""
        field = self.noise(110) - 2.5 * numpy.clip(1.7 - battlefield_distance(GRID_U, GRID_W), 0, 1)
        for step, level in enumerate((0.3, 0.8, 1.3, 1.8)):
            data, top = contour(field, level), self.look.ground(tone(colour, 0.045 * step))
            self.layers += [
                patchwork(data, props.SHADOW, 0.13, transform="translate(5 6)"),
                patchwork(data, tone(top, 0.14), transform="translate(-1 -1)"),
                patchwork(data, top),
            ]

    def patches(self, colour, size, level, opacity=0.6):
        self.layers.append(patchwork(contour(self.noise(size), level), self.look.ground(colour), opacity))

    def plots(self, size, u=-REACH, w=-REACH, length=2 * REACH, depth=2 * REACH):
        """Splits the country again and again into holdings no longer than `size`."""
        cut = self.random.uniform(0.36, 0.64)
        if max(length, depth) < size * self.random.uniform(0.8, 1.3):
            return [(u, w, length, depth)] if visible(u + length / 2, w + depth / 2, size) else []
        if length > depth:
            return self.plots(size, u, w, length * cut, depth) + self.plots(
                size, u + length * cut, w, length * (1 - cut), depth
            )
        return self.plots(size, u, w, length, depth * cut) + self.plots(
            size, u, w + depth * cut, length, depth * (1 - cut)
        )

    def fields(self, crops, size, bank, bend=0, hedge=None, wild=1.0):
        """Tills the country; `bend` makes the plots follow the lie of the land, and a low `wild` leaves more fallow."""

        def at(u, w):
            return screen(u + bend * math.sin(w / 75 + u / 210), w + bend * math.sin(u / 95 + 1))

        fallow, crop_paths, furrows = self.noise(120), {crop: [] for crop in crops}, []
        for u, w, length, depth in self.plots(size):
            if sample(fallow, u + length / 2, w + depth / 2) > wild:
                continue
            rim = [(0, 0), (0.33, 0), (0.67, 0), (1, 0), (1, 0.5), (1, 1), (0.67, 1), (0.33, 1), (0, 1), (0, 0.5)]
            corners = [
                at(u + 1 + a * (length - 2), w + 1 + b * (depth - 2))
                for a, b in (rim if bend else rim[0:4:3] + rim[5:9:3])
            ]
            crop_paths[self.random.choice(crops)].append(outline([(round(x), round(y)) for x, y in corners]))
            if self.random.random() < 0.4:
                furrows.append(
                    "".join(
                        "M" + " ".join("%.0f %.0f" % at(u + length * t, w + row) for t in (0.07, 0.5, 0.93))
                        for row in range(6, int(depth) - 3, 7)
                    )
                )
            if hedge and self.random.random() < 0.3:
                self.hedges += [(hedge, u + step, w) for step in range(0, int(length), 13)]
        self.layers += [
            patchwork(
                data,
                self.look.ground(crop),
                stroke=self.look.ground(bank, 0.55),
                stroke_width=1.5,
                stroke_linejoin="bevel",
            )
            for crop, data in crop_paths.items()
        ] + [
            patchwork(
                furrows, "none", stroke="#3a3a22", stroke_opacity=0.13, stroke_linecap="butt", stroke_linejoin="bevel"
            )
        ]

    def water(self, distance, bands, bank, bank_width):
        """Floods wherever `distance` is negative; `bands` pairs depths with colours."""
        self.dryness = numpy.minimum(self.dryness, distance)
        self.layers += [
            patchwork(contour(-distance, -bank_width * 1.4), self.look.ground(bank), 0.4),
            patchwork(contour(-distance, -bank_width), self.look.ground(bank)),
            patchwork(contour(-distance, -3), self.look.ground(tone(bank, -0.2), 0.5)),
        ]
        for depth, colour in bands:
            self.layers.append(patchwork(contour(-distance, depth), colour))

    def inland_water(self, distance, colour, bank):
        colour = mix(colour, "#b4cbd6", 0.75) if self.look.snow else self.look.water(colour)
        self.water(distance, [(0, tone(colour, 0.1)), (5, colour), (15, tone(colour, -0.08))], bank, 7)

    def river(self, w, half_width, colour="#62868c", bank="#94906a"):
        course = w + 42 * numpy.sin(GRID_U / 120 + self.random.uniform(0, 6)) + 14 * numpy.sin(GRID_U / 53)
        self.inland_water(abs(GRID_W - course) - half_width + 2 * self.noise(50), colour, bank)

    def pools(self, level, colour, bank):
        dry_field = 70 * numpy.clip((1.45 - battlefield_distance(GRID_U, GRID_W)) * 3, 0, 2)
        self.inland_water((level - self.noise(48)) * 24 + dry_field, colour, bank)

    def coastline(self):
        """Distance inland. The shore holds steady by the battlefield and wanders into bays farther off."""
        wander = numpy.clip((abs(GRID_U - 40) - 300) / 300, 0, 1)
        return GRID_W - 12 + numpy.clip(self.noise(60), -2, 2) * (7 + 18 * wander) - 70 * wander**2

    def sea(self, distance, shallow, deep, sand, beach=26):
        shallow, deep = self.look.water(shallow), self.look.water(deep)
        self.water(distance, [(0, tone(shallow, 0.2))], sand, beach)
        bed = distance * (1 + 0.13 * numpy.clip(self.noise(60), -2, 2))
        depths = (9, 22, 38, 58, 82, 112, 150, 200, 270)
        self.layers += [patchwork(contour(-bed, depth), mix(shallow, deep, i / 8)) for i, depth in enumerate(depths)]
        for depth, width, opacity, dashes in (
            (1, 2.2, 0.75, None),
            (10, 1.5, 0.5, "46 14 18 9 70 22"),
            (24, 1.1, 0.28, "24 30 50 44"),
        ):
            self.layers.append(
                stroke("".join(contour(-distance, depth)), "#f0f3ea", width, opacity, stroke_dasharray=dashes)
            )
        self.swell()

    def swell(self):
        for colour, size in (("#0e2230", 70), ("#a9cbd0", 30), ("#0e2230", 22)):
            field = numpy.minimum(self.noise(size), (-self.dryness - 50) / 40)
            self.layers += wash(field, (0.3, 1.1) if size > 50 else (0.8,), colour, 0.045)
        for u, w in self.spots(42):
            depth = -sample(self.dryness, u, w)
            prop = props.floe if self.look.snow and depth < 75 else props.wave
            if depth > 18:
                self.layers.append(use(self.define(prop, self.random.randrange(VARIANTS)), *screen(u, w)))

    def road(self, points, colour="#b0a07c", width=8):
        data = "M" + " ".join("%.0f %.0f" % screen(u, w) for u, w in points)
        self.cleared.append(LineString(points).buffer(width / 2))
        self.layers += [
            stroke(data, self.look.ground(tone(colour, -0.3), 0.6), width + 3, 0.5),
            stroke(data, self.look.ground(colour, 0.5), width),
            stroke(data, tone(colour, -0.25), 1, 0.45, stroke_dasharray="30 8 12 5"),
        ]

    def highway(self, colour="#b0a07c", width=8):
        """The road that the armies fight over, and a branch that leads inland."""
        phase = self.random.uniform(0, 6)
        main = [
            (u, FRONT_W + 26 * math.sin(u / 140 + phase) + max(0, abs(u) - 300) * 0.28)
            for u in range(-REACH, REACH, 20)
        ]
        u, w = main[66]
        self.road([(u + 30 * math.sin(step / 110), w + step) for step in range(0, REACH, 20)], colour, width * 0.7)
        self.road(main, colour, width)

    def village(self, u, w, prop, houses=9, landmark=None):
        sites = [
            (u + 38 * a + self.random.uniform(-4, 4), w + 32 * b + self.random.uniform(-4, 4))
            for a in range(-2, 3)
            for b in range(-1, 2)
        ]
        sites = [site for site in self.random.sample(sites, houses) if self.is_free(*site, 14)]
        for i, site in enumerate(sites):
            self.layers.append(ellipse(*screen(*site), 36, 20, self.look.ground("#a89a76"), 0.55))
            self.put(landmark if landmark and i == 0 else prop, *site)
        self.cleared += [Point(site).buffer(17) for site in sites]

    def spots(self, spacing):
        steps = numpy.arange(-REACH, REACH, spacing).tolist()
        jitter = spacing * 0.48
        return [
            (u + self.random.uniform(-jitter, jitter), w + self.random.uniform(-jitter, jitter))
            for u in steps
            for w in steps
            if visible(u, w, 30 + spacing)
        ]

    def scatter(self, prop, spacing, level=-9.0, room=6, keep_off=1.0, floor=None):
        """Plants groves: the higher the `level`, the fewer. `floor` darkens the ground under them."""
        field = self.noise(75)
        if floor:
            under = numpy.minimum.reduce(
                [field - level, (self.dryness - 30) / 30, (battlefield_distance(GRID_U, GRID_W) - keep_off) * 4]
            )
            self.layers.append(patchwork(contour(under, 0), self.look.ground(floor, 0.65), 0.5))
        for u, w in self.spots(spacing):
            if sample(field, u, w) > level and self.is_free(u, w, room, keep_off):
                self.put(prop, u, w)

    def town(self):
        """Street blocks; those on the battlefield are open squares and gardens."""
        pitch, look = 100, self.look
        for u in range(-REACH + 10, REACH, pitch):
            for w in range(-REACH + 25, REACH, pitch):
                if not visible(u + 50, w + 50, 110) or sample(self.dryness, u + 50, w + 12) < 8:
                    continue
                open_ground = battlefield_distance(u + 50, w + 50) < 1.1
                green = self.random.random() < (0.45 if open_ground else 0.12)
                corners = [screen(u + a, w + b) for a, b in ((8, 8), (92, 8), (92, 92), (8, 92))]
                self.layers += [
                    polygon(
                        corners,
                        look.ground("#7f8c5f" if green else "#9c988a"),
                        stroke=look.ground("#b3ae9f"),
                        stroke_width=3,
                    ),
                    line(
                        [screen(u, w + 100), screen(u, w), screen(u + 100, w)],
                        "#cfc9b4",
                        0.7,
                        0.45,
                        stroke_dasharray="6 8",
                    ),
                ]
                if green or open_ground:
                    self.square(u, w, green)
                self.build_block(u, w, green)

    def square(self, u, w, green):
        rows = (50,) if green else range(22, 90, 14)
        paving = "".join(
            "M%.0f %.0f %.0f %.0fM%.0f %.0f %.0f %.0f"
            % (*screen(u + row, w + 10), *screen(u + row, w + 90), *screen(u + 10, w + row), *screen(u + 90, w + row))
            for row in rows
        )
        self.layers.append(stroke(paving, self.look.ground("#aaa48f" if green else "#85826f"), 4 if green else 0.6))

    def build_block(self, u, w, green):
        kinds = [props.block] * 7 + [props.tiled_house, props.house] * 2 + [props.factory, props.broadleaf]
        for a, b in ((29, 29), (71, 29), (29, 71), (71, 71)):
            if self.is_free(u + a, w + b, 8, 1.1):
                self.put(props.broadleaf if green else self.random.choice(kinds), u + a, w + b)

    def quays(self):
        for u in (-560, -470, -380, 400, 490, 580):
            deck = [(u, 22), (u + 20, 22), (u + 20, -42), (u, -42)]
            self.layers += [
                polygon([screen(a, b, -4) for a, b in deck], "#3b3d39"),
                polygon([screen(a, b) for a, b in deck], self.look.ground("#a39d8b")),
            ]

    def sunlight(self):
        """A break in the clouds over the battlefield, against which drab units stand out."""
        self.definitions["sun"] = radial("sun", (0, "#efe6bc", 0.4), (0.55, "#efe6bc", 0.32), (1, "#efe6bc", 0))
        x, y = screen(FRONT_U, FRONT_W)
        self.layers.append(ellipse(0, 0, 400, 175, "url(#sun)", transform=f"translate({x:.0f} {y:.0f}) rotate(30)"))

    def shell(self):
        """Scorches and cratering, thickest around the front."""
        self.definitions["scorch"] = radial("scorch", (0, props.SOOT, 0.28), (1, props.SOOT, 0))
        for i in range(330):
            spread = 230 if i % 2 else 600
            u, w = self.fate.gauss(FRONT_U, spread * 1.2), self.fate.gauss(FRONT_W, spread * 0.8)
            if visible(u, w) and sample(self.dryness, u, w) > 18:
                radius = min(self.fate.uniform(30, 80), float(sample(self.dryness, u, w)))
                self.layers.append(
                    ellipse(*screen(u, w), radius, radius * 0.58, "url(#scorch)")
                    if i % 5 == 0
                    else use(self.define(props.crater, i % VARIANTS), *screen(u, w))
                )
            elif visible(u, w) and sample(self.dryness, u, w) < -70 and i % 7 == 0:
                self.layers.append(ellipse(*screen(u, w), 70, 20, "url(#scorch)"))  # an oil slick

    def smoke(self):
        self.definitions["smoke"] = radial("smoke", (0, "#33302d", 0.5), (1, "#33302d", 0))
        self.definitions["embers"] = radial("embers", (0, "#ffd070", 0.95), (0.35, "#e0702a", 0.6), (1, "#b04020", 0))
        sites = [(self.fate.gauss(0, 380), self.fate.gauss(200, 300)) for _ in range(30)]
        parts = []
        for x, y in (screen(*site) for site in sites if self.is_free(*site, 6, 1.3)):
            parts += [ellipse(x, y, 11, 7, "url(#embers)")] + [
                ellipse(x + i * i * 1.1, y - 7 - i * 10, 7 + i * 3.5, 8 + i * 2.2, "url(#smoke)", 1 - i / 9)
                for i in range(8)
            ]
        return parts

    def finish(self):
        """The finished picture's content and definitions."""
        for prop, u, w in self.hedges:  # planted last, when it is known where roads and water run
            if self.is_free(u, w):
                self.put(prop, u, w)
        if sample(self.dryness, FRONT_U, FRONT_W) > 0 and not self.look.snow:
            self.sunlight()
        if self.look.damaged:
            self.shell()
        fires = self.smoke() if self.look.damaged else []
        haze = "#c9c0ae" if self.look.damaged else "#e9ecdc"
        self.definitions["air"] = linear(
            "air",
            (-250, BOX[1]),
            (250, -BOX[1]),
            (0, haze, 0.3),
            (0.42, haze, 0),
            (0.6, "#101c24", 0),
            (1, "#101c24", 0.25),
        )
        standing = [text for _, text in sorted(self.standing)]
        return self.layers + standing + fires + [polygon(WHOLE, "url(#air)")], list(self.definitions.values())
