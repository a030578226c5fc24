#!/usr/bin/python3
"""Draws the battle replay's munitions, particles and animated effects into assets/art/effects.

Needs only the standard library.
"""
import math
from random import Random

from drawing import (
    ART,
    INK,
    disc,
    ellipse,
    group,
    line,
    linear,
    mix,
    path,
    polygon,
    radial,
    ragged,
    stroke,
    tone,
    write_index,
    write_svg,
)
from ordnance import ORDNANCE

FOLDER = ART / "effects"
SQUARE = (-100, -100, 200, 200)
SOOT, ASH, EARTH, FOAM = "#38342f", "#8d8a82", "#7a6748", "#e6efee"
HEAT = (SOOT, "#8a3a20", "#d9621f", "#f5a335", "#ffdc7a", "#fff8dc")
GLOW = radial("glow", (0, "#fff2c0", 0.95), (0.35, "#ffb84d", 0.5), (1, "#f07820", 0))


def heat(level):
    """From soot at 0 to white heat at 1."""
    place = min(max(level, 0), 0.999) * (len(HEAT) - 1)
    return mix(HEAT[int(place)], HEAT[int(place) + 1], place % 1)


def billows(lumps, colour, opacity=1.0, core=None):
    """A cloud of (x, y, radius) lumps in three tones; `core` colours the innermost tone, for fire."""

    def layer(shift, size, fill):
        data = "".join(
            f"M{x - r * (shift + size):.1f} {y - r * shift:.1f}a{r * size:.1f} {r * size:.1f} 0 1 0 0 -.1z"
            for x, y, r in lumps
        )
        return path(data, fill, round(opacity, 2), fill_rule="nonzero")

    return [layer(0, 1, tone(colour, -0.22)), layer(0.12, 0.8, colour), layer(0.24, 0.48, core or tone(colour, 0.16))]


def cluster(random, count, x, y, rx, ry, radius):
    spots = [(i * 2.4, math.sqrt((i + 0.5) / count)) for i in range(count)]
    return [
        (x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle), radius * random.uniform(0.7, 1.2))
        for angle, reach in spots
    ]


def fading(age, start=0.55):
    return min(1.0, (1.04 - age) / (1 - start))


def fireball(random, age, y, size, stretch=1.0):
    """Fire that swells, cools from the outside in and is left as smoke."""
    reach, level = size * (0.35 + 0.65 * math.sqrt(age)), 1.05 - 1.5 * age
    outer, inner = cluster(random, 14, 0, y, reach * 0.72 * stretch, reach * 0.68, reach * 0.36), cluster(
        random, 7, 0, y + 3, reach * 0.42 * stretch, reach * 0.38, reach * 0.28
    )
    parts = billows(outer, heat(level - 0.3) if level > 0.3 else mix(SOOT, ASH, age * 0.45), fading(age))
    return parts + (billows(inner, heat(level + 0.15), fading(age, 0.3), heat(level + 0.4)) if level > 0 else [])


def fragments(random, age, colour, count=16, upward=True):
    parts = []
    for _ in range(count):
        angle, speed = (
            random.uniform(0.5, 2.64) if upward else random.uniform(0, math.tau),
            random.uniform(55, 95) * age**0.6,
        )
        x, y = speed * math.cos(angle), -speed * math.sin(angle) + 40 * age * age * upward
        parts.append(line([(x * 0.9, y * 0.9), (x, y)], colour, random.uniform(1.2, 2.8), fading(age, 0.4)))
    return parts


def flash(age, y=0, radius=95):
    return [disc(0, y, radius, "url(#glow)", round(1 - age * 2, 2))] if age < 0.5 else []


def explosion(random, age):
    skirt = cluster(random, 12, 0, 0, 20 + 50 * age, 5 + 10 * age, 8 + 6 * age)
    return (
        flash(age)
        + billows(skirt, EARTH, fading(age, 0.2) * 0.8)
        + fragments(random, age, SOOT)
        + fireball(random, age, -10 - 36 * age, 48)
    )


def air_burst(random, age):
    return flash(age) + fragments(random, age, heat(1 - age), 20, False) + fireball(random, age, 0, 62)


def flak(random, age):
    reach = 22 + 34 * math.sqrt(age)
    rays = [
        (length * math.cos(i * math.tau / 18), length * math.sin(i * math.tau / 18))
        for i in range(18)
        for length in [(11 if i % 2 else 30 + i % 3 * 7) * (1 - 2 * age)]
    ]
    spark = [polygon(rays, heat(0.85 - age))] if age < 0.25 else []
    return (
        flash(age * 1.6, 0, 70)
        + billows(cluster(random, 10, 0, 0, reach * 0.8, reach * 0.7, reach * 0.42), "#403d3a", fading(age, 0.35))
        + spark
    )


