#!/usr/bin/python3
"""Draws assets/maps/land.png: the area of the base maps, white on land and black at sea.

Needs the Debian packages gmt, gmt-gshhg-high, python3-cairo, python3-pil and python3-shapely.
"""
from pathlib import Path

from PIL import Image

import vectors
from window import Window

MASK = Path(__file__).resolve().parents[2] / "assets/maps/land.png"
SCALE = 16  # pixels a map unit


def main():
    land = vectors.load_land().fill(Window.whole(SCALE))
    Image.fromarray((land * 255).round().astype("uint8")).save(MASK, optimize=True)


if __name__ == "__main__":
    main()
