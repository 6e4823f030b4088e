"""Sounds are arrays of samples between -1 and 1: here they are filtered, levelled and encoded."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
# Leaves room for the sounds that play at the same time.
CEILING_DB = -4


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def run(*command, feed=None):
    return subprocess.run(list(map(str, command)), input=feed, stdout=subprocess.PIPE, check=True).stdout


def _raw_format(sound):
    return ["-t", "f32", "-r", RATE, "-c", sound.size // len(sound)]


def read(file, effects=""):
    """A sound file as one channel, after a chain of SoX effects."""
    raw = run("sox", "-R", "-V1", file, "-t", "f32", "-r", RATE, "-c", 1, "-", *effects.split())
    return np.frombuffer(raw, np.float32).astype(float)


def processed(sound, effects):
    """The sound after a chain of SoX effects."""
    headroom = 8 * np.abs(sound).max()
    raw = run("sox", "-R", *_raw_format(sound), "-", *_raw_format(sound), "-", *effects.split(),
              feed=(sound / headroom).astype(np.float32).tobytes())
    return np.frombuffer(raw, np.float32).reshape(-1, *sound.shape[1:]).astype(float) * headroom


def loudness(sound):
    """The RMS of the stretches that sound, so that pauses and tails do not count."""
    window = samples(0.02)
    power = (sound[:len(sound) // window * window] ** 2).reshape(len(sound) // window, -1).mean(axis=1)
    return np.sqrt(power[power > power.max() * gain(-20) ** 2].mean())


def levelled(sound, decibels):
    """At the given loudness, or as near to it as the ceiling allows."""
    return sound * min(gain(decibels) / loudness(sound), gain(CEILING_DB) / np.abs(sound).max())


def ebu_loudness(sound):
    """Integrated loudness in LUFS and true peak in dBTP of a sound of one channel, by the EBU R128 meter."""
    report = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-f", "f32le", "-ar", str(RATE), "-ac", "1",
                             "-i", "-", "-af", "ebur128=peak=true", "-f", "null", "-"],
                            input=sound.astype("<f4").tobytes(), capture_output=True, check=True).stderr.decode()
    summary = report[report.rindex("Summary:"):]
    return (float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1)),
            float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1)))


def at_loudness(sound, lufs):
    """At the given integrated loudness, as listeners hear it, or as near to it as the ceiling allows."""
    return sound * min(gain(lufs - ebu_loudness(sound)[0]), gain(CEILING_DB) / np.abs(sound).max())


def trimmed(sound, floor_db=-46):
    """Without the silence at either end, and eased in and out so that neither end clicks."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * gain(floor_db))
    index = np.arange(heard[-1] - heard[0])
    ease = np.minimum(index / samples(0.002), index[::-1] / samples(0.02))
    return sound[heard[0]:heard[-1]] * np.minimum(ease, 1)


def wrapped(sound, seconds):
    """A loop: whatever rings on past the end is heard over the beginning."""
    loop = np.zeros((samples(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(loop)):
        lap = sound[start:start + len(loop)]
        loop[:len(lap)] += lap
    return loop


def mp3(sound):
    """LAME records its delay and padding in a header, so the game decodes exactly these samples.

    It can write that header only to a file, not to a pipe.
    """
    with tempfile.TemporaryDirectory() as folder:
        plain, packed = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        run("sox", "-D", *_raw_format(sound), "-", "-b", 16, plain, feed=sound.astype(np.float32).tobytes())
        run("lame", "--quiet", "-V", 3, plain, packed)
        return packed.read_bytes()
