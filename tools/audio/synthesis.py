"""The raw materials of a sound: noises, tones, envelopes, filters and echoes. A sound is an array of samples."""
import numpy as np
from scipy import signal

from mastering import RATE, faded

SPEED_OF_SOUND = 340


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def duration(sound):
    return len(sound) / RATE


def unit(sound):
    """Scaled to a mean power of 1, so that layers can be mixed by ear-like weights."""
    return sound / np.sqrt(np.mean(sound**2))


def curve(seconds, *points):
    """Straight lines through (time, value) points."""
    return np.interp(clock(seconds), *zip(*points))


def decay(seconds, life, attack=0.0005):
    t = clock(seconds)
    return faded((1 - np.exp(-t / attack)) * np.exp(-t / life), 1 / RATE, seconds / 5)


def band_response(frequencies, low, high, order=2):
    frequencies = np.maximum(frequencies, 1e-3)
    return ((1 + (low / frequencies) ** (2 * order)) * (1 + (frequencies / high) ** (2 * order))) ** -0.5


def shaped(sound, low, high, order=2):
    """Keeps a band, treating the sound as a ring: what is steady then loops without a seam."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound) * band_response(frequencies, low, high, order), len(sound))


def filtered(sound, low, high):
    """Keeps a band without smearing an attack backwards in time."""
    return signal.sosfilt(signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos"), sound)


def swept(sound, low, high):
    """Keeps a band whose edges, numbers or curves, move with time."""
    frequencies, times, spectra = signal.stft(sound, RATE, nperseg=1024, noverlap=768)
    edges = [np.interp(times * RATE, np.arange(len(sound)), np.broadcast_to(edge, len(sound))) for edge in (low, high)]
    spectra *= band_response(frequencies[:, None], *edges)
    return signal.istft(spectra, RATE, nperseg=1024, noverlap=768)[1][: len(sound)]


def noise(dice, seconds, low, high, order=2):
    return unit(shaped(dice.standard_normal(samples(seconds)), low, high, order))


def pink_noise(dice, seconds):
    spectrum = np.fft.rfft(dice.standard_normal(samples(seconds)))
    frequencies = np.fft.rfftfreq(samples(seconds), 1 / RATE)
    return unit(np.fft.irfft(spectrum / np.sqrt(frequencies + 30), samples(seconds)))


def flutter(dice, seconds, rate, depth):
    """A gain that wanders about 1, as flames and turbulent air make a sound do."""
    return np.exp(depth * (noise(dice, seconds, rate / 6, rate) - depth))


def crackle(dice, seconds, per_second, low, high):
    """Scattered snaps of very unequal size: sparks, falling debris, a rocket's exhaust."""
    count = samples(seconds)
    snaps = (dice.random(count) < per_second / RATE) * dice.laplace(size=count)
    grain = dice.standard_normal(samples(0.006)) * decay(0.006, 0.001, 0.0001)
    return unit(filtered(signal.fftconvolve(snaps, grain)[:count], low, high))


def turns(pitch):
    """The phase, in whole turns, of a tone whose pitch follows a curve."""
    return np.cumsum(pitch) / RATE


def tone(pitch):
    return np.sin(2 * np.pi * turns(pitch))


def thump(seconds, pitch, life):
    """The push of air behind a blow: a low tone that drops as it dies."""
    return tone(pitch * (1 + 1.2 * np.exp(-clock(seconds) / (life / 3)))) * decay(seconds, life, 0.001)


def ring(seconds, *modes):
    """A struck body, from its (pitch, strength, life) modes."""
    t = clock(seconds)
    return sum(strength * np.sin(2 * np.pi * pitch * t) * decay(seconds, life, 0.0002)
               for pitch, strength, life in modes)


def clang(dice, seconds, low, high, life):
    """Struck steel, whose modes are in no harmony."""
    pitches = np.exp(dice.uniform(np.log(low), np.log(high), 14))
    return ring(seconds, *[(pitch, dice.uniform(0.1, 0.4), life * dice.uniform(0.4, 1.2)) for pitch in pitches])


def overdriven(sound, drive):
    """As a microphone takes something far too loud for it. It lends bass the overtones that small speakers need."""
    return np.tanh(drive * sound / np.abs(sound).max())


def mix(seconds, events, loop=False):
    """Adds up (start, sound) events. In a loop, what runs over the end comes round to the beginning."""
    track = np.zeros(samples(seconds))
    for start, sound in events:
        places = samples(start) + np.arange(len(sound))
        kept = loop | (places < len(track))
        np.add.at(track, places[kept] % len(track), sound[kept])
    return track


def outdoors(dice, sound, wetness, life, loop=False):
    """Adds what hills and trees throw back: a few dull slaps within a rolling wash."""
    seconds = life * 6
    wash = noise(dice, seconds, 50, 900) * decay(seconds, life, 0.04) * flutter(dice, seconds, 9, 0.6)
    wash += 0.5 * noise(dice, seconds, 600, 3500) * decay(seconds, life / 2.5, 0.02)
    echo = mix(duration(sound), [(0.02, signal.fftconvolve(sound, wash))], loop)
    return sound + wetness * unit(echo) * np.sqrt(np.mean(sound**2))


def flying_past(sound, seconds, nearest_at, speed, distance):
    """What a listener hears of a passing source: the swell, the fall in pitch, and the sweep of the ground's echo."""
    t = clock(duration(sound))
    ranges = np.hypot(distance, speed * (t - t[-1] / 2))
    arrivals = t - t[-1] / 2 + nearest_at + (ranges - distance) / SPEED_OF_SOUND
    nearness = np.interp(clock(seconds), arrivals, distance / ranges)
    direct = np.interp(clock(seconds), arrivals, sound)
    reflected = np.interp(clock(seconds) - 0.005 * nearness, arrivals, sound)
    return faded(swept(direct + 0.45 * reflected, 30, 900 + 8000 * nearness**2) * nearness**1.2, 0.1, 0.1)
