#!/usr/bin/python3
"""Renders the satellite and paper base maps into assets/maps/, in about ten minutes.

Needs the Debian packages gmt, gmt-gshhg-high, ferret-datasets, marble-qt-data, python3-cairo, python3-netcdf4,
python3-pil, python3-scipy and python3-shapely.
"""
import argparse
import json
import multiprocessing
import shutil
from functools import partial
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

import sources
from projection import HALF_EXTENT, project
from styles import STYLES
from terrain import Terrain
from window import Window

MAPS = Path(__file__).resolve().parents[2] / "assets/maps"
TILE = 512
BLEED = 64  # pixels rendered around a tile and cut off, so that blurs leave no seams
SCALES = (16, 32, 64, 128, 256)
JPEG_QUALITY = 72
# For each level, how near to a place a tile must come, in map units, when it shows: a coast, only land, only sea.
KEPT_WITHIN = {32: (999, 999, 999), 64: (20, 16, 14), 128: (8, 5, 4), 256: (3.2, 1.3, 1.3)}
SURVEY_SCALE = 8


def distance_to_places():
    places = json.loads((MAPS / "places.json").read_text())
    points = np.array([np.add(project(place["Longitude"], place["Latitude"]), place.get("Offset", (0, 0)))
                       for place in places])
    survey = Window.whole(SURVEY_SCALE)
    columns, rows = survey.to_pixels(points).astype(int).T
    empty = np.ones((survey.size, survey.size), bool)
    empty[rows, columns] = False
    return ndimage.distance_transform_edt(empty) / SURVEY_SCALE


def tiles_across(scale):
    return 2 * HALF_EXTENT * scale // TILE


def wanted_tiles(geography):
    land, distance = geography.land.fill(Window.whole(SURVEY_SCALE)), distance_to_places()
    for level, scale in enumerate(SCALES):
        cells = TILE * SURVEY_SCALE // scale
        for row, column in np.ndindex(tiles_across(scale), tiles_across(scale)):
            part = np.s_[row * cells:(row + 1) * cells, column * cells:(column + 1) * cells]
            kind = 2 if land[part].max() == 0 else 1 if land[part].min() == 1 else 0
            if level == 0 or distance[part].min() < KEPT_WITHIN[scale][kind]:
                yield level, column, row


def render_tiles(geography, tiles):
    for level, column, row in tiles:
        terrain = Terrain(geography, Window(column * TILE - BLEED, row * TILE - BLEED, TILE + 2 * BLEED, SCALES[level]))
        for name, paint in STYLES.items():
            pixels = paint(terrain)[BLEED:-BLEED, BLEED:-BLEED].round().clip(0, 255).astype(np.uint8)
            Image.fromarray(pixels).save(MAPS / name / f"{level}/{column}_{row}.jpg", quality=JPEG_QUALITY,
                                         optimize=True)


def start_pyramid(folder):
    shutil.rmtree(folder, ignore_errors=True)
    for level in range(len(SCALES)):
        (folder / str(level)).mkdir(parents=True)
    index = {"Left": -HALF_EXTENT, "Right": HALF_EXTENT, "Bottom": -HALF_EXTENT, "Top": HALF_EXTENT, "TileSize": TILE,
             "Levels": [{"PixelsPerUnit": scale, "Columns": tiles_across(scale), "Rows": tiles_across(scale)}
                        for scale in SCALES]}
    (folder / "index.json").write_text(json.dumps(index, indent=2) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--earth", type=Path, default="/usr/share/marble/data/maps/earth")
    parser.add_argument("--etopo", default="/usr/share/ferret-vis/data/etopo5.cdf")
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    geography = sources.load(options.earth, options.etopo)
    tiles = list(wanted_tiles(geography))
    for name in STYLES:
        start_pyramid(MAPS / name)
    # Forked workers share the large grids instead of each receiving a copy.
    worker = partial(multiprocessing.get_context("fork").Process, target=render_tiles)
    workers = [worker(args=(geography, tiles[job::options.jobs])) for job in range(options.jobs)]
    for process in workers:
        process.start()
    for process in workers:
        process.join()
    raise SystemExit(any(process.exitcode for process in workers))


if __name__ == "__main__":
    main()
