"""The game's tune: four sections of eight bars (verse, verse, bridge, verse), written in ABC and looped."""

import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from art.kit.catalogue import asset
from art.sound import audio

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TEMPO = 116
SECONDS = 32 * 4 * 60 / TEMPO
LOUDNESS_DB = -29

TACET = "z8|" * 8
THEME = "eg2e c2de|a3g e2c2|fa2f c2de|g3f d2z2|eg2e c2de|a2c'2 bae2|"
OPEN_VERSE = THEME + "f2af d2ef|g4 z2cd|"
CLOSED_VERSE = THEME + "f2af d2B2|c4 z4|"
LAST_VERSE = THEME + "f2af d2B2|c2gec2 cd|"
BRIDGE = "a3g f2a2|b3a g2d2|g3a b2g2|c'2ba e4|f3e d2f2|g3f e2g2|a2ga c'2a2|g6 z2|"
COUNTER_LINE = "G4 E2G2|c3B A2E2|F4 A4|B2z2 zGAB|c4 G4|c2A2 E2A2|A2F2 G2F2|E2GA G2z2|"
BRIDGE_COUNTER_LINE = "c4 A4|d4 B4|B4 G2B2|A4 c2B2|A4 F4|B4 G4|F4 A2c2|B2A2 G2F2|"
ECHOES = "z8|z8|z8|z4 zgab|c'2z6|z8|z8|zd'bg z4|"

# Two chords to a bar.
THEME_CHORDS = "C C Am Am F F G G C C Am Am "
OPEN_CHORDS = THEME_CHORDS + "Dm Dm G G"
CLOSED_CHORDS = THEME_CHORDS + "Dm G C C"
BRIDGE_CHORDS = "F F G G Em Em Am Am Dm Dm Em Em F F G G"


class Chord(NamedTuple):
    root: str
    fifth: str
    voicing: str


CHORDS = {
    "C": Chord("C,", "G,,", "CEG"),
    "Dm": Chord("D,", "A,,", "DFA"),
    "Em": Chord("E,", "B,,", "EGB"),
    "F": Chord("F,,", "C,", "CFA"),
    "G": Chord("G,,", "D,", "DGB"),
    "Am": Chord("A,,", "E,", "CEA"),
}

KICK, RIM, TAMBOURINE, SHAKER, TRIANGLE = "C,,", "^C,,", "^F,", "^A", "a"


def accompany(figure, *sections):
    """`figure(chord, repeated)` writes half a bar; `repeated` tells that the bar began with the same chord."""
    chords = [CHORDS[name] for section in sections for name in section.split()]
    return "".join(f"{figure(first, False)} {figure(second, second == first)}|"
                   for first, second in zip(chords[::2], chords[1::2]))


def bass(chord, repeated):
    return f"{chord.fifth}2z{chord.fifth}" if repeated else f"{chord.root}3z"


def strum(chord, repeated):
    return f"z[{chord.voicing}]" * 2 if repeated else f"z2[{chord.voicing}]z"


def ripple(chord, repeated):
    low, middle, high = chord.voicing
    return f"{middle.lower()}{low.lower()}{high}{middle}" if repeated else f"{low}{middle}{high}{low.lower()}"


def held(chord, _):
    return f"[{chord.voicing}]4"


def beat(accent):
    bar = f"{KICK}2{accent}2{KICK}2{accent}2|"
    return bar * 7 + f"{KICK}2{accent}2{KICK}{accent}{accent}{accent}|"


class Part(NamedTuple):
    """`program` is a General MIDI instrument, or None for the drum kit; `pan` runs from -1 (left) to 1."""

    program: int | None
    decibels: float
    pan: float
    notes: str


def parts():
    harmony = (OPEN_CHORDS, CLOSED_CHORDS, BRIDGE_CHORDS, CLOSED_CHORDS)
    return {
        "marimba": Part(12, 0, -0.1, OPEN_VERSE + CLOSED_VERSE + TACET + LAST_VERSE),
        "celesta": Part(8, -7, 0.3, ECHOES + CLOSED_VERSE + TACET + LAST_VERSE),
        "flute": Part(73, -1, 0.1, TACET * 2 + BRIDGE + TACET),
        "clarinet": Part(71, -11, -0.4, TACET + COUNTER_LINE + BRIDGE_COUNTER_LINE + COUNTER_LINE),
        "guitar": Part(24, -8, 0.4, accompany(strum, *harmony[:2]) + TACET + accompany(strum, CLOSED_CHORDS)),
        "harp": Part(46, -7, 0.4, TACET * 2 + accompany(ripple, BRIDGE_CHORDS) + TACET),
        "strings": Part(49, -15, -0.3, TACET * 2 + accompany(held, *harmony[2:])),
        "bass": Part(32, -5, 0, accompany(bass, *harmony)),
        "drums": Part(None, -10, 0, beat(RIM) * 2 + beat(TAMBOURINE) + beat(RIM)),
        "shaker": Part(None, -21, -0.5, (f"!mp!{SHAKER}!f!{SHAKER}" * 4 + "|") * 32),
        "triangle": Part(None, -24, 0.5, (f"{TRIANGLE}8|" + "z8|" * 3) * 8),
    }


def perform(part):
    """One instrument alone, in stereo at its place in the mix."""
    instrument = "channel 10" if part.program is None else f"program {part.program}"
    with tempfile.TemporaryDirectory() as folder:
        score, midi, take = (Path(folder, name) for name in ("part.abc", "part.mid", "part.wav"))
        score.write_text(f"X:1\nT:Glimmerlane\nM:4/4\nL:1/8\nQ:1/4={TEMPO}\nK:C\n%%MIDI {instrument}\n"
                         f"%%MIDI chordattack 8\n{part.notes}z8|\n")
        audio.run("abc2midi", score, "-o", midi)
        audio.run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-r", audio.RATE, "-O", "float", "-F", take, SOUND_FONT, midi)
        sound = audio.read(take, f"pad 0 4 trim 0 {SECONDS + 4}")
    sides = np.sqrt([1 - part.pan, 1 + part.pan])
    return np.outer(sound * audio.gain(part.decibels) / audio.loudness(sound), sides)


@asset("level  screen.mp3")
def tune():
    band = audio.processed(sum(map(perform, parts().values())), "highpass 45 reverb 42 50 70 100 12 -4")
    return audio.mp3(audio.levelled(audio.wrapped(band, SECONDS), LOUDNESS_DB))
