"""Her smile in bust space: natural lips (0), the nine lipsticks, and a wide happy laugh."""

from typing import Callable, NamedTuple

from art.girl.glitter import glitter, twinkle
from art.girl.shape import AXIS
from art.kit.curves import taper
from art.kit.motifs import HEART
from art.kit.palette import GOLD, LILAC, PINK, SKIN, WHITE, Tones
from art.kit.svg import blurred, both_sides, ellipse, glow, group, inside, line, linear, path, place, rect

UPPER_LIP = ("M330 545C345 548 356 542 367 540C373 539 377 541 380 543C383 541 387 539 393 540C404 542 415 548 430 545"
             "C416 553 400 552 391 553.5C385 554.5 383 555.5 380 555.5C377 555.5 375 554.5 369 553.5"
             "C360 552 344 553 330 545Z")
LOWER_LIP = "M330 545C344 558 360 564 380 564C400 564 416 558 430 545C421 566 407 584 380 584C353 584 339 566 330 545Z"
PARTING = "M330 545Q380 553 430 545C417 560 400 566 380 566C360 566 343 560 330 545Z"
_LIPS_BOX = (330, 538, 100, 48)

NATURAL = Tones("#ffe3e0", "#fdaeae", "#f58c96", "#e66f80", "#b5485c")


def _satin(paint):
    return glow(380, 574, 30, 8, paint.light) + glow(373, 572, 13, 3.6, WHITE, 0.8)


def _velvet(paint):
    creases = (path(taper([(x, 566), (x + (x - AXIS) / 9, 579)], 1.2), paint.dark, opacity=0.5)
               for x in range(356, 408, 6))
    return _satin(paint) + group(creases) + line(UPPER_LIP + LOWER_LIP, paint.line, 2.4, opacity=0.55)


def _gloss(paint):
    streaks = (([(352, 566), (366, 572), (386, 572.5)], 5.5), ([(356, 547), (366, 543.5), (375, 545)], 2.8),
               ([(386, 545), (393, 543.5), (401, 546)], 2.2), ([(362, 579), (380, 582), (400, 578)], 1.6))
    return (glow(380, 576, 36, 9, paint.light) + group(path(taper(*streak), WHITE, opacity=0.9) for streak in streaks)
            + ellipse(395, 570.5, 3.6, 2.2, WHITE))


def _ombre(paint):
    return glow(380, 560, 42, 21, "#e01848") + glow(380, 560, 28, 14, "#c80c3c") + glow(372, 575, 14, 3.4, paint.pale)


def _glitter(paint):
    return _satin(paint) + glitter(_LIPS_BOX, 170, (WHITE, paint.pale, paint.light))


def _two_tone(_paint):
    return path(LOWER_LIP, linear((0.3, PINK.dark), (1, PINK.mid))) + _gloss(PINK)


def _gilded(_paint):
    return (glow(380, 574, 32, 14, GOLD.light) + glow(380, 546, 22, 8, GOLD.mid)
            + glitter(_LIPS_BOX, 70, (GOLD.pale, GOLD.light)) + twinkle(368, 573, 8))


def _hearts(paint):
    spots = ((380, 574, 0.13), (362, 570.5, 0.09), (398, 570.5, 0.09), (348, 563, 0.06), (412, 563, 0.06),
             (367, 546.5, 0.07), (393, 546.5, 0.07))
    return glow(380, 574, 34, 9, paint.light, 0.6) + group(place(path(HEART, paint.pale), *spot) for spot in spots)


def _sorbet(paint):
    melting = linear(PINK.dark, paint.mid, paint.light, paint.mid, PINK.dark, end=(1, 0))
    return rect(*_LIPS_BOX, melting, opacity=0.85) + _gloss(paint)


def _rainbow(paint):
    hues = linear("#ff4f94", "#ff5f8a", "#ffab52", "#ffe063", "#62dcb4", "#5fb0ff", "#a56bf5", "#a56bf5", end=(1, 0))
    return rect(*_LIPS_BOX, hues, opacity=0.9) + _gloss(paint._replace(light="#fff3c4")) + twinkle(405, 567, 5)


class Lipstick(NamedTuple):
    paint: Tones
    finish: Callable


