"""Trees, houses, rocks and craters. Each is drawn with its foot at the origin, for one season and state of repair."""
import math
from dataclasses import dataclass

from drawing import disc, ellipse, line, mix, outline, path, polygon, ragged, rounded, stroke, tone
from layout import screen

SNOW, SNOW_SHADE, SOOT, SHADOW = "#e9edee", "#aebdcb", "#2b2723", "#141c1c"


@dataclass(frozen=True)
class Look:
    """The season and state that a backdrop is painted in; it turns a summer colour into its own."""

    snow: bool
    damaged: bool

    def worn(self, colour):
        return mix(colour, "#665a48", 0.1 if self.snow else 0.24) if self.damaged else colour

    def ground(self, colour, cover=0.8):
        return self.worn(mix(colour, "#e3eaf2", cover) if self.snow else colour)

    def leaves(self, colour):
        return self.worn(mix(colour, "#5f7274", 0.6) if self.snow else colour)

    def lit(self, colour, light):
        """An upward face, where snow settles."""
        return mix(SNOW, SNOW_SHADE, min(1, max(0, 0.3 - 2.5 * light))) if self.snow else tone(colour, light)

    def water(self, colour):
        return mix(colour, "#586b78", 0.5) if self.snow else mix(colour, "#44504e", 0.18 * self.damaged)


def shadow(radius):
    return ellipse(radius * 0.6, radius * 0.15, radius * 1.2, radius * 0.55, SHADOW, 0.24)


def crown(look, random, colour, x, y, radius):
    colour = look.leaves(colour)
    layers = ((0, 1, tone(colour, -0.3)), (0.16, 0.8, colour), (0.36, 0.45, look.lit(colour, 0.16)))
    return [
        polygon(
            ragged(random, x - shift * radius, y - shift * radius, size * radius, size * radius * 0.85, 14, 0.13), fill
        )
        for shift, size, fill in layers
    ]


def broadleaf(look, random, colour="#566b3a", size=9):
    radius = size * random.uniform(0.75, 1.2)
    return [
        shadow(radius),
        line([(0, 0), (0, -radius)], "#43362a", 1.6),
        *crown(look, random, tone(colour, random.uniform(-0.1, 0.08)), 0, -radius * 1.15, radius),
    ]


def canopy(look, random):
    """A clump of rain forest: one of these covers as much ground as several trees."""
    greens = ("#3f6238", "#4a6d3a", "#365a3a", "#58773e")
    crowns = [(-3, -24), (12, -19), (-14, -15), (1, -10)]
    return [shadow(21)] + [
        part
        for x, y in crowns
        for part in crown(
            look,
            random,
            random.choice(greens),
            x + random.uniform(-3, 3),
            y + random.uniform(-3, 3),
            random.uniform(9, 14),
        )
    ]


def bush(look, random):
    return broadleaf(look, random, "#68743f", 4)


def pine(look, random):
    height, colour = random.uniform(20, 30), look.leaves(tone("#3d5a43", random.uniform(-0.1, 0.08)))
    parts = [shadow(6), line([(0, 0), (0, -6)], "#43362a", 1.5)]
    for foot, top, half in ((0.12, 0.6, 0.29), (0.36, 0.8, 0.22), (0.6, 1, 0.15)):
        foot, top, half = -foot * height, -top * height, half * height
        parts += [
            polygon([(-half, foot), (0, top), (half, foot), (0, foot + 2)], tone(colour, -0.25)),
            polygon([(-half * 0.9, foot - 1), (0, top), (0.5, foot)], look.lit(colour, 0.1)),
        ]
    return parts


def palm(look, random):
    x, y = random.uniform(-5, 5), -random.uniform(16, 23)
    parts = [ellipse(x + 9, 2, 8, 3, SHADOW, 0.2), stroke(f"M0 0Q0 {y / 2:.1f} {x:.1f} {y:.1f}", "#77634a", 1.5)]
    for frond in range(8):
        angle = frond * math.tau / 8 + random.uniform(-0.2, 0.2)
        dx, dy = 11 * math.cos(angle), 6 * math.sin(angle) + 2
        colour = look.lit("#557a3c", 0.12) if dx < -3 else tone(look.leaves("#4a7039"), -0.2 * (frond % 2))
        parts.append(
            path(
                f"M{x:.1f} {y:.1f}q{dx * .7:.1f} {dy / 2 - 6:.1f} {dx:.1f} {dy:.1f}"
                f"q{-dx * .5:.1f} {-dy / 2 - 1:.1f} {-dx:.1f} {-dy:.1f}",
                colour,
            )
        )
    return parts


