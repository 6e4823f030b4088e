"""The raw material of the effects: chimes, pops and shaped noise."""

import numpy as np

from art.sound.audio import RATE, processed, samples

# A small bell's partials: each a multiple of the pitch, with its strength.
BELL = ((1, 1), (2, 0.22), (2.76, 0.12), (5.4, 0.03))
WOOD = ((1, 1), (4, 0.2))
HIGHEST_PARTIAL = 11000


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def swell(seconds, peak=0.5):
    """An envelope that rises smoothly until the fraction `peak` of its length, and falls again."""
    return np.sin(np.interp(clock(seconds), (0, peak * seconds, seconds), (0, np.pi / 2, np.pi))) ** 2


def struck(seconds, attack=0.002):
    """An envelope that rises at once and dies away."""
    time = clock(seconds)
    return np.minimum(time / attack, 1) * np.exp(-4.5 * time / seconds) * (1 - (time / seconds) ** 4)


def mix(*entries):
    """Each entry is (start in seconds, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, sound in entries))
    for start, sound in entries:
        total[samples(start):][:len(sound)] += sound
    return total


def pitch(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def glide(seconds, *frequencies):
    return np.sin(2 * np.pi * np.cumsum(curve(seconds, *frequencies)) / RATE)


def pop(seconds, *frequencies):
    """A bubble when its pitch rises, a soft knock when it falls."""
    return glide(seconds, *frequencies) * struck(seconds)


def chime(note, seconds, partials=BELL):
    """The higher a partial, the sooner it dies."""
    return mix(*((0, strength * pop(seconds / multiple ** 0.6, pitch(note) * multiple))
                 for multiple, strength in partials if pitch(note) * multiple < HIGHEST_PARTIAL))


def arpeggio(notes, step, ring, partials=BELL):
    """Higher notes are played more softly, as the ear is keener there."""
    return mix(*((i * step, chime(note, ring, partials) * 0.97 ** (note - 84)) for i, note in enumerate(notes)))


def hiss(seconds, centre, octaves=1):
    """Noise in a band about `centre`. Its end joins its beginning, so it can be looped."""
    count = samples(seconds)
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre) / octaves
    white = np.random.default_rng(round(centre)).normal(size=count)
    noise = np.fft.irfft(np.fft.rfft(white) * np.exp(-2 * distance ** 2), count)
    return noise / noise.std() / 3


def whoosh(seconds, start, end, peak=0.35, octaves=0.8):
    """A rush of air whose band slides from one frequency to another."""
    centres = np.geomspace(start, end, 8)
    bands = (hiss(seconds, centre, octaves) * curve(seconds, *share)
             for centre, share in zip(centres, np.eye(len(centres))))
    return sum(bands) * np.sqrt(swell(seconds, peak))


def tick(seconds, centre):
    return hiss(seconds, centre) * struck(seconds, 0.001)


def bubbles(seconds, count, lowest, highest):
    """Drops and bubbles, scattered over the time."""
    draws = np.random.default_rng(count).random((count, 3))
    frequencies = lowest * (highest / lowest) ** draws[:, 0]
    return mix(*((when * seconds, pop(0.02 + 30 / frequency, frequency, frequency * 1.6) * (0.2 + 0.8 * strength ** 3))
                 for frequency, (_, when, strength) in zip(frequencies, draws)))


def ringing(sound, tail=0.25):
    """In a small bright room, which is silent again `tail` seconds after the sound."""
    wet = processed(sound, f"pad 0 {tail} reverb 45 40 60 0 8 -3")
    return wet * np.minimum(np.arange(len(wet))[::-1] / samples(tail), 1)
