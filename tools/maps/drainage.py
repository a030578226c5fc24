"""Invents the valleys that are finer than the measured relief.

The relief has a sample every 3.7 km, fifteen pixels at the closest zoom. Rain is run down it, and the ground is raised
with its distance from the streams that form, which gives branching valleys between sharp ridges. Only a short way
upstream counts, so neighbouring tiles agree without knowing of each other.
"""
import cairo
import numpy as np
from scipy import ndimage

from noise import cloudy, white
from window import Window

SCALE = 64  # drainage cells a map unit
REACH = 32  # cells upstream that feed a stream
NEIGHBOURS = [(dy, dx) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dy or dx]
# The cells a stream must drain, the rise of its banks in metres a map unit, and the distance at which they level off.
STREAM_ORDERS = ((70, 3300, 0.14), (16, 5400, 0.075), (4, 5600, 0.04))


def _receivers(height):
    """The flat index of each cell's steepest neighbour downhill; a pit spills over its lowest rim."""
    cells = np.arange(height.size).reshape(height.shape)
    cells = np.pad(cells, 1, "edge")
    around = [np.roll(cells, step, (0, 1))[1:-1, 1:-1] for step in NEIGHBOURS]
    falls = [(height - height.ravel()[cell]) / np.hypot(*step) for cell, step in zip(around, NEIGHBOURS)]
    return np.choose(np.argmax(falls, 0), around).ravel()


def _drained_cells(receivers):
    in_pit = receivers[receivers] == np.arange(len(receivers))
    drained = np.ones(len(receivers))
    for _ in range(REACH):
        drained = 1 + np.bincount(receivers, np.where(in_pit, 1, drained), len(receivers))
    return drained


def _distance_from(starts, ends, window):
    surface = cairo.ImageSurface(cairo.FORMAT_A8, window.size, window.size)
    pen = cairo.Context(surface)
    pen.set_line_width(1.2)
    for start, end in zip(starts.tolist(), ends.tolist()):
        pen.move_to(*start)
        pen.line_to(*end)
    pen.stroke()
    dry = np.frombuffer(surface.get_data(), np.uint8).reshape(window.size, -1)[:, :window.size] < 100
    return ndimage.distance_transform_edt(dry) / window.scale


def ridges(relief, window):
    """Metres to add to the relief in the most rugged country."""
    grid = Window(window.column * SCALE // window.scale - REACH, window.row * SCALE // window.scale - REACH,
                  window.size * SCALE // window.scale + 2 * REACH, SCALE)
    height = ndimage.gaussian_filter(grid.sample(relief), 2) + 3 * ndimage.gaussian_filter(grid.sample(relief), 7)
    steepness = ndimage.gaussian_filter(np.hypot(*np.gradient(height)), 2)
    receivers = _receivers(height + (steepness + 0.5) * (0.36 * white(grid, 1) + 0.3 * cloudy(grid, 16)))
    drained = _drained_cells(receivers)
    x, y = grid.pixel_centres()
    nodes = window.to_pixels(np.column_stack([(x + white(grid, 2) * 0.2 / SCALE).ravel(),
                                              (y + white(grid, 3) * 0.2 / SCALE).ravel()]))
    rise = np.zeros((window.size, window.size), np.float32)
    for cells, slope, width in STREAM_ORDERS:
        if width * window.scale >= 4:
            streams = drained >= cells
            distance = _distance_from(nodes[streams], nodes[receivers[streams]], window)
            rise += slope * width * (np.tanh(distance / width) - 0.33)
    return ndimage.gaussian_filter(rise, 0.65)
