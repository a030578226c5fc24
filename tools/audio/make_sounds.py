#!/usr/bin/python3
"""Synthesises the interface and battle sounds into assets/audio/. Needs python3-scipy and vorbis-tools."""
import zlib
from functools import partial

import numpy as np

import engines
import interface
import weapons
from mastering import faded, gain, limited, loudest_moment, write_ogg
from synthesis import duration, filtered, shaped

# A battle plays some twenty sounds at once, so each leaves room for the others.
CEILING = -6.5
QUALITY = 5

# The name, the recipe, and the loudness of the loudest moment in LUFS.
CLIPS = [
    ("interface/button",           interface.button,                      -31),
    ("interface/click",            interface.click,                       -30),
    ("interface/select",           interface.select,                      -33),
    ("interface/end",              interface.end,                         -24),
    ("battle/engine_piston",       engines.engine_piston,                 -20),
    ("battle/engine_jet",          engines.engine_jet,                    -20),
    ("battle/engine_rotor",        engines.engine_rotor,                  -22),
    ("battle/strafe_machine_guns", weapons.strafe_machine_guns,           -21),
    ("battle/strafe_cannon",       weapons.strafe_cannon,                 -20),
    ("battle/bomb_1",              partial(weapons.bomb, depth=0.8),      -19),
    ("battle/bomb_2",              partial(weapons.bomb, depth=1),        -19),
    ("battle/bomb_3",              partial(weapons.bomb, depth=1.25),     -19),
    ("battle/bomb_release",        weapons.bomb_release,                  -29),
    ("battle/rocket_1",            partial(weapons.rocket, pitch=1),      -23),
    ("battle/rocket_2",            partial(weapons.rocket, pitch=1.3),    -23),
    ("battle/missile_1",           partial(weapons.missile, pitch=1),     -21),
    ("battle/missile_2",           partial(weapons.missile, pitch=0.65),  -21),
    ("battle/napalm",              weapons.napalm,                        -20),
    ("battle/crash",               weapons.crash,                         -18),
    ("battle/nuclear",             weapons.nuclear,                       -15),
    ("battle/naval_guns",          weapons.naval_guns,                    -19),
    ("battle/naval_bombardment",   weapons.naval_bombardment,             -18),
    ("battle/ship_sinking",        weapons.ship_sinking,                  -18),
]
LOOPS = [
    ("battle/ground_combat",       weapons.ground_combat,                 -21),
    ("battle/heavy_guns",          weapons.heavy_guns,                    -20),
    ("battle/tanks",               engines.tanks,                         -24),
]


def finished_clip(sound):
    return faded(filtered(sound, 28, 14000), 0.0003, duration(sound) / 4)


def finished_loop(sound):
    return shaped(sound, 28, 14000)


def main():
    for table, finished in [(CLIPS, finished_clip), (LOOPS, finished_loop)]:
        for name, recipe, loudness in table:
            # Each has its own dice, so that changing one recipe leaves the other files as they are.
            sound = finished(recipe(np.random.default_rng(zlib.crc32(name.encode()))))
            write_ogg(name, limited(sound * gain(loudness - loudest_moment(sound)), CEILING), QUALITY)


if __name__ == "__main__":
    main()
