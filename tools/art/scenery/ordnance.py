"""Bombs, rockets and missiles, side on with the nose to the right, 100 units long around the origin."""
from drawing import INK, line, path, polygon, tone

EDGE = {"stroke": INK, "stroke_width": 1.0}
WHITE, GREY, OLIVE, SILVER, YELLOW, RED = "#dcdcd2", "#98a0a0", "#666a44", "#bfc4c2", "#d2b24c", "#a8402f"


def fins(sets, colour):
    """Each set is the (trailing edge, chord, span, sweep) of a pair of fins."""
    return [
        polygon(
            [(x, 0), (x + chord, 0), (x + chord * (1 - sweep), side * span), (x, side * span)],
            tone(colour, -0.1 - 0.12 * side),
            **EDGE,
        )
        for x, chord, span, sweep in sets
        for side in (1, -1)
    ]


def casing(radius, nose, tail, colour, band):
    """A round body that tapers over `nose` units in front and `tail` behind."""
    end, shoulder, waist = radius * (0.35 if tail else 1), 50 - nose, tail - 50

    def flank(side):
        return f"M-50 0V{side * end:.1f}L{waist} {side * radius}H{shoulder}Q{50 - nose * 0.25} {side * radius} 50 0"

    return [
        path(flank(-1), colour),
        path(flank(1), tone(colour, -0.25)),
        line([(waist + 2, -radius / 2), (shoulder, -radius / 2)], tone(colour, 0.4), radius / 4),
        polygon(
            [(shoulder - 5, -radius), (shoulder - 1, -radius), (shoulder - 1, radius), (shoulder - 5, radius)], band
        ),
        path(flank(-1) + flank(1), "none", **EDGE),
    ]


def round_of(radius, nose, tail, colour, band, *fin_sets):
    return fins(fin_sets, colour) + casing(radius, nose, tail, colour, band)


# fmt: off
# Name: length in scene units, and the picture.    radius nose tail
ORDNANCE = {
    "stubby_bomb":     (0.085, round_of(15, 20, 34, GREY, RED, (-50, 30, 17, 0.4))),
    "medium_bomb":     (0.085, round_of(12, 26, 42, OLIVE, YELLOW, (-50, 26, 15, 0.4))),
    "light_bomb":      (0.07,  round_of(8, 34, 44, OLIVE, YELLOW, (-50, 22, 12, 0.6))),
    "heavy_bomb":      (0.12,  round_of(11, 30, 40, "#555a48", YELLOW, (-50, 24, 16, 0.5))),
    "napalm_tank":     (0.1,   round_of(10, 38, 38, SILVER, RED)),
    "guided_bomb":     (0.13,  round_of(6, 30, 16, OLIVE, YELLOW, (-50, 24, 18, 0.6), (28, 12, 11, 0.8))),
    "rail_rocket":     (0.085, round_of(4, 14, 0, GREY, OLIVE, (-50, 18, 11, 0.4))),
    "pod_rocket":      (0.06,  round_of(3, 14, 0, WHITE, OLIVE, (-50, 10, 8, 0.8))),
    "ground_missile":  (0.11,  round_of(6, 14, 0, WHITE, YELLOW, (-42, 50, 16, 0.9))),
    "air_missile":     (0.13,  round_of(2.8, 8, 0, WHITE, YELLOW, (-50, 20, 11, 0.4), (26, 12, 8, 0.9))),
    "sea_skimmer":     (0.14,  round_of(4.5, 18, 0, WHITE, GREY, (-50, 9, 10, 0.5), (-20, 26, 14, 0.7))),
    "canister_missile": (0.15, round_of(4.5, 14, 0, SILVER, YELLOW, (-50, 12, 12, 0.4), (-8, 18, 13, 0.5))),
    "winged_missile":  (0.18,  round_of(8, 22, 22, GREY, RED, (-50, 20, 16, 0.7), (-16, 32, 24, 0.8))),
    "land_sam":        (0.2,   round_of(3.2, 18, 0, SILVER, RED, (-50, 18, 14, 0.6), (-24, 6, 7, 0.5), (-8, 18, 10, 0.8))),
    "naval_sam_east":  (0.15,  round_of(3.8, 20, 0, SILVER, RED, (-50, 12, 14, 0.1), (-14, 18, 12, 0.7), (26, 7, 7, 0.8))),
    "naval_sam_west":  (0.15,  round_of(3.8, 18, 0, WHITE, "#40608a", (-50, 10, 11, 0.6), (-32, 46, 7, 0.2))),
    "cruise_missile":  (0.17,  round_of(4.5, 10, 12, SILVER, "#44484a", (-50, 9, 11, 0.5), (-4, 10, 23, 0.3))),
    "heavy_cruise_missile": (0.22, round_of(6, 30, 14, GREY, RED, (-50, 18, 14, 0.8), (-24, 26, 20, 0.8))),
    "rocket_torpedo":  (0.13,  round_of(4.5, 6, 0, WHITE, "#b5813c", (-50, 18, 12, 0.5), (-6, 10, 8, 0.5))),
    "winged_torpedo":  (0.16,  round_of(7, 14, 14, GREY, "#46604a", (-50, 14, 14, 0.6), (-18, 24, 19, 0.6))),
}
# fmt: on
