"""The ten eye shadows, in bust space. They are painted over the liner, so they leave it and the eye free."""

from typing import Callable, NamedTuple

from art.girl.eyes import CREASE, EYE_HOLE, LINER, LOWER_LID, on_sides
from art.girl.glitter import glitter, twinkle
from art.kit.curves import polar, smooth, taper
from art.kit.motifs import flower, pearl_dot
from art.kit.palette import GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SKY, WHITE, Tones, tones
from art.kit.svg import blurred, circle, ellipse, faded, glow, group, inside, line, linear, outside, path, place

DOME = "M347 436C350 392 328 364 295 363C266 363 244 382 242 412L300 426Z"
WING = "M347 436C348 394 326 367 297 366C270 365 258 388 226 381C233 398 241 414 252 426Z"
_LID_BOX = (240, 360, 108, 60)


def _outwards(*stops):
    return linear(*stops, start=(1, 0), end=(0, 0))


def _wash(outline, paint, softness=4):
    return blurred(path(outline, paint, opacity=0.88), softness)


def _underline(colour):
    return blurred(path(taper([(x, y + 3) for x, y in LOWER_LID], 9, 0.7), colour, opacity=0.75), 2)


def _sheen(colour):
    return glow(306, 380, 22, 12, colour, 0.85)


def _petal(paint):
    return _wash(DOME, _outwards(paint.light, paint.mid, paint.dark), 5) + _sheen(paint.pale)


def _winged(paint):
    return (_wash(WING, _outwards(paint.light, paint.mid, paint.dark, paint.line), 2) + _sheen(paint.pale)
            + _underline(paint.mid))


def _cut_crease(paint):
    arc = [(347, 412), (334, 383), (312, 367), (286, 364), (260, 373), (236, 391)]
    return (_wash(DOME, _outwards(paint.pale, paint.light, paint.mid, paint.dark), 2)
            + path(taper(arc, 7, 0.6), paint.dark) + path(taper([(x, y + 3) for x, y in arc], 3, 0.6), WHITE))


def _gold_dust(paint):
    return (_wash(DOME, _outwards(paint.light, paint.mid, paint.dark, paint.line)) + _underline(paint.mid)
            + inside(DOME, glitter(_LID_BOX, 260, (WHITE, paint.pale, paint.dark))) + twinkle(238, 378, 7, paint.pale))


def _two_tone(paint):
    halves = _outwards((0, paint.light), (0.45, paint.mid), (0.6, PINK.mid), (1, PINK.dark))
    return _wash(WING, halves, 3) + _underline(paint.mid) + glow(348, 438, 9, 11, WHITE)


def _sunset(paint):
    return (glow(278, 382, 56, 34, ROSE.mid, 0.8) + _underline(ROSE.mid)
            + _wash(DOME, _outwards(LEMON.light, LEMON.mid, paint.dark, ROSE.dark)))


def _midnight(paint):
    stars = ((240, 380, 7), (264, 373, 5), (288, 371, 4), (314, 376, 4.5), (238, 432, 5))
    return (_wash(WING, _outwards(paint.light, paint.mid, paint.dark, paint.line), 4) + _underline(paint.light)
            + inside(WING, glitter(_LID_BOX, 40)) + group(twinkle(*spot, GOLD.pale) for spot in stars))


def _rainbow(_paint):
    bands = ((ROSE.mid, 16), (PEACH.mid, 11), (LEMON.mid, 6), (MINT.mid, 1), (SKY.mid, -4), (LILAC.mid, -9))
    arc = [*CREASE, (243, 412)]
    return faded(blurred(group(path(taper([(x + (x - 297) * lift / 130, y - lift) for x, y in arc], 8), colour)
                               for colour, lift in bands), 1.2), 0.9)


def _mermaid(paint):
    scales = "".join(f"M{226 + 10 * i + 5 * (j % 2)} {364 + 6 * j}a5 5 0 0 0 10 0" for i in range(12) for j in range(9))
    beads = (place(pearl_dot(SKY, size), x, y) for x, y, size in ((236, 424, 3.6), (243, 436, 3), (253, 446, 2.4)))
    return (_wash(WING, _outwards(paint.light, paint.mid, paint.dark, LILAC.dark), 2.5) + _underline(paint.mid)
            + inside(WING, line(scales, paint.pale, 1.1, opacity=0.7)) + group(beads))


def _meadow(paint):
    leaves = (place(ellipse(0, -12, 3.4, 7, paint.dark), 243, 379, turn=turn) for turn in (70, 195))
    dots = (circle(*polar(64, turn, (297, 431)), 1.8, WHITE) for turn in range(-28, 40, 11))
    return (_wash(DOME, _outwards(LEMON.light, paint.light, paint.mid, paint.dark), 3.5) + group(leaves, dots)
            + blurred(line(smooth(CREASE), paint.dark, 3, opacity=0.4), 2) + place(flower(PINK, 11), 243, 379))


class EyeShadow(NamedTuple):
    paint: Tones
    look: Callable


EYE_SHADOWS = dict(enumerate((
    EyeShadow(PINK, _petal), EyeShadow(LILAC, _winged), EyeShadow(SKY, _cut_crease), EyeShadow(GOLD, _gold_dust),
    EyeShadow(MINT, _two_tone), EyeShadow(PEACH, _sunset), EyeShadow(tones("#6f6ae0"), _midnight),
    EyeShadow(ROSE, _rainbow), EyeShadow(tones("#22c0d4"), _mermaid), EyeShadow(LEAF, _meadow)), start=1))


def eye_shadow(k):
    paint, look = EYE_SHADOWS[k]
    return on_sides(outside([EYE_HOLE, LINER], look(paint)))
