"""A square of the map at one scale."""
from dataclasses import dataclass

import numpy as np
from PIL import Image

from projection import HALF_EXTENT


@dataclass(frozen=True)
class Window:
    column: int  # of the top left pixel, counted from the map's north-west corner
    row: int
    size: int
    scale: int  # pixels a map unit

    @staticmethod
    def whole(scale):
        return Window(0, 0, 2 * HALF_EXTENT * scale, scale)

    @property
    def bounds(self):
        left, top = self.column / self.scale - HALF_EXTENT, HALF_EXTENT - self.row / self.scale
        return left, top - self.size / self.scale, left + self.size / self.scale, top

    def to_pixels(self, points):
        left, _, _, top = self.bounds
        return (points - (left, top)) * (self.scale, -self.scale)

    def pixel_centres(self):
        left, _, _, top = self.bounds
        offsets = (np.arange(self.size, dtype=np.float32) + 0.5) / self.scale
        return np.meshgrid(left + offsets, top - offsets)

    def sample(self, field):
        """This window's part of a grid that covers the whole map."""
        ratio = len(field) / (2 * HALF_EXTENT * self.scale)
        span, rim = self.size * ratio, 8
        x, y = self.column * ratio, self.row * ratio
        steps = np.arange(int(span) + 2 * rim) - rim
        rows, columns = (np.clip(int(start) + steps, 0, len(field) - 1) for start in (y, x))
        x, y = x - int(x) + rim, y - int(y) + rim
        patch = Image.fromarray(field[np.ix_(rows, columns)].astype(np.float32))
        return np.array(patch.resize((self.size, self.size), Image.BICUBIC, box=(x, y, x + span, y + span)))

    def repeat(self, texture, period):
        """This window's part of a repeating texture that is `period` map units wide."""
        texels = texture.shape[-1]
        stride = texels / (period * self.scale)
        steps = np.arange(self.size) + 0.5
        rows, columns = (np.floor((start + steps) * stride).astype(int) % texels for start in (self.row, self.column))
        return texture[np.ix_(rows, columns)]
