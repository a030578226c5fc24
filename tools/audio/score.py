"""Reads a score (see scores/README.md) into lines of notes that are timed in seconds."""
import itertools
import re
from dataclasses import dataclass, replace

import numpy as np

from harmony import Chord, pitch

# How much longer the last beat of a section is than its first, and over how many beats the slowing is spread.
BREATH = (0.12, 2)
RITARDANDO = (0.45, 12)


@dataclass
class Note:
    start: float
    end: float
    pitch: int
    marks: str = ""


@dataclass
class Line:
    """What one instrument plays in one section. The notes count from the section's start."""
    instrument: str
    dynamics: list
    start: float
    notes: list


def bars(text):
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]


def read_tune(text, metre):
    """As (symbol, beats, marks)."""
    tune, beats = [], 1
    for bar in bars(text):
        for token in bar:
            symbol, length, marks = re.fullmatch(r"([^:~/*]+)(?::([\d.]+))?([~/*]*)", token).groups()
            beats = float(length or beats)
            tune.append((symbol, beats, marks))
        if sum(beats for _, beats, _ in tune[-len(bar):]) != metre:
            raise ValueError(f"The bar '{' '.join(bar)}' does not have {metre} beats")
    return tune


def read_chords(text, metre):
    """As (chord, beats)."""
    return [(Chord.parse(symbol), metre / len(bar)) for bar in bars(text) for symbol in bar]


def tied(notes):
    """A voice that keeps its pitch when the chord changes is not sounded again."""
    kept = []
    for note in notes:
        held = next((other for other in kept if (other.pitch, other.end) == (note.pitch, note.start)), None)
        if held:
            held.end = note.end
        else:
            kept.append(note)
    return kept


class Section:
    def __init__(self, chords, tempo, slowing):
        self.chords = chords
        self.changes = np.cumsum([beats for _, beats in chords])
        self.beats = round(self.changes[-1])
        stretch, span = RITARDANDO if slowing else BREATH
        lengths = 60 / tempo * np.interp(range(self.beats), [self.beats - 1 - span, self.beats - 1], [1, 1 + stretch])
        self.beat_times = np.concatenate([[0], np.cumsum(lengths)])

    def seconds(self, beat):
        return float(np.interp(beat, range(self.beats + 1), self.beat_times))

    def chord_at(self, beat):
        return self.chords[np.searchsorted(self.changes, beat, side="right")][0]

    def sustained(self, symbol, lowest):
        return tied(self.play([(symbol, beats, "") for _, beats in self.chords], lowest))

    def play(self, tune, lowest):
        notes, beat, voicing = [], 0, None
        for symbol, beats, marks in itertools.cycle(tune):
            if beat >= self.beats:
                return notes
            if symbol == "X":
                pitches = voicing = self.chord_at(beat).voicing(lowest, voicing)
            elif symbol.isdigit():
                pitches = [self.chord_at(beat).degree(int(symbol), lowest)]
            else:
                pitches = [] if symbol == "-" else [pitch(symbol)]
            notes += [Note(self.seconds(beat), self.seconds(beat + beats), each, marks) for each in pitches]
            beat += beats


def read_part(words, section, tunes):
    """The notes for what follows an instrument and its dynamics."""
    lowest, shift = None, 0
    if "from" in words:
        words, lowest = words[:-2], pitch(words[-1])
    elif words[-1][0] in "+-":
        words, shift = words[:-1], int(words[-1])
    if words[0] in ("bass", "held"):
        return section.sustained("1" if words[0] == "bass" else "X", lowest)
    notes = section.play([step for name in words for step in tunes[name]], lowest)
    return [replace(note, pitch=note.pitch + shift) for note in notes]


def statements(text):
    """Each unindented line with the indented ones that follow it, as (keyword, rest)."""
    text = re.sub(r"^#.*$", "", text, flags=re.MULTILINE)
    return [statement.split(maxsplit=1) for statement in re.split(r"\n(?=\S)", text.strip())]


def read_score(text):
    settings, named = {}, {"tune": {}, "chords": {}}
    lines, start = [], 0
    for keyword, rest in statements(text):
        if keyword in named:
            name, body = rest.split("=")
            named[keyword][name.strip()] = (read_tune if keyword == "tune" else read_chords)(body, settings["metre"])
        elif keyword == "section":
            heading, *parts = bars(rest)
            chords = [chord for name in heading if name != "slowing" for chord in named["chords"][name]]
            section = Section(chords, settings["tempo"], "slowing" in heading)
            lines += [Line(instrument, re.split("[<>]", dynamics), start, read_part(words, section, named["tune"]))
                      for instrument, dynamics, *words in parts]
            start += section.seconds(section.beats)
        else:
            settings[keyword] = int(rest)
    return lines
