#!/usr/bin/python3
"""Plays the scores into assets/audio/music/: those named as arguments, or all.

Needs python3-scipy, vorbis-tools, fluidsynth and musescore-general-soundfont-lossless.
"""
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from scipy import signal

from mastering import RATE, faded, gain, limited, overall_loudness, write_ogg
from orchestra import ORCHESTRA
from performance import midi_file
from score import read_score
from synthesis import decay, noise, samples

SCORES = Path(__file__).resolve().parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/MuseScore_General_Full.sf2"

# A dynamic sets how hard the notes are played, and the loudness in LUFS to which the line is then brought: the
# balance is the score's, however loud the font's instruments happen to be.
DYNAMICS = {"ppp": (45, -44), "pp": (50, -38.5), "p": (58, -34), "mp": (68, -30), "mf": (78, -26.5), "f": (90, -24)}
# Under the battle sounds, and quiet enough to think over.
LOUDNESS = -24
CEILING = -6
QUALITY = 3

# A concert hall: for each band, its edges and the seconds in which its echo falls by 60 dB.
HALL = [(90, 500, 2.6), (500, 2000, 2.2), (2000, 5000, 1.5), (5000, 9000, 0.7)]
HALL_SECONDS = 3
WETNESS = 0.55


def synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "line.mid"), Path(folder, "line.raw")
        source.write_bytes(midi)
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                        "-T", "raw", "-O", "float", "-F", output, SOUND_FONT, source], check=True)
        return np.fromfile(output, np.float32).reshape(-1, 2).astype(float)


def seated(sound, pan):
    """Narrows the font's own stereo picture and moves it to the player's seat."""
    angle = (pan + 1) * np.pi / 4
    return (sound + sound.mean(axis=1, keepdims=True)) * [np.cos(angle), np.sin(angle)]


def play_line(line, dice):
    instrument = ORCHESTRA[line.instrument]
    velocities, levels = zip(*(DYNAMICS[mark] for mark in line.dynamics))
    sound = seated(synthesise(midi_file(line.notes, instrument, np.mean(velocities), dice)), instrument.pan)
    hairpin = np.interp(np.arange(len(sound)), [0, samples(line.notes[-1].end)], [levels[0], levels[-1]])
    return faded(sound, 0.01, 1) * gain(hairpin - overall_loudness(sound))[:, None]


def hall_echo(dice):
    echo = sum(np.sqrt(high - low) * noise(dice, HALL_SECONDS, low, high)
               * decay(HALL_SECONDS, time / np.log(1000), attack=0.015) for low, high, time in HALL)
    # Scaled by its strength in the middle of the orchestra's range.
    frequencies = np.fft.rfftfreq(len(echo), 1 / RATE)
    middle = np.abs(np.fft.rfft(echo))[(frequencies > 200) & (frequencies < 2000)]
    return np.pad(echo, (samples(0.022), 0)) / np.sqrt(np.mean(middle**2))


def in_the_hall(sound, dice):
    echoes = [signal.oaconvolve(sound.mean(axis=1), hall_echo(dice))[: len(sound)] for _ in "LR"]
    return sound + WETNESS * np.stack(echoes, axis=1)


def without_silent_end(sound):
    audible = np.flatnonzero(np.abs(sound).max(axis=1) > gain(-62))
    return sound[: audible[-1] + samples(1)]


def make_track(score):
    dice = np.random.default_rng(1)
    parts = [(samples(line.start), play_line(line, dice)) for line in read_score(score.read_text())]
    track = np.zeros((max(start + len(sound) for start, sound in parts), 2))
    for start, sound in parts:
        track[start : start + len(sound)] += sound
    track = signal.sosfilt(signal.butter(2, 35, "highpass", fs=RATE, output="sos"), in_the_hall(track, dice), axis=0)
    track = without_silent_end(track * gain(LOUDNESS - overall_loudness(track)))
    write_ogg(f"music/{score.stem}", faded(limited(track, CEILING), 0.05, 1.5), QUALITY)


def main():
    scores = [SCORES / f"{name}.score" for name in sys.argv[1:]] or sorted(SCORES.glob("*.score"))
    with ProcessPoolExecutor(4) as pool:
        list(pool.map(make_track, scores))


if __name__ == "__main__":
    main()