def stump(look, random):
    top = -random.uniform(8, 17)
    return [ellipse(1, 0, 7, 3, SOOT, 0.25), stroke(f"M0 0L1 {top:.0f}M0 -5l-4 -5M1 {top + 5:.0f}l4 -3", SOOT, 1.3)]


def tuft(look, random, colour="#55602f", height=4):
    blades = "".join(
        f"M{x} 0l{x * 0.5 + random.uniform(-1, 1):.1f} {-height * random.uniform(0.6, 1.2):.1f}" for x in range(-2, 3)
    )
    return [stroke(blades, look.ground(colour, 0.35), 0.6, 0.6)]


def reeds(look, random):
    return tuft(look, random, "#3f5230", 9) + tuft(look, random, "#b1ab6a", 7)


def rock(look, random, colour="#8b867a"):
    size = random.uniform(3, 8)
    left, peak, right, foot = (-size, 0), (size * 0.2, -size), (size, -1), (size * 0.2, size * 0.35)
    return [
        shadow(size * 0.8),
        polygon([foot, peak, (size * 0.8, -size * 0.6), right], tone(colour, -0.3)),
        polygon([left, (-size * 0.6, -size * 0.8), peak, foot], look.lit(colour, 0.1)),
    ]


def dune(look, random):
    half, rise = random.uniform(35, 70), random.uniform(14, 24)
    crest = f"M{-half:.0f} 12Q{-half / 3:.0f} 6 0 {-rise / 2:.0f}T{half:.0f} {-rise:.0f}"
    return [
        path(f"{crest}Q0 {-rise * 2:.0f} {-half:.0f} 12", look.ground("#d9c395"), 0.6),
        path(f"{crest}Q{half / 2:.0f} {rise:.0f} {-half:.0f} 12", look.ground("#9b7f55", 0.65), 0.6),
    ]


def peak(look, random, colour="#87836f", size=1.0):
    """A faceted mountain: spurs run down from a crooked ridge, lit on the left."""
    half, height = size * random.uniform(85, 130), size * random.uniform(85, 140)
    summit, spurs = (random.uniform(-0.15, 0.15) * half, -height), []
    for i in range(9):
        foot = (-half * math.cos(i * math.pi / 8), half * 0.36 * math.sin(i * math.pi / 8) * random.uniform(0.7, 1.2))
        spurs.append(
            [summit]
            + [
                (
                    summit[0] + (foot[0] - summit[0]) * t**1.15 + random.uniform(-6, 6) * size,
                    summit[1] + (foot[1] - summit[1]) * t + random.uniform(-7, 7) * size,
                )
                for t in (0.2, 0.38, 0.58, 0.8)
            ]
            + [foot]
        )
    parts = [polygon([(0, half * 0.3), (half * 1.1, half * 0.3), (half * 1.55, 8), (half * 0.6, -25)], SHADOW, 0.16)]
    for left, right, light in zip(spurs, spurs[1:], (0.1, 0.2, 0, 0.13, -0.28, -0.12, -0.38, -0.27)):
        bands = (
            (6, tone(look.ground("#6f7d50", 0.7), light * 0.8)),
            (5, tone(look.ground(colour, 0.35), light)),
            (4 if look.snow else 2, look.lit(tone(colour, 0.3), light)),
        )
        parts += [polygon(left[:depth] + right[:depth][::-1], fill) for depth, fill in bands]
    return parts


def hill(look, random):
    return peak(look, random, "#6a7655", 0.55)


