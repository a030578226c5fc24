"""Pitches, chords and their voicing. A pitch is a MIDI note number."""
import itertools
import re
from dataclasses import dataclass

LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}

# Semitones above the root: what stands for the third, the fifth, and any added tone.
QUALITIES = {
    "": (4, 7), "m": (3, 7), "5": (7, 7), "sus2": (2, 7), "sus4": (5, 7), "add9": (4, 7, 2), "m6": (3, 7, 9),
    "7": (4, 7, 10), "m7": (3, 7, 10), "maj7": (4, 7, 11), "7sus4": (5, 7, 10), "m7b5": (3, 6, 10),
}
VOICING_RANGE = 15


def pitch_class(name):
    return (LETTERS[name[0].lower()] + ACCIDENTALS[name[1:]]) % 12


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple
    bass: int

    @staticmethod
    def parse(symbol):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)(?:/(.+))?", symbol).groups()
        return Chord(pitch_class(root), QUALITIES[quality], pitch_class(bass or root))

    def degree(self, number, lowest):
        bass = lowest + (self.bass - lowest) % 12
        root = bass - (self.bass - self.root) % 12
        octaves, step = divmod(number - 1, 7)
        return bass if number == 1 else root + 12 * octaves + {0: 0, 2: self.intervals[0], 4: self.intervals[1]}[step]

    def voicing(self, lowest, previous):
        """Three voices that move as little as they can. A chord of four tones leaves its root to the bass."""
        tones = {(self.root + interval) % 12 for interval in (0, *self.intervals)[-3:]}
        pitches = [note for note in range(lowest, lowest + VOICING_RANGE + 1) if note % 12 in tones]
        choices = [notes for notes in itertools.combinations(pitches, 3) if {note % 12 for note in notes} == tones]
        previous = previous or (lowest, lowest + 4, lowest + 8)

        def awkwardness(notes):
            crowding = sum(max(0, 3 - (upper - lower)) for lower, upper in itertools.pairwise(notes))
            return sum(abs(new - old) for new, old in zip(notes, previous)) + 4 * crowding

        return min(choices or [tuple(pitches)], key=awkwardness)
