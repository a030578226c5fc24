#!/usr/bin/python3
"""Draws the flags, map symbols, range badges and menu pictures into assets/art/.

Needs python3-shapely, python3-pil and librsvg2-bin.
"""
import io
import json
import subprocess
from pathlib import Path

from PIL import Image

import backdrop
import flags
import symbols
import wordmark

ART = Path(__file__).resolve().parents[2] / "assets/art"


def write_backdrop():
    """As pixels, because drawing its thousands of blades and leaves would take most of the game's start-up."""
    png = subprocess.run(["rsvg-convert"], input=backdrop.picture().encode(), capture_output=True, check=True).stdout
    Image.open(io.BytesIO(png)).convert("RGB").save(ART / "menu/backdrop.jpg", quality=94, subsampling=0)


def main():
    menu = {"wordmark": wordmark.wordmark(), "icon": wordmark.icon()}
    folders = {"flags": flags.pictures(), "markers": symbols.markers(), "range": symbols.range_icons(), "menu": menu}
    for folder, pictures in folders.items():
        (ART / folder).mkdir(parents=True, exist_ok=True)
        for name, svg in pictures.items():
            (ART / folder / f"{name}.svg").write_text(svg)
    (ART / "flags/index.json").write_text(json.dumps(flags.index(), indent=2) + "\n")
    write_backdrop()


if __name__ == "__main__":
    main()
