"""Synthesises an effect from its recipe in sound/effects.toml."""

import numpy as np
from scipy import signal

import audio
from score import pitch

QUALITY = ["-b", 96]
HIGHEST_PARTIAL_HZ = 12000
# Each wave as the frequency ratios and strengths of its partials.
WAVES = {
    "sine": [(1, 1)],
    "triangle": [(n, (-1) ** (n // 2) / n**2) for n in range(1, 16, 2)],
    "square": [(n, 1 / n) for n in range(1, 20, 2)],
    "saw": [(n, 0.6 / n) for n in range(1, 30)],
    "bell": [(1, 0.8), (2, 0.25), (3.01, 0.12), (4.2, 0.06)],
    "metal": [(1, 0.5), (1.59, 0.35), (2.76, 0.3), (4.07, 0.15), (5.4, 0.1)],
}


def make(recipe, path):
    random = np.random.default_rng(1)
    strokes = [stroke for layer in recipe["layers"] for stroke in _strokes(layer, random)]
    sound = np.zeros(max(start + len(samples) for start, samples in strokes))
    for start, samples in strokes:
        sound[start : start + len(samples)] += samples
    if "room" in recipe:
        sound = _reverberate(sound, recipe["room"], random)
    sound = audio.trim(audio.remove_rumble(sound[:, None]))
    audio.encode(sound * audio.amplitude(recipe["peak"]) / np.abs(sound).max(), path, QUALITY)


def _strokes(layer, random):
    """The first frame and the samples of each sounding of a layer."""
    if "notes" in layer:
        glides = [[440 * 2 ** ((pitch(name) - 69) / 12)] for name in layer["notes"].split()]
    else:
        glides = [layer["hz"]] * layer.get("times", 1)
    time = np.arange(audio.frames(layer["length"])) / audio.RATE
    for index, glide in enumerate(glides):
        hz = np.exp(np.interp(time, np.linspace(0, layer["length"], len(glide)), np.log(glide)))
        rate, depth = layer.get("vibrato", (0, 0))
        hz *= (1 + depth * np.sin(2 * np.pi * rate * time)) * (1 + layer.get("scatter", 0) * random.uniform(-1, 1))
        samples = _noise(hz, random) if layer["wave"] == "noise" else _tone(hz, WAVES[layer["wave"]])
        yield audio.frames(layer.get("at", 0) + index * layer.get("step", 0)), samples * _envelope(layer, time)


def _envelope(layer, time):
    rise = np.minimum(time / layer.get("attack", 0.002), 1)
    fall = np.minimum((layer["length"] - time) / layer.get("release", 0.01), 1)
    return layer.get("gain", 1) * rise * fall * np.exp(-time / layer.get("decay", np.inf))


def _tone(hz, partials):
    phase = 2 * np.pi * np.cumsum(hz) / audio.RATE
    return sum(strength * np.sin(ratio * phase) * (ratio * hz < HIGHEST_PARTIAL_HZ) for ratio, strength in partials)


def _noise(hz, random):
    """White noise through a state-variable band-pass filter that follows `hz`."""
    damping, low, band, output = 0.6, 0.0, 0.0, []
    for tuning, sample in zip(2 * np.sin(np.pi * hz / audio.RATE), random.uniform(-1, 1, len(hz))):
        low += tuning * band
        band += tuning * (sample - low - damping * band)
        output.append(band / np.sqrt(tuning))
    return np.array(output) / np.abs(output).max()


def _reverberate(sound, amount, random):
    time = np.arange(audio.frames(0.5)) / audio.RATE
    response = random.normal(size=len(time)) * np.exp(-time / 0.09)
    response *= amount / np.linalg.norm(response)
    response[0] = 1
    return signal.fftconvolve(sound, response)
