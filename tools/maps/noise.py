"""Repeating noise that is fixed to the ground, so that every tile and level sees the same."""
from functools import lru_cache

import numpy as np
from scipy import fft

TEXELS = 1024


@lru_cache
def _white_texture(seed):
    return np.random.default_rng(seed).standard_normal((TEXELS, TEXELS), np.float32)


@lru_cache
def _cloudy_texture():
    frequencies = fft.fftfreq(TEXELS, 1 / TEXELS) ** 2
    squared = frequencies[:, None] + frequencies
    texture = fft.ifft2(fft.fft2(_white_texture(0)) * (squared + 60) ** -0.62 * np.exp(-squared / 300 ** 2)).real
    return (texture / texture.std()).astype(np.float32)


def white(window, seed):
    return window.repeat(_white_texture(seed), TEXELS / window.scale)


def cloudy(window, period):
    return window.repeat(_cloudy_texture(), period)
