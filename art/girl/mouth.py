"""Her smile in bust space: natural lips (0), the nine lipsticks, and a wide happy laugh."""

from art.girl.shape import AXIS
from art.kit.curves import taper
from art.kit.palette import SKIN, WHITE, Tones
from art.kit.svg import blurred, both_sides, ellipse, glow, inside, line, linear, path

UPPER_LIP = ("M329 545C344 548 356 543 367 541C373 540 377 542 380 544C383 542 387 540 393 541C404 543 416 548 431 545"
             "C416 553 400 552 391 553.5C385 554.5 383 555.5 380 555.5C377 555.5 375 554.5 369 553.5C360 552 344 553 329 545Z")
LOWER_LIP = ("M329 545C343 560 360 566 380 566C400 566 417 560 431 545C422 568 405 585 380 585C355 585 338 568 329 545Z")
PARTING = "M329 545Q380 553 431 545C418 562 400 568 380 568C360 568 342 562 329 545Z"

NATURAL = Tones("#ffe3e0", "#fba5a6", "#f28590", "#df6578", "#b5485c")


def _dimples(x, y):
    return both_sides(glow(x - 2, y - 1, 10, 9, SKIN.dark, 0.6)
                      + path(taper([(x - 5, y + 3), (x - 2, y - 2), (x + 4, y - 5)], 2.2), SKIN.line, opacity=0.8), AXIS)


def _teeth():
    enamel = linear("#b06a78", "#f3e6ea", WHITE, WHITE, WHITE, "#f3e6ea", "#b06a78", end=(1, 0))
    return path(PARTING, "#8c2c48") + inside(PARTING, path("M334 540H426V548Q406 565 380 565Q354 565 334 548Z", enamel),
                                             blurred(path(UPPER_LIP, "#9c5068", transform="translate(0 2)", opacity=0.5), 1))


def lips(k=0):
    paint = NATURAL
    upper = path(UPPER_LIP, linear(paint.mid, paint.dark), paint.dark, 0.8)
    lower = path(LOWER_LIP, linear((0.3, paint.dark), (0.7, paint.mid), (1, paint.mid)), paint.mid, 0.8)
    shine = inside(LOWER_LIP, glow(380, 575, 30, 8, paint.light), glow(373, 573, 13, 3.6, WHITE, 0.85))
    corners = both_sides(path(taper([(327, 543), (335, 548.5), (352, 552)], 2.6, 0.25), paint.line), AXIS)
    return _teeth() + upper + lower + shine + corners


def mouth():
    """The natural lips with the modelling of the skin about them."""
    return (glow(380, 591, 28, 9, SKIN.dark, 0.55) + glow(380, 533, 7, 10, SKIN.dark, 0.3) + _dimples(328, 544) + lips())


def open_smile():
    """A laugh that covers the natural lips."""
    rim = ("M324 540C342 544 356 539 367 537.5C373 537 377 538.5 380 540C383 538.5 387 537 393 537.5C404 539 418 544 436 540"
           "C430 574 410 598 380 598C350 598 330 574 324 540Z")
    gap = "M328 543C348 549 364 547 380 549C396 547 412 549 432 543C424 568 406 585 380 585C354 585 336 568 328 543Z"
    within = inside(gap, ellipse(380, 588, 29, 15, linear("#ff9aa6", "#e8566f")),
                    path("M332 538H428L424 554Q404 563 380 563Q356 563 336 554Z", linear("#e2cbd6", WHITE, WHITE)))
    return (glow(380, 602, 28, 8, SKIN.dark, 0.5) + _dimples(324, 540)
            + path(rim, linear(NATURAL.dark, NATURAL.mid, NATURAL.mid), NATURAL.mid, 1)
            + path(gap, linear("#5e1430", "#9a2a48")) + within + line(gap, NATURAL.line, 1.4)
            + glow(374, 591, 15, 3.4, WHITE, 0.8))
