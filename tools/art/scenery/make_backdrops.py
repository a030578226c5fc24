#!/usr/bin/python3
"""Paints the battle replay's backdrops into assets/art/backdrops.

Needs python3-numpy, python3-scipy, python3-shapely, python3-contourpy, python3-pil and librsvg2-bin.
"""
import io
import subprocess
from multiprocessing import Pool

import numpy
from PIL import Image

from drawing import ART, polygon, write_index, write_svg
from landscape import GRID_U, GRID_W, WHOLE, Landscape
from layout import BOX, positions
from props import (
    Look,
    adobe,
    broadleaf,
    bush,
    canopy,
    dune,
    hill,
    house,
    hut,
    mesa,
    pagoda,
    palm,
    peak,
    pine,
    reeds,
    rock,
    tiled_house,
    tuft,
)

PREVIEW_WIDTH = 1120
FOLDER = ART / "backdrops"
LOOKS = {
    "regular": Look(False, False),
    "damaged": Look(False, True),
    "snow": Look(True, False),
    "snowDamaged": Look(True, True),
}

MEADOW = ("#87925e", "#6a7c4c", "#a5a56e")
TROPICS = ("#748a50", "#54703f", "#96a060")
SAND = ("#c6ad7d", "#ab8f62", "#dcc898")
CROPS = ("#a9a56a", "#8c9960", "#7d8e58", "#b5a873", "#988a62", "#929d66")
RICE = ("#86a05e", "#769556", "#98aa68", "#89a698", "#7c9c8c", "#a5ab6c")
TEMPERATE_SEA = ("#6c9a99", "#35586d", "#c9bc92")
TROPICAL_SEA = ("#74b5a8", "#2c617b", "#ddd0a3")
VILLAGES = ((-130, 350), (260, 330), (-420, 130), (-60, -90), (380, -180), (-380, 560), (120, -420), (200, 640))


def settle(land, prop, count=len(VILLAGES), landmark=None):
    for i, (u, w) in enumerate(VILLAGES[:count]):
        land.village(u, w, prop, 10 - i % 3 * 2, landmark if i % 3 == 0 else None)


def farmland(land):
    land.ground(*MEADOW)
    land.fields(CROPS, 150, "#6d7a4a", hedge=broadleaf, wild=0.9)
    land.river(-250, 14)
    land.highway()
    settle(land, house)
    land.scatter(broadleaf, 19, 1.2, floor="#4f6238")


def eastern_farmland(land):
    land.ground("#93955f", "#76824e", "#b0a770")
    land.fields(CROPS + RICE[:2], 92, "#7b7b4c", bend=9, wild=0.6)
    land.river(-170, 17)
    land.highway("#bba67a")
    settle(land, tiled_house, landmark=pagoda)
    land.scatter(hill, 105, 0.6, 50, 1.9)
    land.scatter(pine, 21, 1.25, floor="#566840")
    land.scatter(broadleaf, 70, 0.2)


def inland_city(land):
    land.ground("#74746d", "#64655f", "#82817a", snow_cover=0.5)
    land.inland_water(abs(GRID_W + 225) - 32, "#587a82", "#a39e8e")
    for u in range(-790, 900, 300):
        land.road([(u, -272), (u, -178)], "#97948a", 13)
    land.town()


def steppe(land):
    land.ground("#a09f68", "#858c58", "#bbb37c")
    land.downs("#a3a26b")
    land.patches("#b9ab78", 35, 1.0, 0.35)
    land.river(-300, 9)
    land.highway("#bcab80", 7)
    settle(land, hut, 3)
    land.scatter(tuft, 34, -0.3, keep_off=0)
    land.scatter(bush, 36, 0.8)
    land.scatter(broadleaf, 22, 1.6)
    land.scatter(rock, 80, 0.6)


def desert(land, coast=False):
    land.ground(*SAND)
    land.patches("#a08a68", 50, 1.1, 0.4)
    if coast:
        land.sea(land.coastline(), "#78b0a6", "#33647e", "#e2d3a6")
    land.highway("#9d8f76", 7)
    settle(land, adobe, 3)
    land.scatter(mesa, 135, 0.7, 60, 1.5)
    land.scatter(dune, 75, -0.2, 45, 1.15)
    land.scatter(rock, 60, 0.5)
    land.scatter(palm, 24, 1.9)
    land.scatter(tuft, 55, 0.2, keep_off=0)


def desert_coast(land):
    desert(land, coast=True)


def rural_coast(land):
    land.ground(*MEADOW)
    land.fields(CROPS, 115, "#6d7a4a", bend=4, hedge=bush, wild=0.6)
    land.sea(land.coastline(), *TEMPERATE_SEA)
    land.highway()
    settle(land, tiled_house, landmark=pagoda)
    land.scatter(broadleaf, 19, 0.85, floor="#4f6238")


def northern_coast(land):
    land.ground("#7f8868", "#62705a", "#9a9a7c")
    land.downs("#828b6a")
    land.sea(land.coastline(), "#62868b", "#2e4859", "#9d9a8b", 16)
    land.highway("#9f9884")
    settle(land, house, 3)
    land.scatter(peak, 150, 0.2, 80, 2.7)
    land.scatter(pine, 21, 0.2, floor="#48594a")
    land.scatter(rock, 42, 0.3, -14)
    land.scatter(tuft, 44, 0, keep_off=0)