def mesa(look, random):
    half, height = random.uniform(28, 55), random.uniform(22, 38)
    top = ragged(random, 0, -height, half, half * 0.45, 12, 0.16)
    parts = [ellipse(half * 0.6, 5, half * 1.4, half * 0.55, SHADOW, 0.18)]
    for a, b, light in zip(top, top[1:7], (-0.36, -0.22, -0.3, -0.05, -0.12, 0.06)):

        def level(spread, drop):
            return [(x * spread, (y + height) * spread - height + drop) for x, y in (b, a)]

        parts += [
            polygon([a, b, *level(1.4, height)], tone(look.ground("#bb9868", 0.6), light)),
            polygon([a, b, *level(1.05, height * 0.55)], tone("#a87650", light)),
        ]
    return parts + [polygon(top, look.lit("#c4a070", 0.1))]


def walls(length, depth, height, colour):
    """The cast shadow and the two walls that face the viewer."""
    a, b, reach = length / 2, depth / 2, height * 0.7
    return [
        polygon(
            [screen(a, -b), screen(a + reach, -b + reach / 3), screen(a + reach, b + reach / 3), screen(a, b)],
            SHADOW,
            0.25,
        ),
        polygon([screen(-a, -b), screen(a, -b), screen(a, -b, height), screen(-a, -b, height)], colour),
        polygon([screen(a, -b), screen(a, b), screen(a, b, height), screen(a, -b, height)], tone(colour, -0.33)),
    ]


def windows(length, depth, height):
    a, b, panes = length / 2, depth / 2, ""
    for z in range(2, int(height) - 3, 7):
        for u in range(3 - int(a), int(a) - 2, 6):
            panes += outline(
                [screen(u, -b, z), screen(u + 2.5, -b, z), screen(u + 2.5, -b, z + 3.5), screen(u, -b, z + 3.5)]
            )
        for w in range(3 - int(b), int(b) - 2, 6):
            panes += outline(
                [screen(a, w, z), screen(a, w + 2.5, z), screen(a, w + 2.5, z + 3.5), screen(a, w, z + 3.5)]
            )
    return path(panes, "#2c3438", 0.7)


def hipped_roof(look, length, depth, height, rise, colour):
    a, b = length / 2 + 2, depth / 2 + 2
    near, far = screen(a - b * 0.7, 0, height + rise), screen(b * 0.7 - a, 0, height + rise)
    return [
        polygon(
            [screen(-a, b, height), screen(a, b, height), near, far, screen(-a, -b, height)], look.lit(colour, -0.08)
        ),
        polygon([screen(-a, -b, height), screen(a, -b, height), near, far], look.lit(colour, 0.12)),
        polygon([screen(a, -b, height), screen(a, b, height), near], look.lit(colour, -0.28)),
        line([near, far], look.lit(colour, -0.3), 0.7),
    ]


def house(look, random, wall="#cfc3a6", roofs=("#96604a", "#6e6f6c", "#85553f")):
    length, depth = random.choice((20, 26, 30)), random.choice((14, 17))
    return (
        walls(length, depth, 9, wall)
        + [windows(length, depth, 9)]
        + hipped_roof(look, length, depth, 9, 7, random.choice(roofs))
    )


def tiled_house(look, random):
    return house(look, random, "#d2cbb6", ("#5c6468", "#697072", "#a08d5c"))


def hut(look, random):
    return house(look, random, "#8a7350", ("#ae9860", "#9c8653"))


def pagoda(look, random):
    return [
        part
        for storey, side in enumerate((22, 17, 12))
        for part in [
            f'<g transform="translate(0 {-13 * storey})">',
            *walls(side, side, 9, "#a2553f")[bool(storey) :],
            *hipped_roof(look, side + 4, side + 4, 9, 7, "#56615f"),
            "</g>",
        ]
    ]


def flat_roofed(look, length, depth, height, wall):
    def roof(inset):
        return [
            screen(u * (length / 2 - inset), w * (depth / 2 - inset), height)
            for u, w in ((-1, -1), (1, -1), (1, 1), (-1, 1))
        ]

    return walls(length, depth, height, wall) + [
        windows(length, depth, height),
        polygon(roof(0), look.lit(wall, 0.2)),
        polygon(roof(1.6), look.lit(mix(wall, "#6f6d68", 0.5), 0)),
    ]


def adobe(look, random):
    return flat_roofed(look, random.choice((18, 26)), 18, random.choice((9, 14)), "#cfb488")


