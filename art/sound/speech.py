"""The girl's voice: Festival's calm adult speaker, made younger and livelier.

Her resonances stay the model's own. Raised by even 3 to 5%, whether by playing the speech faster, by the vocoder's
warp or in the model's cepstra, they made her words much harder to make out; her pitch and melody make her young.
"""

import re
import tempfile
from pathlib import Path

import numpy as np

from art.sound import audio
from art.sound.synth import glide, hiss, swell

MODEL = Path("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice")
MODEL_PITCH = 175
# How much wider than the model's own the pitch swings.
LIVELINESS = 1.75
POLISH = "highpass 130 equalizer 3200 1q 3 compand 0.004,0.08 6:-70,-70,-32,-32,0,-15 0 -30 0.004"
HUM_HARMONICS_DB = (0, -15, -24, -21, -25, -34, -38, -36, -35, -38, -42)

# Syllables, each with its stress, for the words that Festival would get wrong.
PRONUNCIATIONS = {
    "glimmerlane": "((g l ih) 1) ((m er) 0) ((l ey n) 1)",
}
# This voice leaves out the rule by which "the ornaments" begins with "thee".
THE_BEFORE_VOWELS = "(set! postlex_rules_hooks (cons postlex_the_vs_thee postlex_rules_hooks))"


def _retuned_model(pitch):
    """The voice model with a higher, wider melody. Unlike shifting the finished speech, this adds no artefacts."""
    header, marker, data = MODEL.read_bytes().partition(b"[DATA]\n")
    data = bytearray(data)

    def table(name, counts, columns):
        first, last = map(int, re.search(name.encode() + rb"\[LF0\]:(\d+)-(\d+)", header).groups())
        return np.frombuffer(memoryview(data)[first:last + 1], "<f4")[counts:].reshape(-1, columns)

    # A row: the means of the log pitch and its two derivatives, their variances, and the chance of being voiced.
    states = table("STREAM_PDF", counts=5, columns=7)
    states[:, 0] -= np.log(MODEL_PITCH)
    states[:, :3] *= LIVELINESS
    states[:, 3:6] *= LIVELINESS ** 2
    states[:, 0] += np.log(pitch)
    # A row: the mean and the variance of a whole sentence's pitch variance.
    table("GV_PDF", counts=1, columns=2)[:] *= (LIVELINESS ** 2, LIVELINESS ** 4)
    return header + marker + data


def hum():
    """A contented "hmm", which Festival would spell out: a nasal tone that rises and sinks again."""
    seconds = 0.6
    melody = np.array([240, 252, 290, 318, 310, 272, 240, 222, 216])
    tone = sum(audio.gain(decibels) * glide(seconds, *(melody * harmonic))
               for harmonic, decibels in enumerate(HUM_HARMONICS_DB, 1))
    return audio.trimmed((tone + 0.02 * hiss(seconds, 1500, 1.5)) * np.sqrt(swell(seconds, 0.25)))


def festival(words, model=MODEL, pace=1, effects=f"rate {audio.RATE}"):
    """The words as the voice model speaks them, at `pace` times its own speed, after a chain of SoX effects."""
    with tempfile.TemporaryDirectory() as folder:
        speech = Path(folder, "speech.wav")
        audio.run("festival", "--batch", "(voice_cmu_us_slt_arctic_hts)", THE_BEFORE_VOWELS,
                  *(f"""(lex.add.entry '("{word}" nil ({sounds})))""" for word, sounds in PRONUNCIATIONS.items()),
                  f"""(set! hts_engine_params (append '(("-m" "{model}") ("-r" {pace})) hts_engine_params))""",
                  f"""(utt.save.wave (SynthText "{words}") "{speech}" 'riff)""")
        return audio.read(speech, effects)


def plain(words):
    """The words in the model's own voice, as a yardstick for hers."""
    return audio.trimmed(festival(words), floor_db=-38)


def speak(words, pace, pitch):
    """The words, spoken at `pace` times the model's own speed and about the frequency `pitch`."""
    with tempfile.TemporaryDirectory() as folder:
        model = Path(folder, "girl.htsvoice")
        model.write_bytes(_retuned_model(pitch))
        speech = festival(words, model, pace, f"gain -3 rate {audio.RATE} {POLISH}")
        return audio.trimmed(speech, floor_db=-38)
