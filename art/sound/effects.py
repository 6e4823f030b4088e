"""The sound effects. Those with a pitch keep to the pentatonic scale on C, and so agree with the music."""

import numpy as np

from art.kit.catalogue import asset
from art.sound import audio
from art.sound.synth import (WOOD, arpeggio, bubbles, chime, clock, glide, hiss, mix, pop, ringing, struck, swell, tick,
                             whoosh)

C5, D5, E5, G5, A5, C6, D6, E6, G6, A6, C7, D7, E7, G7 = 72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96, 98, 100, 103

# Loudness in decibels; the voices are at -18.
CLEAR, SOFT, FAINT = -20, -23, -27


def sparkle(notes, step, ring=0.55):
    length = len(notes) * step + ring / 2
    return ringing(mix((0, arpeggio(notes, step, ring)), (0, 0.07 * hiss(length, 7500, 0.4) * swell(length, 0.3))))


def fanfare():
    """A run up the scale, a bright "ta-da", and glitter falling after it."""
    chord = mix(*((0.012 * i, 0.6 * chime(note, 1.7)) for i, note in enumerate((C5, G5, C6, E6, C7))))
    return ringing(mix((0, arpeggio((C5, D5, E5, G5, A5, C6, D6, E6), 0.045, 0.4, WOOD) * 0.7),
                       (0.42, arpeggio((G5, D6, G6), 0.008, 0.3) * 0.6), (0.6, chord), (0.6, 0.6 * tick(0.25, 1800)),
                       (0.8, 0.5 * arpeggio((G7, D7, E7, C7, D7, A6, C7, G6, A6, E6), 0.085, 0.6))), 0.5)


def shutter():
    """The blades open, spring shut, and a little motor winds on."""
    def blade(centre):
        return mix((0, tick(0.03, centre)), (0.012, 0.6 * tick(0.05, centre / 2)), (0, 0.4 * pop(0.04, 420, 220)))

    motor = hiss(0.24, 1700, 0.7) * (1 + np.sin(2 * np.pi * 85 * clock(0.24))) * swell(0.24, 0.3)
    return mix((0, blade(3600)), (0.1, blade(2600)), (0.19, 0.09 * motor), (0.41, 0.3 * tick(0.06, 3000)))


def cream():
    """A wet smear, with tiny bubbles bursting in it."""
    return mix((0, whoosh(0.55, 600, 1500, 0.2, 1.4)), (0.48, 0.85 * whoosh(0.55, 1400, 650, 0.3, 1.4)),
               (0, 0.7 * bubbles(0.9, 44, 500, 2600)))


def towel():
    """Six strokes, to and fro."""
    nap = 1 + 0.9 * hiss(0.31, 90)
    strokes = (whoosh(0.31, start, end, octaves=1.8) * nap for start, end in ((700, 1400), (1100, 600)) * 3)
    return mix(*((0.3 * i, stroke) for i, stroke in enumerate(strokes)))


def peel():
    """A patch crackles off the skin and comes free."""
    crackle = whoosh(0.24, 1100, 3400, 0.6) * (1 + 0.7 * glide(0.24, 55, 150))
    return mix((0, 0.6 * crackle), (0.21, pop(0.1, 500, 1100)), (0.25, 0.35 * chime(G6, 0.3)))


def shower():
    return hiss(3, 2600, 1.3) + 0.5 * hiss(3, 700) + 0.9 * audio.wrapped(bubbles(3, 420, 900, 4500), 3)


def spray():
    return (hiss(2, 5200, 0.7) + 0.3 * hiss(2, 2100, 0.6)) * (1 + 0.15 * hiss(2, 9))


def powder():
    """Soft pats of a sponge, under a faint twinkle."""
    thud = 0.25 * pop(0.1, 230, 150)
    puffs = (hiss(0.3, 900 + 130 * (i % 3), 1.3) * struck(0.3, 0.025) for i in range(8))
    pats = ((0.3 * i, mix((0, puff), (0, thud))) for i, puff in enumerate(puffs))
    return audio.wrapped(mix(*pats, (0.15, 0.08 * arpeggio((C7, G6, E7, A6), 0.6, 0.9))), 2.4)


