#!/usr/bin/env python3
"""Plots scenarios for checking by eye: coast, places, routes, holders, supply and objectives.

    plot_scenario.py [--output FOLDER] [--box WEST EAST SOUTH NORTH] [KEY ...]

Without keys it plots every scenario. Needs python3-matplotlib, and gmt with gmt-gshhg-high for the coast.
"""
import argparse
import json
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from matplotlib.collections import LineCollection
from matplotlib.figure import Figure

from projection import project

ROOT = Path(__file__).resolve().parents[2]
SCENARIOS = ROOT / "assets/scenarios"
COLOURS = {"AXIS": "#c62828", "ALLIED": "#1556b0", None: "#5f9ea0"}
SUPPLY_MARKERS = {"SOURCE": "s", "PORT": "D", None: "o"}
OBJECTIVE_RINGS = {"Axis": 13, "Allied": 17}
LEGEND = "square: source   diamond: port   ring: objective (dashed: optional)   figure: guerrilla rate"
MARGIN = 1.2


def read_json(path):
    return json.loads(path.read_text(encoding="utf-8"))


def read_coast():
    with tempfile.TemporaryDirectory() as scratch:  # gmt leaves a history file where it runs
        text = subprocess.run(["gmt", "coast", "-R85/160/-20/60", "-Dh", "-M", "-W", "-A20/1/1"],
                              cwd=scratch, check=True, capture_output=True, text=True).stdout
    pieces = (np.array(piece.partition("\n")[2].split(), float).reshape(-1, 2) for piece in text.split(">")[1:])
    return [np.column_stack(project(*piece.T)) for piece in pieces]


def position(place):
    return np.add(project(place["Longitude"], place["Latitude"]), place.get("Offset", (0, 0)))


def draw_routes(axes, places):
    for name, place in places.items():
        for other in (places[n] for n in place.get("Routes", []) if n in places and n > name):
            front = place["Holder"] != other["Holder"]
            axes.plot(*zip(position(place), position(other)), color="#f09000" if front else "#777",
                      linewidth=1.8 if front else 0.8)


def draw_place(axes, place):
    colour = COLOURS[place.get("Holder")]
    marker = "x" if place["Ocean"] else SUPPLY_MARKERS[place.get("Supply")]
    axes.plot(*position(place), marker, color=colour, markersize=3 + place["Size"] ** 0.5 / 2)
    rate = max(place.get("GuerrillaSpawnRate", [0]))
    axes.annotate(place["Name"] + (f" {rate}" if rate else ""), position(place), xytext=(5, 3),
                  textcoords="offset points", fontsize=7, color=colour)


def draw_objectives(axes, places, settings):
    for side, size in OBJECTIVE_RINGS.items():
        for kind, style in (("Mandatory", "-"), ("Optional", ":")):
            for name in settings.get(side + kind, []):
                axes.scatter(*position(places[name]), s=size ** 2, facecolors="none", linestyles=style,
                             edgecolors=COLOURS[side.upper()])


def frame(places, box):
    if box:
        points = np.array([project(longitude, latitude) for longitude in box[:2] for latitude in box[2:]])
    else:
        points = np.array([position(place) for place in places.values()])
    return points.min(0) - MARGIN, points.max(0) + MARGIN


def plot(key, gazetteer, coast, box):
    scenario = read_json(SCENARIOS / f"{key}.json")
    settings = scenario["Settings"]
    places = {entry["Name"]: gazetteer[entry["Name"]] | entry for entry in scenario["Places"]}
    low, high = frame(places, box)
    long_side = 8 + min(len(places), 200) / 25
    figure = Figure(figsize=(high - low) * long_side / (high - low).max(), layout="constrained")
    axes = figure.add_subplot(xlim=(low[0], high[0]), ylim=(low[1], high[1]), aspect=1, xticks=[], yticks=[])
    axes.set_title(f"{key}, {settings['StartMonth']}/{settings['StartYear']}")
    axes.set_xlabel(LEGEND, fontsize=7)
    axes.add_collection(LineCollection(coast, colors="#9cc3d5", linewidths=0.7))
    draw_routes(axes, places)
    for place in places.values():
        draw_place(axes, place)
    draw_objectives(axes, places, settings)
    return figure


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("keys", nargs="*", metavar="KEY")
    parser.add_argument("--output", type=Path, default=ROOT / "build/plots")
    parser.add_argument("--box", type=float, nargs=4, metavar="DEGREES", help="show only west, east, south, north")
    arguments = parser.parse_args()

    gazetteer = {place["Name"]: place for place in read_json(ROOT / "assets/maps/places.json")}
    coast = read_coast()
    arguments.output.mkdir(parents=True, exist_ok=True)
    for key in arguments.keys or sorted(path.stem for path in SCENARIOS.glob("*.json")):
        plot(key, gazetteer, coast, arguments.box).savefig(arguments.output / f"{key}.png", dpi=120)


if __name__ == "__main__":
    main()
