"""What one window of the map shows, before a style colours it."""
import numpy as np
from scipy import ndimage

import drainage
from noise import cloudy
from projection import KM_PER_UNIT

RIVER_WIDTHS = (3.4, 2.7, 2.1, 1.6)  # pixels at the closest zoom
CLOSEST_SCALE = 256


def _light(height, scale, exaggeration):
    """Brightness relative to level ground, lit from the north-west."""
    dy, dx = np.gradient(height * (exaggeration * scale / (KM_PER_UNIT * 1000)))
    return (1 + 0.8 * (dx + dy)) / np.sqrt(1 + dx * dx + dy * dy) - 1


class Terrain:
    def __init__(self, geography, window):
        self.window = window
        self.pen = max(window.scale / CLOSEST_SCALE, 0.5)  # lines keep their width on the two closest levels
        self._trace_water(geography)
        self._raise_ground(geography)
        self.depth = np.maximum(window.sample(geography.depth), 0)
        self.sea_light = _light(-self.depth, window.scale, 5)
        self.shelf = window.sample(geography.shelf)
        self.colour = np.dstack([window.sample(band) for band in geography.colour])
        self.monsoon = window.sample(geography.monsoon)
        self.graticule = geography.graticule.stroke(window, 1.6 * self.pen)
        self.mottle = cloudy(window, 4) * min(1, window.scale / 128)

    def blur(self, field, units):
        return ndimage.gaussian_filter(field, units * self.window.scale)

    def _trace_water(self, geography):
        window = self.window
        self.land, self.lakes = geography.land.fill(window), geography.lakes.fill(window)
        self.coast = geography.land.stroke(window, 1.7 * self.pen)
        self.lake_shore = geography.lakes.stroke(window, 1.1 * self.pen)
        fade = min(1, window.scale / 64)  # from afar only the great rivers show
        self.rivers = np.maximum.reduce([shapes.stroke(window, width * self.pen) * fade ** (rank / 2) for rank, (
            shapes, width) in enumerate(zip(geography.rivers, RIVER_WIDTHS))])

    def _raise_ground(self, geography):
        window = self.window
        shore = np.clip(2 * self.blur(self.land * (1 - self.lakes), 0.02) - 1, 0, 1)
        valley = np.clip(self.blur(self.rivers, 0.03) * 7, 0, 1) * min(1, window.scale / 128)
        self.ruggedness = np.clip(window.sample(geography.ruggedness), 0, 1) * shore * (1 - 0.75 * valley)
        self.broad_height = height = self.blur(np.maximum(window.sample(geography.height), 0), 0.012)
        if window.scale >= drainage.SCALE and self.land.any():
            height = height + drainage.ridges(geography.height, window) * (self.ruggedness + 0.01)
        self.height = height
        self.hollow = self.blur(height, 0.04) - height
        exaggeration = 3.4 * max(1, 128 / window.scale) ** 0.5
        self.light = _light(height + 0.2 * self.broad_height, window.scale, exaggeration)
