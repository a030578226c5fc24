"""The two looks of the map. Both keep to quiet middle tones, under white names and red and blue markers."""
import numpy as np
from scipy import ndimage

SATELLITE_SEA = {0: (50, 98, 116), 60: (39, 83, 106), 250: (31, 68, 94), 2000: (24, 53, 79), 6500: (17, 38, 61)}
PAPER_SEA = {0: (139, 166, 165), 1: (129, 157, 160), 2: (120, 149, 155), 3: (113, 142, 150)}
PAPER_DEPTH_STEPS = (200, 2000, 5000)
PAPER_LAND = {0: (166, 173, 130), 150: (181, 180, 135), 450: (194, 182, 137), 900: (191, 170, 125),
              1600: (178, 152, 114), 3000: (163, 140, 115), 5500: (182, 172, 158)}
CONTOUR_INTERVAL = 250
WATER_LINES = ((0.022, 0.26), (0.05, 0.17), (0.088, 0.1))  # distance from the coast in map units, strength


def _ramp(value, stops):
    colours = np.array(list(stops.values()))
    return np.dstack([np.interp(value, list(stops), colours[:, band]) for band in range(3)]).astype(np.float32)


def _over(picture, colour, cover):
    return picture + (np.asarray(colour, np.float32) - picture) * np.clip(cover, 0, 1)[..., None]


def _satellite_land(t):
    ground = 255 * (np.clip(t.colour, 1, 255) / 255) ** 0.62 * 0.75
    ground = 0.68 * ground + 0.32 * ground.mean(2, keepdims=True) + (2, 4, -1)
    green = np.clip((t.colour[..., 1] / (t.colour[..., 0] + 1) - 0.85) * 4, 0, 1)
    farmland = (1 - t.ruggedness) ** 3 * np.clip(0.3 + 0.1 * t.mottle, 0, 1) + np.clip(t.hollow / 300, 0, 0.35)
    ground = _over(ground, (122, 128, 84), farmland * green)
    ground = _over(ground, (50, 78, 52), t.ruggedness * green * 0.3)
    ground = _over(ground, (140, 132, 112), np.clip((t.height - 1500) / 5000, 0, 0.4))
    ground = _over(ground, (150, 134, 94), (1 - green) * 0.25 * (1 - t.monsoon))
    ground = _over(ground, (100, 122, 70), (1 - green) * 0.62 * t.monsoon)
    ground *= (1 + 0.022 * t.mottle)[..., None]
    ground = _over(ground, (14, 26, 36), -t.light * 0.55)
    return _over(ground, (222, 214, 164), t.light * 0.36)


def satellite(t):
    sea = _ramp(t.depth, SATELLITE_SEA) * (1 + 0.2 * t.sea_light)[..., None]
    sea = _over(sea, (62, 120, 128), t.shelf * 0.5)
    sea = _over(sea, (98, 152, 148), t.blur(t.land, 0.03) * 0.7)
    land = _over(_satellite_land(t), (84, 136, 158), t.rivers * 0.9)
    land = _over(land, (54, 102, 122), t.lakes)
    return _over(_over(sea, land, t.land), (178, 178, 142), t.coast * 0.42)


def _contours(t):
    steps = t.blur(0.4 * t.height + 0.6 * t.broad_height, 0.008) / CONTOUR_INTERVAL
    spacing = 1 / (np.hypot(*np.gradient(steps)) + 1e-6)
    pixels_off = np.abs(steps - np.round(steps)) * spacing
    return np.clip(t.pen * 0.6 + 0.45 - pixels_off, 0, 1) * (steps > 0.5) * np.clip(spacing / (8 * t.pen), 0, 1)


def _paper_sea(t):
    rise = np.hypot(*np.gradient(t.depth)) * 3 * t.pen + 1e-3
    sea = _ramp(sum(np.clip((t.depth - step) / rise + 0.5, 0, 1) for step in PAPER_DEPTH_STEPS), PAPER_SEA)
    sea = _over(sea, (164, 186, 178), t.shelf * 0.7)
    if t.window.scale >= 128 and t.land.max() > 0.5:
        offshore = ndimage.gaussian_filter(ndimage.distance_transform_edt(t.land < 0.5), t.pen)
        for distance, strength in WATER_LINES:
            line = np.clip(1.1 - np.abs(offshore - distance * t.window.scale), 0, 1)
            sea = _over(sea, (66, 104, 118), line * strength * (0.4 + 0.6 * t.pen))
    return sea


def paper(t):
    land = _over(_ramp(t.height, PAPER_LAND), (84, 72, 66), -t.light * 0.36)
    land = _over(land, (232, 220, 182), t.light * 0.32)
    if t.window.scale >= 128:
        land = _over(land, (122, 84, 50), _contours(t) * 0.3)
    land = _over(land, (78, 118, 138), t.rivers * 0.9)
    land = _over(_over(land, PAPER_SEA[0], t.lakes), (70, 106, 124), t.lake_shore * 0.8)
    sheet = _over(_over(_paper_sea(t), land, t.land), (52, 62, 64), t.coast * 0.85)
    sheet = _over(sheet, (58, 62, 60), t.graticule * 0.25)
    return sheet * (0.96 + 0.006 * t.mottle)[..., None]


STYLES = {"satellite": satellite, "paper": paper}
