"""The game's name in stencilled capitals, and the window icon made of its first letter."""
from shapely import affinity
from shapely.geometry import box
from shapely.ops import unary_union

from drawing import AMBER, INK, OFF_WHITE, bar, document, line, place, rect, shape, star

HEIGHT, STEM, BRIDGE = 100, 21, 5
WIDTH = 800


def _stem(x):
    return box(x, 0, x + STEM, HEIGHT)


def _slant(top, bottom):
    overshoot = (bottom - top) * 0.2
    return bar([(top - overshoot, -20), (bottom + overshoot, 120)], STEM) & box(-50, 0, 150, HEIGHT)


def _stencil(*strokes):
    """Each stroke stops a bridge's width short of those before it."""
    letter = strokes[0]
    for stroke in strokes[1:]:
        letter |= stroke - letter.buffer(BRIDGE, join_style=2)
    return letter


def _letters():
    """Each letter with the gap before it."""
    bowl = bar([(10, 9.5), (51, 9.5), (61, 20), (61, 41), (51, 51), (10, 51)], 19)
    leg = _slant(20, 64) & box(0, 55, 99, HEIGHT)
    oval = bar([(38, 10), (54, 10), (66, 22), (66, 78), (54, 90), (22, 90), (10, 78), (10, 22), (22, 10), (39, 10)], 20)
    return ((0, _stencil(_slant(11, 42), _slant(74, 43))),
            (-6, _stencil(_slant(43, 74), _slant(42, 11) | box(22, 64, 70, 82))),
            (13, _stencil(_stem(0), bowl | leg)),
            (14, _stencil(_slant(12, 68), _stem(0), _stem(59))),
            (18, _stencil(_stem(0), box(10, 40, 60, 59) | _stem(54))),
            (16, oval - box(38 - BRIDGE / 2, -1, 38 + BRIDGE / 2, 101)),
            (16, _stencil(_stem(0), box(10, 81, 64, HEIGHT))),
            (-4, _stencil(box(0, 0, 76, 19), _stem(27.5))))


def wordmark():
    letters, right = [], 0
    for gap, letter in _letters():
        letters.append(affinity.translate(letter, right + gap - letter.bounds[0]))
        right = letters[-1].bounds[2]
    left, middle = (WIDTH - right) / 2, WIDTH / 2
    rule = line(f"M{left:.0f},146H{middle - 30}M{middle + 30},146H{left + right:.0f}", AMBER, 4, "butt")
    word = unary_union(letters)
    art = place(shape(word, INK, fill_opacity=0.55), left + 3, 16) + place(shape(word, OFF_WHITE), left, 12)
    return document(WIDTH, 172, art + rule + star(middle, 147, 19, AMBER))


def icon():
    plate = rect(8, 8, 240, 240, "#232a22", rx=44) + rect(19, 19, 218, 218, "none", rx=34, stroke=AMBER, stroke_width=6)
    return document(256, 256, plate + place(shape(_letters()[0][1], OFF_WHITE), 64, 68, 1.5, scale_y=1.45)
                    + star(128, 60, 27, AMBER))