def swamp(land):
    land.ground("#6f7d51", "#54643f", "#8c9060")
    land.patches("#5f5c40", 28, 0.9, 0.4)
    land.pools(0.15, "#587569", "#5d6242")
    land.road([(u, 175 + 20 * numpy.sin(u / 120)) for u in range(-1200, 1200, 20)], "#948862", 6)
    settle(land, hut, 4)
    land.scatter(reeds, 25, -0.1, -16)
    land.scatter(canopy, 42, 0.6)
    land.scatter(tuft, 40, 0, keep_off=0)


def coastal_city(land):
    land.ground("#74746d", "#64655f", "#82817a", snow_cover=0.5)
    land.sea(GRID_W - 12, "#5b858a", "#33546a", "#a5a090", 12)
    land.quays()
    land.town()


def ocean(land):
    land.layers.append(polygon(WHOLE, land.look.water("#345a72")))
    land.dryness = -land.dryness
    land.swell()


def rain_forest(land, cover=-0.75):
    land.highway("#a5835a", 6)
    settle(land, hut, 3)
    land.scatter(canopy, 37, cover, 14, 1.12, floor="#2f4a30")
    land.scatter(palm, 48, -0.2)
    land.scatter(bush, 40, 0.3, keep_off=0.85)
    land.scatter(tuft, 44, 0, keep_off=0)


def jungle(land):
    land.ground(*TROPICS)
    rain_forest(land, -1.1)


def jungle_coast(land):
    land.ground(*TROPICS)
    land.sea(land.coastline(), "#6ba599", "#2f5f73", "#d0c294", 20)
    rain_forest(land)


def tropical_island(land):
    land.ground("#8b9c58", "#678245", "#b5b474")
    island = (1 - (abs((GRID_U + 40) / 470) ** 3 + abs((GRID_W - 250) / 245) ** 3) ** (1 / 3)) * 245
    islet = 60 - numpy.hypot(GRID_U - 520, GRID_W - 330)
    land.sea(numpy.maximum(island, islet) + 8 * numpy.clip(land.noise(50), -2, 2), *TROPICAL_SEA, 30)
    land.village(230, 310, hut, 6)
    land.scatter(hill, 80, -0.5, 60, 1.6)
    land.scatter(canopy, 36, 0, 45, 1.2)
    land.scatter(palm, 24, -0.7, 10)
    land.scatter(tuft, 36, -0.5, 25, 0)


def jungle_river(land):
    land.ground(*TROPICS)
    land.river(-150, 125, "#6b8d88", "#a4966a")
    rain_forest(land)


def mountains(land):
    land.ground("#858a66", "#6a7454", "#a09c7c")
    land.downs("#848967")
    land.river(-20, 7, "#6f979e", "#9b9784")
    land.highway("#aca287", 6)
    settle(land, tiled_house, 1, pagoda)
    land.scatter(peak, 125, -1.1, 55, 2.15)
    land.scatter(hill, 110, -0.4, 40, 1.5)
    land.scatter(pine, 22, 0.75)
    land.scatter(rock, 62, 0, keep_off=0.8)


def rice_paddies(land):
    land.ground(*TROPICS)
    land.fields(RICE, 84, "#9c9566", bend=13, wild=1.2)
    land.river(-200, 20, "#74907f")
    land.highway("#ad9268", 7)
    settle(land, hut, landmark=pagoda)
    land.scatter(canopy, 36, 1.25, 12, 1.1, floor="#3f5a34")
    land.scatter(palm, 30, 0.75)


# In the order of a location's terrain picture index, with what lies under the ship slots.
BACKDROPS = [
    (farmland, "land"),
    (eastern_farmland, "land"),
    (inland_city, "land"),
    (steppe, "land"),
    (desert, "land"),
    (rural_coast, "water"),
    (northern_coast, "water"),
    (desert_coast, "water"),
    (swamp, "land"),
    (coastal_city, "water"),
    (ocean, "water"),
    (jungle, "land"),
    (jungle_coast, "water"),
    (tropical_island, "water"),
    (jungle_river, "land"),
    (mountains, "land"),
    (rice_paddies, "land"),
]


def write_preview(file, ending):
    """A small copy, which the game shows at once while it draws the picture itself."""
    command = ["rsvg-convert", "--width", str(PREVIEW_WIDTH), FOLDER / file]
    picture = Image.open(io.BytesIO(subprocess.run(command, check=True, capture_output=True).stdout))
    target = (FOLDER / "previews" / file).with_suffix(ending)
    target.parent.mkdir(exist_ok=True)
    picture.convert("RGB" if ending == ".jpg" else "RGBA").save(target, quality=72, optimize=True)


def paint(index):
    painter, offshore = BACKDROPS[index]
    row = {"index": index, "name": painter.__name__, "hasSea": offshore == "water"}
    for key, look in LOOKS.items():
        land = Landscape(painter.__name__, look)
        painter(land)
        row[key] = painter.__name__ + "_snow" * look.snow + "_damaged" * look.damaged + ".svg"
        write_svg(FOLDER / row[key], BOX, *land.finish())
        write_preview(row[key], ".jpg")
    return row


def paint_shore(file, snow):
    """The sea alone, to lay over an inland backdrop when ships take part."""
    land = Landscape("shore", Look(snow, False))
    land.sea(land.coastline(), *TEMPERATE_SEA)
    write_svg(FOLDER / file, BOX, land.layers, list(land.definitions.values()))
    write_preview(file, ".png")
    return file


def main():
    with Pool(4) as pool:
        rows = pool.map(paint, range(len(BACKDROPS)), 1)
    shore = {"regular": paint_shore("shore.svg", False), "snow": paint_shore("shore_snow.svg", True)}
    write_index(FOLDER, {"size": [BOX[2] / 100, BOX[3] / 100], **positions(), "shore": shore, "backdrops": rows})


if __name__ == "__main__":
    main()