ONE_SHOTS = {
    "Tap Button": (SOFT, lambda: pop(0.11, 420, 1050)),
    "Other button": (CLEAR, lambda: mix((0, pop(0.09, 380, 800)), (0.055, 0.7 * chime(C6, 0.2, WOOD)))),
    "main panel tap": (SOFT, lambda: arpeggio((C5, G5), 0.06, 0.22, WOOD)),
    "sub panel tap": (SOFT, lambda: mix((0, pop(0.07, 600, 1250)), (0.03, 0.5 * chime(E6, 0.18, WOOD)))),
    "arrow tap": (SOFT, lambda: mix((0, chime(A5, 0.13, WOOD)), (0, 0.25 * whoosh(0.16, 1200, 2800)))),
    "right tick mark": (CLEAR, lambda: ringing(mix((0, chime(G5, 0.25)), (0.11, arpeggio((C6, E6), 0.01, 0.7))))),
    "Panel Entry": (FAINT, lambda: mix((0, whoosh(0.4, 450, 2400)), (0.3, 0.5 * chime(G5, 0.16, WOOD)))),
    "Panel Exit": (FAINT, lambda: mix((0, whoosh(0.42, 2400, 420, 0.2)), (0, 0.4 * chime(D5, 0.16, WOOD)))),
    "Tool Entry & Exit 1": (FAINT, lambda: whoosh(0.15, 800, 3000)),
    "Tool Entry & Exit 2": (FAINT, lambda: whoosh(0.46, 550, 2800) + 0.14 * glide(0.46, 392, 523, 1047) * swell(0.46)),
    "pop up Window open": (SOFT, lambda: ringing(mix((0, pop(0.2, 260, 900)),
                                                     (0.07, 0.6 * arpeggio((G5, C6, E6), 0.055, 0.3))))),
    "pop up Window close": (SOFT, lambda: ringing(mix((0, 0.6 * arpeggio((E6, C6, G5), 0.05, 0.2)),
                                                      (0.13, pop(0.16, 620, 220))))),
    "Sparkle 1": (SOFT, lambda: sparkle((C6, E6, G6, C7, E7), 0.06)),
    "Sparkle 2": (SOFT, lambda: sparkle((E7, C7, A6, G6, E6, G6, C7), 0.055)),
    "Sparkle 3": (SOFT, lambda: sparkle((G6, D7, A6, E7, C7, G7), 0.075)),
    "Sparkle 4": (SOFT, lambda: sparkle((G5, C6, D6, E6, G6, A6, C7, D7), 0.04)),
    "particle 1": (SOFT, lambda: mix((0, 1.2 * pop(0.1, 330, 900)),
                                     (0.02, sparkle((E6, C7, G6, E7, A6, D7, G7, C7), 0.042)))),
    "particle": (CLEAR, fanfare),
    "Camera Click": (SOFT, shutter),
    "Cucumber put": (SOFT, lambda: mix((0, pop(0.14, 520, 190)), (0, 0.5 * tick(0.08, 1400)),
                                       (0.03, 0.3 * bubbles(0.1, 4, 800, 1600)))),
    "Cucumber pick out": (SOFT, lambda: mix((0, 0.35 * whoosh(0.1, 700, 1800)), (0.06, pop(0.16, 300, 1150)))),
    "dark circle tape apply": (SOFT, lambda: mix((0, pop(0.1, 380, 210)), (0, 0.5 * tick(0.05, 1900)),
                                                 (0.05, 0.4 * whoosh(0.28, 2300, 1100)))),
    "dark circle Remove": (SOFT, peel),
    "pimple remove": (CLEAR, lambda: mix((0, pop(0.07, 480, 1600)), (0, 0.3 * tick(0.015, 2200)),
                                         (0.07, 0.3 * chime(C7, 0.28)))),
    "tweezer": (SOFT, lambda: mix((0, tick(0.02, 4200)), (0, 0.3 * chime(G7, 0.07)),
                                  (0.09, 0.8 * pop(0.12, 850, 1700)))),
    "Mask Spread": (FAINT, cream),
    "towel RUB": (FAINT, towel),
}

LOOPS = {"Shower": (-27, shower), "spray": (-31, spray), "Powder sponge": (-28, powder)}


@asset("{}.mp3", ONE_SHOTS)
def one_shot(name):
    decibels, make = ONE_SHOTS[name]
    return audio.mp3(audio.levelled(audio.trimmed(make()), decibels))


@asset("{}.mp3", LOOPS)
def loop(name):
    decibels, make = LOOPS[name]
    return audio.mp3(audio.levelled(make(), decibels))