def plume(random, age, colour, height):
    """Jets of earth or water that shoot up and fall back."""
    rise, lumps = math.sin(math.pi * (0.12 + age * 0.8)) ** 0.8, []
    for lean in (-0.5, -0.26, 0, 0.22, 0.48):
        top = height * rise * (1 - abs(lean) * 1.15) * random.uniform(0.88, 1)
        lumps += [
            (lean * top * t * (0.7 + age) + random.uniform(-2, 2), -top * t, (10 - 7 * t) * (0.75 + age * 0.6))
            for t in (i / 9 for i in range(10))
        ]
    return billows(lumps + cluster(random, 8, 0, 0, 14 + 26 * age, 5, 7), colour, fading(age))


def shell_burst(random, age):
    return plume(random, age, EARTH, 88) + fragments(random, age, SOOT) + flash(age * 2, -6, 55)


def splash(random, age):
    rings = [
        ellipse(
            0, 2, radius, radius * 0.36, "none", stroke=FOAM, stroke_width=3.0, stroke_opacity=0.6 * fading(age, 0.1)
        )
        for radius in (20 + 65 * age, 12 + 42 * age)
    ]
    return rings + plume(random, age, FOAM, 90) + fragments(random, age, FOAM, 10)


def napalm(random, age):
    parts = [ellipse(0, -6, 98, 52, "url(#glow)", round(0.8 * (1 - age), 2))]
    for i in range(5):
        local = age * 1.25 - i * 0.07
        if local > 0:
            parts.append(
                group(
                    fireball(Random(i), min(local * 0.8 + age**4 * 0.3, 1), -8 - (14 + 5 * i) * local, 25 + i * 4),
                    transform=f"translate({i * 28 - 62} 0)",
                )
            )
    return parts


def nuclear_cloud(random, age):
    """A flash, a rising fireball and then the mushroom, with a blast ring running over the ground."""
    rise, level = age**0.6, 1.1 - 1.35 * age
    top, spread, smoke = -8 - 62 * rise, 14 + 28 * rise, mix("#8a5c44", "#a39a8e", age)
    cooling = mix(heat(max(level, 0.45)), smoke, min(1, max(0, (0.6 - level) * 2.2)))
    stem = [
        (random.uniform(-1.5, 1.5), top * t, (5 + 9 * (t - 0.6) ** 2 * 2) * (0.6 + 0.5 * rise))
        for t in (i / 14 for i in range(15))
    ]
    parts = [
        ellipse(
            0,
            0,
            20 + 76 * rise,
            8 + 30 * rise,
            "none",
            stroke="#f2ead2",
            stroke_width=4.0,
            stroke_opacity=0.7 * fading(age, 0.1),
        ),
        *billows(cluster(random, 40, 0, 0, 12 + 50 * rise, 4 + 14 * rise, 4 + 3 * rise), mix(EARTH, ASH, 0.5), 0.9),
        *billows(stem, cooling),
    ]
    if age > 0.35:
        parts.append(stroke(f"M-8 {top * 0.52 - 3:.0f}a{spread * 0.5:.0f} 4 0 1 0 16 0", "#ece6da", 2.5, 0.6))
    parts += billows(
        cluster(random, 18, 0, top + 8, spread * 0.8, 4, 6 + 2 * rise),
        heat(max(level, 0.3)),
        core=heat(max(level, 0.3) + 0.2),
    )
    parts += billows(cluster(random, 34, 0, top - 3, spread, 11, 7 + 3 * rise), cooling, core=tone(cooling, 0.3))
    return parts + flash(age * 1.1, top * 0.4, 98 + top * 0.4)


def fire(random, age):
    parts = [disc(0, -18, 70, "url(#glow)", 0.6)]
    for level, size in ((0.36, 1), (0.6, 0.72), (0.85, 0.42)):
        for tongue in (-1, 1, 0):
            beat = math.tau * age * 7 / 8 + tongue * 2.1 + size * 2
            x, top, sway = (
                tongue * 17 * size,
                -size * (76 - 24 * abs(tongue) + 14 * math.sin(beat)),
                10 * size * math.cos(beat),
            )
            parts.append(
                path(
                    f"M{x:.0f} 6C{x - 34 * size:.0f} 2 {x - 8 - sway:.0f} {top / 2:.0f} {x + sway:.0f} {top:.0f}"
                    f"C{x + 8 - sway:.0f} {top / 2:.0f} {x + 34 * size:.0f} 2 {x:.0f} 6",
                    heat(level),
                )
            )
    return parts


