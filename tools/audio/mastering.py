"""Measuring, levelling and encoding, for the sounds and the music alike."""
import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

RATE = 44100
AUDIO = Path(__file__).resolve().parents[2] / "assets/audio"

# The two stages of the K-weighting of ITU-R BS.1770 at this rate: a shelf for the head, and a cut of the deepest bass.
K_WEIGHTING = [[1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595], [1, -2, 1, 1, -1.989170, 0.989199]]
LOUDNESS_BLOCK = int(0.4 * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def block_powers(sound):
    padded = np.pad(sound.reshape(len(sound), -1), [(0, LOUDNESS_BLOCK), (0, 0)])
    energy = np.cumsum((signal.sosfilt(K_WEIGHTING, padded, axis=0) ** 2).sum(axis=1))
    return (energy[LOUDNESS_BLOCK:] - energy[:-LOUDNESS_BLOCK])[:: LOUDNESS_BLOCK // 8] / LOUDNESS_BLOCK


def lufs(power):
    return 10 * np.log10(power) - 0.691


def loudest_moment(sound):
    return lufs(block_powers(sound).max())


def overall_loudness(sound):
    powers = block_powers(sound)
    return lufs(powers[powers > powers.mean() / 10].mean())


def limited(sound, ceiling):
    """Turns the sound down smoothly around each peak above the ceiling. Its ends count as joined, for the loops."""
    reach = int(0.008 * RATE)
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    allowed = ndimage.minimum_filter1d(1 / np.maximum(peaks / gain(ceiling), 1), 2 * reach + 1, mode="wrap")
    for _ in range(2):
        allowed = ndimage.uniform_filter1d(allowed, reach, mode="wrap")
    return (sound.T * allowed).T


def faded(sound, fade_in, fade_out):
    times = np.arange(len(sound)) / RATE
    ramp = np.minimum(times / fade_in, (times[-1] - times) / fade_out).clip(0, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def write_ogg(name, sound, quality):
    path = AUDIO / f"{name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    raw = ["--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}"]
    samples = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--serial=1", f"--quality={quality}", *raw, "-o", path, "-"],
                   input=samples, check=True)
