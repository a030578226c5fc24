"""The players: each one's sound in the sound font, seat and manner."""
from enum import Enum, auto
from typing import NamedTuple

DRUM_KITS = 128


class Manner(Enum):
    SUSTAINED = auto()  # bowed or blown: long notes swell and fade
    RINGING = auto()    # plucked or struck, and left to sound
    DAMPED = auto()     # plucked or struck, and stopped
    TREMOLO = auto()    # every longer note is strummed again and again


class Instrument(NamedTuple):
    bank: int
    program: int
    pan: float  # from -1, the left, to 1
    manner: Manner
    lead: float = 0  # seconds by which a slow speaker starts early, to be heard on the beat


SUSTAINED, RINGING, DAMPED, TREMOLO = Manner

ORCHESTRA = {
    "violins":        Instrument(20,  48, -0.40, SUSTAINED, 0.10),
    "violins_soft":   Instrument(25,  49, -0.45, SUSTAINED, 0.18),
    "violas":         Instrument(0,   49,  0.10, SUSTAINED, 0.12),
    "cellos":         Instrument(40,  48,  0.35, SUSTAINED, 0.05),
    "cellos_soft":    Instrument(40,  49,  0.25, SUSTAINED, 0.16),
    "basses":         Instrument(50,  49,  0.25, SUSTAINED, 0.16),
    "plucked_violas": Instrument(30,  45, -0.25, DAMPED),
    "plucked_cellos": Instrument(40,  45,  0.30, RINGING),
    "plucked_basses": Instrument(50,  45,  0.10, DAMPED),
    "fiddle":         Instrument(0,   40, -0.15, SUSTAINED, 0.06),
    "flute":          Instrument(0,   73, -0.15, SUSTAINED, 0.02),
    "bamboo_flute":   Instrument(0,   77, -0.15, SUSTAINED, 0.03),
    "oboe":           Instrument(0,   68, -0.10, SUSTAINED, 0.04),
    "cor_anglais":    Instrument(0,   69,  0.10, SUSTAINED, 0.06),
    "clarinet":       Instrument(0,   71, -0.15, SUSTAINED, 0.01),
    "bassoon":        Instrument(0,   70,  0.20, SUSTAINED, 0.01),
    "horns":          Instrument(0,   60, -0.20, SUSTAINED, 0.03),
    "trumpet":        Instrument(0,   56,  0.10, SUSTAINED, 0.01),
    "muted_trumpet":  Instrument(0,   59,  0.20, SUSTAINED, 0.01),
    "trombones":      Instrument(0,   57,  0.30, SUSTAINED, 0.02),
    "choir":          Instrument(0,   52,  0.00, SUSTAINED, 0.09),
    "accordion":      Instrument(0,   21, -0.15, SUSTAINED, 0.01),
    "harp":           Instrument(0,   46, -0.40, RINGING),
    "piano":          Instrument(8,    0, -0.20, RINGING),
    "celesta":        Instrument(0,    8,  0.45, RINGING),
    "guitar":         Instrument(0,   24,  0.35, DAMPED),
    "balalaika":      Instrument(16,  25, -0.20, TREMOLO),
    "zither":         Instrument(0,  107,  0.30, RINGING),
    "monochord":      Instrument(0,   26,  0.10, DAMPED),
    "dulcimer":       Instrument(0,   15,  0.30, RINGING),
    "vibraphone":     Instrument(0,   11,  0.30, DAMPED),
    "marimba":        Instrument(0,   12, -0.35, RINGING),
    "bells":          Instrument(0,   14, -0.30, RINGING),
    "gong":           Instrument(0,   14,  0.00, RINGING),
    "timpani":        Instrument(0,   47, -0.10, RINGING),
    "drum":           Instrument(0,  116, -0.10, RINGING),
    "blocks":         Instrument(1,  115,  0.45, RINGING),
    "snare":          Instrument(DRUM_KITS, 48, 0.20, DAMPED),
}

# Where a sample of the font stands out from its neighbours: bank, program, its notes, and the decibels and semitones
# that bring it into line.
CORRECTIONS = [
    (50, 49, range(41, 45), -7,  0),
    (50, 45, range(41, 45), -6,  0),
    (50, 45, range(45, 47),  0, -0.36),
    (30, 45, range(59, 61), -8,  0),
    (40, 49, range(36, 38),  4,  0),
    (0,  11, range(79, 88),  4,  0),
    (0,  14, range(48, 66),  0,  0.19),
]


def correction(instrument, pitch):
    for bank, program, pitches, decibels, semitones in CORRECTIONS:
        if (bank, program) == (instrument.bank, instrument.program) and pitch in pitches:
            return decibels, semitones
    return 0, 0
