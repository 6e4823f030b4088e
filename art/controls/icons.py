"""The symbols on the round buttons, each drawn for a button of radius 50 in the tones of its face."""

from art.kit.curves import polar, polygon
from art.kit.motifs import HEART
from art.kit.palette import ROSE, WHITE
from art.kit.svg import circle, disc, ellipse, group, line, mirrored, path, place
from art.kit.widgets import embossed

ARROW = "M-20-10H-1V-19Q-1-26 5-21L25-3Q28 0 25 3L5 21Q-1 26-1 19V10H-20Q-24 10-24 6V-6Q-24-10-20-10Z"


def _piped(d, tones, width):
    """A stroke in the same raised enamel as embossed()."""
    return (place(line(d, tones.line, width + 3, opacity=0.55), 0, 2.4) + line(d, tones.line, width + 3)
            + line(d, WHITE, width))


def house(tones):
    walls = "M-3-25Q0-28 3-25L11-18V-22H18V-11L26-3Q28 1 23 1H19V18Q19 22 15 22H-15Q-19 22-19 18V1H-23Q-28 1-26-3Z"
    return embossed(walls, tones) + place(path(HEART, tones.dark), 0, 4, 0.2)


def forward(tones):
    return embossed(ARROW, tones)


def back(tones):
    return mirrored(forward(tones))


def plus(tones):
    return _piped("M-17 0H17M0-17V17", tones, 11)


def play(tones):
    return embossed("M-15-20Q-15-29-7-24L24-5Q30 0 24 5L-7 24Q-15 29-15 20Z", tones, 2.4)


def tick(tones):
    return _piped("M-19 1L-6 15L19-15", tones, 11)


def cross(tones):
    return _piped("M-14-14L14 14M14-14L-14 14", tones, 10)


def undo(tones):
    ring = "M-3-20A22 22 0 1 1-22 5A5 5 0 0 1-12 4A12 12 0 1 0-3-10"
    head = "V-5Q-3-1-7-4L-20-13Q-22-15-20-17L-7-26Q-3-29-3-25Z"
    return embossed(ring + head, tones)


def camera(tones):
    body = "M-20-14H-12L-8-21H8L12-14H20Q26-14 26-8V13Q26 19 20 19H-20Q-26 19-26 13V-8Q-26-14-20-14Z"
    return (embossed(body, tones) + circle(0, 2, 12, tones.dark) + circle(0, 2, 7.5, tones.mid, WHITE, 2.2)
            + circle(-2.5, -0.5, 2, WHITE) + circle(19, -7, 2.6, tones.dark))


def globe(tones):
    grid = "M0-24V24M-24 0H24M-19-14Q0-8 19-14M-19 14Q0 8 19 14"
    return (embossed(disc(0, 0, 24), tones) + ellipse(0, 0, 12.5, 24, "none", tones.dark, 2.4)
            + line(grid, tones.dark, 2.4))


def share(tones):
    ends = ((-15, 0), (11, -15), (11, 15))
    return (_piped("M11-15L-15 0L11 15", tones, 4.5)
            + group(embossed(disc(x, y, 8.5), tones) for x, y in ends))


def note(tones):
    heads = disc(-14, 15, 8.5) + disc(11, 10, 8.5)
    return embossed(polygon([(-11, -18), (19.5, -25), (19.5, 10), (14, 10), (14, -14), (-5.5, -9), (-5.5, 15),
                             (-11, 15)]) + heads, tones)


def speaker(tones):
    cone = "M-22-8H-14L-3-19Q1-22 1-17V17Q1 22-3 19L-14 8H-22Q-25 8-25 5V-5Q-25-8-22-8Z"
    return embossed(cone, tones) + _piped("M9-8Q15 0 9 8M17-16Q29 0 17 16", tones, 4)


def struck_out(icon):
    """The same symbol for a switch that is off."""
    (x, y), (far_x, far_y) = polar(30, 45), polar(30, 225)
    bar = f"M{x} {y}L{far_x} {far_y}"
    return lambda tones: icon(tones) + line(bar, WHITE, 10) + line(bar, ROSE.dark, 6)
