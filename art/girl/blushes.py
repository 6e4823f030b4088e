"""The ten blushes. The dress-up shows a blush upside down, so each is the same above and below the cheeks' line."""

from typing import Callable, NamedTuple

from art.girl.glitter import glitter, twinkle
from art.girl.shape import AXIS, CHEEKS
from art.kit.curves import polar, polygon, taper
from art.kit.motifs import HEART
from art.kit.palette import GOLD, LEMON, WHITE, Tones, tones
from art.kit.patterns import rayed
from art.kit.svg import both_sides, circle, ellipse, glow, group, line, linear, path, place


def _above_and_below(drawing):
    return drawing + place(drawing, scale=(1, -1))


def _flush(paint, rx=52, ry=38):
    return glow(0, 0, rx, ry, paint.mid, 0.72)


def _rosy(paint):
    return _flush(paint, 58, 44)


def _sun_kissed(paint):
    freckles = ((-6, 7), (9, 2), (20, 9), (31, 3), (44, 6))
    specks = group(circle(x, y, 1 + x % 3 * 0.2, "#c4744a", opacity=0.55) for x, y in freckles)
    return glow(0, 0, 58, 36, paint.mid, 0.58) + glow(50, 0, 52, 16, paint.mid, 0.26) + _above_and_below(specks)


def _ribbon(paint):
    loop = (path("M0 0C6-8 17-16 22-11C25-6 25 6 22 11C17 16 6 8 0 0Z", linear(WHITE, paint.pale, WHITE), paint.mid, 1)
            + path(taper([(3, 0), (14, 0)], 3.4, 0.3), paint.light) + _above_and_below(circle(18, 6, 1.5, paint.mid)))
    return _flush(paint) + place(both_sides(loop) + circle(0, 0, 4.6, paint.mid, WHITE, 1.4), -4, 0)


def _blossom(paint):
    petal = path("M0 0C-9-6-9-15-3-18L0-15L3-18C9-15 9-6 0 0Z", linear(WHITE, paint.pale), paint.mid, 0.8)
    bloom = rayed(petal + circle(0, -5, 1.2, paint.dark), 5, start=90) + circle(0, 0, 2.6, LEMON.mid)
    drifting = place(petal, 12, 9, 0.55, 115) + place(petal, 27, 4, 0.4, 105)
    return _flush(paint, 56, 36) + place(bloom, -10, 0) + _above_and_below(drifting)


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


def _starry(paint):
    def star(x, y, radius):
        points = [polar(radius * (0.5 if i % 2 else 1), 270 + 36 * i, (x, y)) for i in range(10)]
        return path(polygon(points), GOLD.light, WHITE, 1.4)

    return _flush(paint) + star(-12, 0, 14) + _above_and_below(star(11, 11, 6.5)) + star(27, 0, 4.5)


class Blush(NamedTuple):
    paint: Tones
    look: Callable


BLUSHES = {k: Blush(tones(colour), look) for k, (colour, look) in enumerate((
    ("#ff5f9e", _rosy), ("#ff8552", _sun_kissed), ("#ff5566", _ribbon), ("#ff7fae", _blossom),
    ("#ee6ad8", _stardust), ("#ff9a3d", _daisies), ("#f73380", _hearts), ("#ff7ac0", _kitten), ("#d08cff", _frost),
    ("#ff6a7c", _starry)), 1)}


def cheek(k):
    """Blush k for the cheek on the left of the picture, about (0, 0)."""
    paint, look = BLUSHES[k]
    return look(paint)


def blush(k):
    """Both cheeks, in bust space."""
    return both_sides(place(cheek(k), *CHEEKS[0]), AXIS)
