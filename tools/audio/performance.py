"""Turns a line of a score into a MIDI file, with the small freedoms that a player takes."""
import struct

import numpy as np

from orchestra import DAMPED, DRUM_KITS, RINGING, SUSTAINED, TREMOLO, correction
from score import Note

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
BANK, VOLUME, EXPRESSION = 0, 7, 11
DRUM_CHANNEL = 9
BEND_RANGE = 2  # semitones, the synthesiser's default

# Every performance begins this many seconds before its first beat and lasts this long after its last note.
COUNT_IN = 0.3
RING_OUT = 4
STROKES_PER_SECOND = 12
GESTURE_STEP = 0.015
# Seconds by which a note outlasts its written length.
OVERHANG = {SUSTAINED: 0.04, RINGING: 1.2, DAMPED: -0.02, TREMOLO: 0.03}


def strokes(note, manner):
    """A roll as its single strokes, each with its share of the force."""
    length = note.end - note.start
    if "*" not in note.marks and (manner != TREMOLO or length < 0.3):
        return [(note, 1)]
    times = np.linspace(note.start, note.end, round(length * STROKES_PER_SECOND) + 1)
    return [(Note(times[i], times[i + 1], note.pitch), 0.92 if i == 0 else 0.76 - 0.08 * (i % 2))
            for i in range(len(times) - 1)]


def bend(marks, age):
    """In semitones."""
    slide = -1.8 * max(0, 1 - age / 0.2) ** 2 if "/" in marks else 0
    vibrato = 0.3 * np.clip((age - 0.3) / 0.5, 0, 1) * np.sin(2 * np.pi * 4.8 * age) if "~" in marks else 0
    return slide + vibrato


def swell(age, length):
    depth = min(length / 2, 1)
    return 120 - depth * np.interp(age / length, [0, 0.4, 0.7, 1], [14, 0, 4, 22])


def gestures(note, instrument):
    """The bends and swells within a note, as (age, status, data...)."""
    length = note.end - note.start
    decibels, semitones = correction(instrument, note.pitch)
    yield 0, CONTROL, VOLUME, round(100 * 10 ** (decibels / 40))
    for age in np.arange(0, length, GESTURE_STEP):
        wheel = round(8192 * (1 + (bend(note.marks, age) + semitones) / BEND_RANGE))
        yield age, BEND, wheel & 0x7F, wheel >> 7
        if instrument.manner == SUSTAINED:
            yield age, CONTROL, EXPRESSION, round(swell(age, length))


def messages(notes, instrument, velocity, dice):
    """As (seconds, status, data...). Each note has a channel to itself, so that its gestures touch no other."""
    is_kit = instrument.bank == DRUM_KITS
    free_from = {channel: 0 for channel in range(16) if (channel == DRUM_CHANNEL) == is_kit}
    for channel in free_from:
        yield 0, CONTROL | channel, BANK, instrument.bank % DRUM_KITS
        yield 0, PROGRAM | channel, instrument.program
    middle = np.mean([note.pitch for note in notes])
    for note, force in (stroke for written in notes for stroke in strokes(written, instrument.manner)):
        channel = min(free_from, key=free_from.get)
        start = COUNT_IN + note.start - instrument.lead + dice.uniform(-0.008, 0.008)
        free_from[channel] = COUNT_IN + note.end - instrument.lead / 2 + OVERHANG[instrument.manner]
        # A phrase grows as it climbs, and its quick notes are lighter.
        shading = 0.5 * (note.pitch - middle) - 6 * (note.end - note.start < 0.3) + dice.uniform(-3, 3)
        for age, status, *data in gestures(note, instrument):
            yield start + age, status | channel, *data
        yield start, NOTE_ON | channel, note.pitch, round(force * (velocity + shading))
        yield free_from[channel], NOTE_OFF | channel, note.pitch, 0


def variable_length(number):
    septets = [number & 0x7F]
    while number := number >> 7:
        septets.insert(0, number & 0x7F | 0x80)
    return bytes(septets)


def midi_file(notes, instrument, velocity, dice):
    """At the default tempo, 500 ticks a beat make a tick a millisecond."""
    track, now = bytearray(), 0
    for seconds, *message in sorted(messages(notes, instrument, velocity, dice), key=lambda message: message[0]):
        tick = round(seconds * 1000)
        track += variable_length(tick - now) + bytes(message)
        now = tick
    track += variable_length(RING_OUT * 1000) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track
