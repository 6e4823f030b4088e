"""The ten blushes. The dress-up shows a blush upside down, so each is the same above and below the cheeks' line."""

from typing import Callable, NamedTuple

from art.girl.glitter import glitter, twinkle
from art.girl.shape import AXIS, CHEEKS
from art.kit.curves import polar, taper
from art.kit.motifs import HEART, shine
from art.kit.palette import GOLD, LEMON, WHITE, Tones, tones
from art.kit.patterns import rayed
from art.kit.svg import blurred, both_sides, circle, ellipse, glow, group, line, path, place


def _above_and_below(drawing):
    return drawing + place(drawing, scale=(1, -1))


def _flush(paint, rx=52, ry=38):
    return glow(0, 0, rx, ry, paint.mid, 0.72)


def _rosy(paint):
    return _flush(paint, 58, 44)


def _sun_kissed(paint):
    freckles = ((-20, 5), (-8, 13), (2, 4), (14, 12), (24, 4), (38, 8), (52, 3))
    return (_flush(paint, 58, 32) + glow(50, 0, 52, 16, paint.mid, 0.4)
            + _above_and_below(group(circle(x, y, 1.3 + x % 3 * 0.3, "#b8643c", opacity=0.75) for x, y in freckles)))


def _doll(paint):
    dots = rayed(circle(0, -19, 1.8, WHITE, opacity=0.9), 12)
    return blurred(circle(0, 0, 28, paint.mid, opacity=0.52), 4) + dots + glow(0, 0, 12, 12, paint.pale, 0.7)


def _shy(paint):
    strokes = (shine([(x, abs(x) / 4 - 14), (x, 14 - abs(x) / 4)], 4.4)
               for x in (-14, 0, 14))
    return _flush(paint, 56, 30) + group(strokes)


def _stardust(paint):
    dust = glitter((-30, 3, 60, 17), 17, (WHITE, GOLD.light)) + twinkle(13, 14, 6, GOLD.pale)
    return _flush(paint) + _above_and_below(dust) + twinkle(-8, 0, 14, GOLD.mid) + twinkle(-8, 0, 10)


def _daisies(paint):
    daisy = rayed(ellipse(0, -9, 3.8, 6.5, WHITE, paint.light, 0.7), 8) + circle(0, 0, 4.6, LEMON.mid, LEMON.dark, 1)
    return _flush(paint) + place(daisy, -10, 0) + _above_and_below(place(daisy, 17, 12, 0.5))


def _hearts(paint):
    heart = place(path(HEART, paint.mid, WHITE, 9), 0, -11, 0.18)
    return _flush(paint) + place(rayed(heart, 4, start=45), -4, 0) + rayed(circle(27, 0, 2.2, WHITE), 2)


def _kitten(paint):
    whiskers = (path(taper([(24, y / 3), (0, y * 0.55), (-30, y)], 3.6, 0.3), WHITE) for y in (-17, 0, 17))
    return _flush(paint) + group(whiskers) + _above_and_below(circle(33, 5, 1.8, paint.dark, opacity=0.7))


def _frost(paint):
    flake = rayed(line("M0 0V-17M-4.5-14L0-9.5L4.5-14", WHITE, 1.9), 6)
    flurry = place(flake, 19, 13, 0.42) + circle(-28, 13, 1.6, WHITE)
    return _flush(paint) + place(flake, -8, 0) + _above_and_below(flurry)


def _pearls(paint):
    beads = (circle(*polar(30, turn, (6, 0)), size, WHITE, GOLD.mid, 1)
             for turn, size in ((270, 5), (248, 3.8), (292, 3.8), (229, 2.8), (311, 2.8), (213, 2), (327, 2)))
    return _flush(paint) + glow(4, 0, 22, 14, GOLD.pale, 0.7) + group(beads) + twinkle(4, 0, 7)


class Blush(NamedTuple):
    paint: Tones
    look: Callable


BLUSHES = {k: Blush(tones(colour), look) for k, (colour, look) in enumerate((
    ("#ff5f9e", _rosy), ("#ff8552", _sun_kissed), ("#ff4f6a", _doll), ("#ff6f86", _shy), ("#ee6ad8", _stardust),
    ("#ff9a3d", _daisies), ("#f73380", _hearts), ("#ff7ac0", _kitten), ("#d08cff", _frost), ("#e05570", _pearls)), 1)}


def cheek(k):
    """Blush k for the cheek on the left of the picture, about (0, 0)."""
    paint, look = BLUSHES[k]
    return look(paint)


def blush(k):
    """Both cheeks, in bust space."""
    return both_sides(place(cheek(k), *CHEEKS[0]), AXIS)
