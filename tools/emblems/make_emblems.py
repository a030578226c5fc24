#!/usr/bin/python3
"""Draws the flags, map symbols, range badges and menu pictures into assets/art/. Needs python3-shapely."""
import json
from pathlib import Path

import backdrop
import flags
import symbols
import wordmark

ART = Path(__file__).resolve().parents[2] / "assets/art"


def main():
    menu = {"backdrop": backdrop.picture(), "wordmark": wordmark.wordmark(), "icon": wordmark.icon()}
    folders = {"flags": flags.pictures(), "markers": symbols.markers(), "range": symbols.range_icons(), "menu": menu}
    for folder, pictures in folders.items():
        (ART / folder).mkdir(parents=True, exist_ok=True)
        for name, svg in pictures.items():
            (ART / folder / f"{name}.svg").write_text(svg)
    (ART / "flags/index.json").write_text(json.dumps(flags.index(), indent=2) + "\n")


if __name__ == "__main__":
    main()