LIPSTICKS = (
    Lipstick(NATURAL, _satin),
    Lipstick(Tones("#ffdcdc", "#ff6b72", "#e81e38", "#bd0f2e", "#820a26"), _velvet),
    Lipstick(Tones("#fff0f7", "#ffa6d2", "#ff5cac", "#ea338e", "#ad1c66"), _gloss),
    Lipstick(Tones("#fff0e6", "#ffc4a8", "#ff9f86", "#fa8270", "#c2483e"), _ombre),
    Lipstick(Tones("#ffd9f1", "#e567b4", "#b5217c", "#8c1464", "#5c0d46"), _glitter),
    Lipstick(LILAC, _two_tone),
    Lipstick(Tones("#fff3dc", "#f7b982", "#dd8058", "#bf5c44", "#8a3a2c"), _gilded),
    Lipstick(Tones("#fff0f4", "#ff7fa0", "#f5306c", "#d11656", "#960e40"), _hearts),
    Lipstick(Tones("#fff3d9", "#ffb070", "#ff7433", "#ec5020", "#ad3416"), _sorbet),
    Lipstick(Tones("#fbeeff", "#e9aefc", "#cf6cf0", "#ac48d6", "#7a2ca0"), _rainbow),
)


def _dimples(x, y):
    fold = taper([(x - 4, y + 2), (x - 1.5, y - 2), (x + 3, y - 4)], 1.8)
    return both_sides(glow(x - 2, y - 1, 10, 9, SKIN.dark, 0.55) + path(fold, SKIN.line, opacity=0.55), AXIS)


def _teeth():
    enamel = linear("#b06a78", "#f3e6ea", WHITE, WHITE, WHITE, "#f3e6ea", "#b06a78", end=(1, 0))
    shade = blurred(place(path(UPPER_LIP, "#9c5068", opacity=0.45), 0, 1.6), 1)
    row = path("M335 540H425V548Q406 563.5 380 563.5Q354 563.5 335 548Z", enamel)
    return path(PARTING, "#a03c54") + inside(PARTING, row, shade)


def lips(k=0):
    """Lips and teeth alone. Every lipstick covers the natural lips."""
    paint, finish = LIPSTICKS[k]
    edge = 1.8 if k else 0.8
    upper = path(UPPER_LIP, linear(paint.mid, paint.dark), paint.dark, edge)
    lower = path(LOWER_LIP, linear((0.3, paint.dark), (0.7, paint.mid)), linear(paint.dark, paint.mid), edge)
    corners = both_sides(path(taper([(328, 543), (336, 548.5), (352, 552)], 2.4, 0.25), paint.line), AXIS)
    return _teeth() + upper + lower + inside(UPPER_LIP + LOWER_LIP, finish(paint)) + corners


def mouth():
    """The natural lips with the modelling of the skin about them."""
    return glow(380, 589, 28, 9, SKIN.dark, 0.5) + glow(380, 532, 7, 10, SKIN.dark, 0.25) + _dimples(329, 544) + lips()


def open_smile():
    """A laugh that covers the natural lips."""
    rim = ("M326 540C343 544 356 539 367 537.5C373 537 377 538.5 380 540C383 538.5 387 537 393 537.5"
           "C404 539 417 544 434 540C428 570 410 594 380 594C350 594 332 570 326 540Z")
    gap = "M329 543C348 550 364 548 380 550C396 548 412 550 431 543C421 565 405 580 380 580C355 580 339 565 329 543Z"
    within = inside(gap, ellipse(380, 583, 27, 13, linear("#ff9aa6", "#e8566f")),
                    path("M332 538H428Q426 562 380 563Q334 562 332 538Z", linear("#d9bcc9", WHITE, WHITE)))
    return (glow(380, 598, 28, 8, SKIN.dark, 0.5) + _dimples(326, 540)
            + path(rim, linear(NATURAL.dark, NATURAL.mid, NATURAL.mid), NATURAL.mid, 1)
            + path(gap, linear("#6e1a38", "#a3304e")) + within + line(gap, NATURAL.line, 1.2)
            + glow(374, 586, 15, 3.4, WHITE, 0.8))
