"""Reprojects the elevation, depth and ground colour data onto grids that cover the map."""
from dataclasses import dataclass

import netCDF4
import numpy as np
from PIL import Image
from scipy import ndimage

import vectors
from projection import unproject
from window import Window

RELIEF_SCALE = 24  # grid cells a map unit
COLOUR_SCALE = 8


@dataclass
class Geography:
    land: vectors.Shapes
    lakes: vectors.Shapes
    rivers: list
    graticule: vectors.Shapes
    height: np.ndarray  # metres
    ruggedness: np.ndarray  # 0 on plains to 1 in high mountains
    depth: np.ndarray  # metres
    shelf: np.ndarray  # 0 far from land, one half on a straight coast
    monsoon: np.ndarray  # 1 where bare-looking ground is really paddy, 0 in steppe and desert
    colour: list  # red, green and blue of the ground


def _reproject(world, scale, order=3):
    """`world` runs from 180 W and 90 N in equal steps of longitude and latitude."""
    lon, lat = unproject(*Window.whole(scale).pixel_centres())
    per_degree = world.shape[1] / 360
    where = [(90 - lat) * per_degree - 0.5, (lon + 180) % 360 * per_degree - 0.5]
    return ndimage.map_coordinates(world.astype(np.float32), where, np.float32, order, mode="nearest")


def _etopo(path):
    metres = np.array(netCDF4.Dataset(path)["ROSE"][:])[:0:-1]
    return np.roll(metres, metres.shape[1] // 2, 1)


def _srtm_shades(folder):
    return np.block([[np.array(Image.open(tile).convert("L")) for tile in sorted(row.iterdir())]
                     for row in sorted(folder.iterdir())])


def _spread_outwards(field, known):
    nearest = ndimage.distance_transform_edt(~known, return_distances=False, return_indices=True)
    return field[tuple(nearest)]


def _height(shades, etopo, land):
    """SRTM comes as shades of grey on no linear scale: matching its ranks to ETOPO5's gives metres."""
    ranks = np.linspace(0, 100, 41)
    coarse = _reproject(etopo, RELIEF_SCALE // 4, 1)
    shades, inland = _reproject(shades, RELIEF_SCALE), land > 0.5
    metres = np.percentile(np.maximum(coarse[inland[::4, ::4]], 0), ranks)
    height = np.interp(shades, np.percentile(shades[inland], ranks), metres).astype(np.float32)
    return ndimage.gaussian_filter(height * land, 0.6)


def _ruggedness(height):
    slope = ndimage.gaussian_filter(np.hypot(*np.gradient(height)), 1.3)
    return np.clip((slope - 5) / 65, 0, 1) ** 0.7


def _ground_colour(path, land):
    """The land's colours carried out over sea and lakes, so that no blue bleeds over the sharp coast."""
    picture = np.array(Image.open(path))
    red, green, blue = bands = [_reproject(picture[..., band], COLOUR_SCALE) for band in range(3)]
    ground = (land > 0.9) & (blue < np.where(red > green, 0.9, 0.62) * green)
    bands[2] = np.minimum(blue, np.where(red < 110, 0.4 + red / 300, 1) * green)  # clears the coastal haze
    return [ndimage.gaussian_filter(_spread_outwards(band, ground), 0.8) for band in bands]


def _monsoon():
    lon, lat = unproject(*Window.whole(2).pixel_centres())
    south_east_of_the_steppe = np.clip((33 + (lon - 105) * 0.55 - lat) / 5, 0, 1)
    return south_east_of_the_steppe * np.clip((lon - 84) / 8, 0, 1) * np.clip((lat + 15) / 4, 0, 1)


def load(earth_folder, etopo_path):
    land, etopo = vectors.load_land(), _etopo(etopo_path)
    coarse_land = land.fill(Window.whole(COLOUR_SCALE))
    height = _height(_srtm_shades(earth_folder / "srtm/3"), etopo, land.fill(Window.whole(RELIEF_SCALE)))
    depth = np.maximum(-_reproject(etopo, COLOUR_SCALE), 0) * (1 - coarse_land)
    return Geography(land, vectors.load_lakes(), vectors.load_rivers(), vectors.graticule(),
                     height, _ruggedness(height), ndimage.gaussian_filter(depth, 1.2),
                     ndimage.gaussian_filter(coarse_land, 1.6), _monsoon(),
                     _ground_colour(earth_folder / "bluemarble/bluemarble.jpg", coarse_land))