def gun_blast(random, age):
    smoke = billows(
        cluster(random, 9, 25 + 32 * age, -8 * age, 14 + 14 * age, 8 + 12 * age, 8 + 8 * age),
        "#b4ae9f",
        fading(age, 0.2) * 0.85,
    )
    return smoke + (muzzle_flash() if age < 0.3 else [])


def muzzle_flash():
    rays = [(0, 0), (14, -26), (24, -9), (52, -17), (48, -6), (96, 0), (48, 6), (52, 17), (24, 9), (14, 26)]
    return [disc(32, 0, 56, "url(#glow)", 0.7)] + [
        polygon([(x * size, y * size) for x, y in rays], heat(level))
        for size, level in ((1, 0.58), (0.7, 0.8), (0.42, 1))
    ]


def parachute():
    edge = {"stroke": INK, "stroke_width": 1.2}
    cords = stroke("".join(f"M{x} -16L0 32" for x in (-40, -20, 0, 20, 40)), "#35382e", 0.9)
    return [
        cords,
        path("M-41 -16C-42 -66 42 -66 41 -16q-10 -8 -21 0q-10 -8 -20 0q-10 -8 -20 0q-11 -8 -21 0", "#c9c7a8", **edge),
        path("M0 -53.5Q41 -50 41 -16q-10 -8 -21 0Q20 -42 0 -53.5", "#97987c"),
        stroke("M0 -53Q-20 -42 -20 -16M0 -53V-16M0 -53Q20 -42 20 -16", INK, 0.8, 0.5),
        stroke("M-5 28l2 10M5 28l-2 10M-2 48l-2 15M2 48l3 14", "#4c5138", 3.6),
        line([(0, 39), (0, 48)], "#5f6444", 8),
        disc(0, 32, 3.6, "#454a36", **edge),
    ]


def soft(colour, opacity):
    """A round puff with no hard edge, for trails and particle systems."""
    lumps = cluster(Random(colour), 7, 0, 0, 40, 40, 48)
    return [disc(x, y, radius, "url(#puff)") for x, y, radius in lumps], [
        radial("puff", (0, colour, opacity), (0.55, colour, opacity * 0.6), (1, colour, 0))
    ]


def streak(colour, width):
    return [line([(-94, 0), (94, 0)], "url(#streak)", width)], [
        linear("streak", (-94, 0), (94, 0), (0, colour, 0), (1, colour, 1))
    ]


def weather_tile(mark, count):
    """Marks near an edge are repeated beyond the opposite one, so that tiles join."""
    random, parts = Random(count), []
    for _ in range(count):
        x, y, size = random.uniform(-100, 100), random.uniform(-100, 100), random.uniform(0.4, 1)
        parts += [
            mark(x + dx, y + dy, size)
            for dx in (-200, 0, 200)
            for dy in (-200, 0, 200)
            if abs(x + dx) < 118 and abs(y + dy) < 118
        ]
    return parts, []


# fmt: off
# Name: side in scene units, and the picture with its gradients.
SPRITES = {
    "smoke_dark":   (0.16, soft("#2c2926", 0.6)),
    "smoke_white":  (0.08, soft("#ecebe4", 0.55)),
    "dust":         (0.14, soft("#b7a47c", 0.45)),
    "spray":        (0.14, soft(FOAM, 0.6)),
    "glow":         (0.1,  ([disc(0, 0, 98, "url(#glow)")], [GLOW])),
    "muzzle_flash": (0.14, (muzzle_flash(), [GLOW])),
    "exhaust":      (0.14, ([path(f"M0 {-9 * size}Q-25 {-16 * size:.0f} {-96 * size:.0f} 0Q-25 {16 * size:.0f} 0 {9 * size}", heat(level)) for size, level in ((1, 0.55), (0.6, 0.95))], [])),
    "tracer":       (0.12, streak("#ffdf86", 11)),
    "track_mark":   (0.14, ([stroke("M-90 -34H90M-90 34H90", "#3a3122", 17, 0.3, stroke_dasharray="9 6", stroke_linecap="butt")], [])),
    "debris":       (0.02, ([polygon(ragged(Random(3), 0, 0, 66, 50, 6, 0.4), SOOT)], [])),
    "parachute":    (0.26, (parachute(), [])),
    "raindrop":     (0.22, streak("#d3dee4", 5)),
    "snowflake":    (0.04, ([disc(0, 0, 96, "url(#flake)")], [radial("flake", (0, "#ffffff", 1), (0.5, "#ffffff", 0.9), (1, "#c8d4e0", 0))])),
    "rain_tile":    (2.0,  weather_tile(lambda x, y, size: line([(x, y), (x - 4 * size, y + 16 * size)], "#dbe5ea", 0.6, 0.6 * size), 110)),
    "snow_tile":    (2.0,  weather_tile(lambda x, y, size: disc(x, y, 1.5 * size, "#ffffff", 0.95, stroke="#8494a4", stroke_width=0.3, stroke_opacity=0.5), 120)),
}