def block(look, random):
    length, depth, height = random.choice((30, 36)), random.choice((24, 32)), random.choice((15, 15, 22, 22, 29, 43))
    wall = random.choice(("#bdb4a0", "#a9a69c", "#9f7660", "#c7b791"))
    if height < 25 and random.random() < 0.65:
        return (
            walls(length, depth, height, wall)
            + [windows(length, depth, height)]
            + hipped_roof(look, length, depth, height, 9, random.choice(("#8a5d49", "#60686b")))
        )
    return flat_roofed(look, length, depth, height, wall)


def factory(look, random):
    return (
        walls(38, 28, 12, "#91624d")
        + [windows(38, 28, 12)]
        + hipped_roof(look, 36, 26, 12, 5, "#75797a")
        + [
            polygon([(8, -14), (9, -54), (13, -54), (14, -14)], "#8a5a46"),
            polygon([(11.5, -14), (11.5, -54), (13, -54), (14, -14)], "#5c3f34"),
            ellipse(11, -54, 2, 1, SOOT),
        ]
    )


def broken_wall(random, feet, height, colour):
    """Masonry that steps down from one end, with the empty window holes that are left in it."""
    levels = sorted((height * random.uniform(0.2, 1.1) for _ in feet[1:]), reverse=random.random() < 0.5)
    top, holes = [], ""
    for a, b, level in zip(feet, feet[1:], levels):
        top += [screen(*a, level), screen(*b, level - random.uniform(0, 1.5))]
        middle = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        for z in range(3, int(level) - 5, 7):
            holes += outline([screen(*middle, z), screen(*b, z), screen(*b, z + 3.5), screen(*middle, z + 3.5)])
    return [polygon([screen(*feet[0]), *top, screen(*feet[-1])], colour), path(holes, SOOT, 0.8)]


def ruin(look, random, side=20, height=12):
    half, steps = side / 2, [side * (i / 6 - 0.5) for i in range(7)]
    parts = [polygon(ragged(random, 0, 0, side * 1.1, side * 0.6), look.ground("#5b544b", 0.35), 0.85)]
    standing = (
        ([(u, half) for u in steps], "#928a7a", 1),
        ([(-half, w) for w in steps], "#57524b", 1),
        ([(u, -half) for u in steps], "#a39a88", 0.5),
        ([(half, w) for w in steps], "#625d55", 0.4),
    )
    for feet, colour, share in standing:
        parts += broken_wall(random, feet, height * share, colour)
    return parts + [
        disc(
            random.uniform(-side, side),
            random.uniform(0, half),
            random.uniform(0.7, 1.6),
            random.choice((SOOT, "#8f6853", "#a39a88")),
        )
        for _ in range(7)
    ]


def gutted_block(look, random):
    return ruin(look, random, 30, 27)


def crater(look, random):
    radius = random.uniform(4, 10)
    return [
        path(rounded(ragged(random, 0, 0, radius * 1.9, radius * 1.1, 20, 0.35)), "#463b2e", 0.13),
        polygon(ragged(random, 0, 0, radius * 1.2, radius * 0.7, 12, 0.1), look.ground("#8d7b5b", 0.4), 0.9),
        ellipse(0, 0, radius * 0.85, radius * 0.47, look.ground("#5e5240", 0.2)),
        ellipse(radius * 0.2, radius * 0.14, radius * 0.58, radius * 0.3, look.ground("#7a6b52", 0.3)),
    ]


def wave(look, random):
    half = random.uniform(4, 11)
    return [
        stroke(
            f"M{-half:.0f} 0q{half / 2:.0f} 0 {half:.0f} -2q{half / 3:.0f} 2 {half:.0f} 2",
            "#d5e4e2",
            0.8,
            random.uniform(0.1, 0.3),
        )
    ]


def floe(look, random):
    corners = ragged(random, 0, 0, random.uniform(4, 13), random.uniform(3, 6), 6, 0.3)
    return [polygon([(x, y + 1.2) for x, y in corners], SNOW_SHADE, 0.7), polygon(corners, SNOW, 0.8)]


# What is left of a prop that was hit.
REMAINS = {
    **dict.fromkeys((broadleaf, canopy, pine, palm), stump),
    **dict.fromkeys((block, factory), gutted_block),
    **dict.fromkeys((house, tiled_house, hut, adobe, pagoda), ruin),
}