#              painter        side  frames seconds loops
ANIMATIONS = [(explosion,     0.6,  10,    0.9,    False),
              (air_burst,     0.55, 10,    0.8,    False),
              (flak,          0.24, 8,     0.9,    False),
              (shell_burst,   0.4,  8,     0.7,    False),
              (splash,        0.55, 10,    1.0,    False),
              (napalm,        1.0,  12,    1.6,    False),
              (gun_blast,     0.3,  6,     0.5,    False),
              (fire,          0.24, 8,     0.6,    True),
              (nuclear_cloud, 4.0,  20,    3.5,    False)]

MUNITION_COLUMNS = ("picture", "motion", "guidance", "rails", "perSecond", "speed", "trail", "impact", "impactScale")
MUNITIONS = [
    ("stubby_bomb",          "falls",  0, 1, 8,  0.9, None,          "explosion",   1.0),
    ("medium_bomb",          "falls",  0, 1, 8,  0.9, None,          "explosion",   0.9),
    ("rail_rocket",          "flies",  0, 2, 6,  3.0, "smoke_white", "explosion",   0.55),
    ("light_bomb",           "falls",  0, 2, 10, 0.9, None,          "explosion",   0.7),
    ("heavy_bomb",           "falls",  0, 1, 5,  0.9, None,          "explosion",   1.4),
    ("tracer",               "flies",  0, 1, 30, 5.0, None,          "shell_burst", 0.4),
    ("ground_missile",       "guided", 1, 1, 1,  2.4, "smoke_white", "explosion",   0.8),
    ("air_missile",          "guided", 2, 1, 1,  5.0, "smoke_white", "air_burst",   0.8),
    ("pod_rocket",           "flies",  0, 2, 14, 3.4, "smoke_white", "shell_burst", 0.7),
    ("guided_bomb",          "guided", 1, 1, 1,  1.8, None,          "explosion",   1.3),
    ("sea_skimmer",          "guided", 3, 1, 1,  2.4, "smoke_white", "explosion",   1.1),
    ("canister_missile",     "guided", 3, 1, 1,  2.2, "smoke_white", "explosion",   1.1),
    ("winged_missile",       "guided", 3, 1, 1,  2.0, "smoke_dark",  "explosion",   1.3),
    ("land_sam",             "guided", 2, 1, 1,  2.8, "smoke_white", "air_burst",   1.0),
    ("naval_sam_east",       "guided", 2, 1, 1,  2.8, "smoke_white", "air_burst",   0.8),
    ("naval_sam_west",       "guided", 2, 1, 1,  3.0, "smoke_white", "air_burst",   0.8),
    ("cruise_missile",       "guided", 1, 1, 1,  1.8, "smoke_white", "explosion",   1.3),
    ("heavy_cruise_missile", "guided", 3, 1, 1,  2.0, "smoke_dark",  "explosion",   1.5),
    ("napalm_tank",          "falls",  0, 1, 4,  1.1, None,          "napalm",      1.0),
    ("rocket_torpedo",       "guided", 5, 1, 1,  2.0, "smoke_white", "splash",      1.1),
    ("winged_torpedo",       "guided", 5, 1, 1,  1.8, "smoke_dark",  "splash",      1.3),
]
# fmt: on


def write_sprites():
    rows = []
    for name, (side, picture) in SPRITES.items():
        write_svg(FOLDER / f"{name}.svg", SQUARE, *picture)
        rows.append({"name": name, "file": f"{name}.svg", "size": [side, side]})
    for name, (length, picture) in ORDNANCE.items():
        write_svg(FOLDER / f"{name}.svg", (-52, -26, 104, 52), picture)
        rows.append({"name": name, "file": f"{name}.svg", "size": [length, length / 2]})
    return rows


def write_animation(painter, side, frames, seconds, loops):
    name = painter.__name__
    for frame in range(frames):
        write_svg(FOLDER / f"{name}_{frame}.svg", SQUARE, painter(Random(name), frame / (frames - 1)), [GLOW])
    return {"name": name, "frames": frames, "size": [side, side], "seconds": seconds, "loops": loops}


def main():
    write_index(
        FOLDER,
        {
            "sprites": write_sprites(),
            "animations": [write_animation(*row) for row in ANIMATIONS],
            "munitions": [{"index": i, **dict(zip(MUNITION_COLUMNS, row))} for i, row in enumerate(MUNITIONS)],
        },
    )


if __name__ == "__main__":
    main()
