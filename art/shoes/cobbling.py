"""What shoes are made of: leather, binding, stitches, soles and linings. All is in shoe space, on the left foot."""

from typing import NamedTuple

from art.kit.curves import shifted, smooth, taper
from art.kit.jewels import glint
from art.kit.motifs import heart
from art.kit.palette import CREAM, GOLD, SHADOW, WHITE, mix
from art.kit.svg import blurred, group, inside, line, linear, path, place


class Shoe(NamedTuple):
    """One shoe in its three layers."""

    back: str  # behind the foot, and never tinted
    upper: str  # in front of the foot, and tinted by the hue slider
    shine: str  # on show in the boutique only


# The top edge of the far wall of a low shoe. It follows the instep, so a belt meets it on an empty shoe too.
FAR_RIM = [(200, 698), (222, 650), (250, 603), (292, 562), (342, 540), (380, 540), (397, 556)]


def joined(*edges):
    """A closed outline of smooth edges with a corner between each two."""
    return "M" + "L".join(smooth(edge)[1:] for edge in edges) + "Z"


def leather(outline, tones, *details):
    """A rounded, polished piece, lit from the upper left. The details lie on it, under its shading."""
    body = linear(mix(tones.light, tones.mid, 0.5), tones.mid, mix(tones.mid, tones.dark, 0.55), end=(0.9, 0.7))
    shade = blurred(place(line(outline, tones.dark, 26, opacity=0.7), -5, -9), 8)
    bounce = blurred(place(line(outline, tones.light, 6, opacity=0.75), 1, -1), 2.5)
    return path(outline, body) + inside(outline, *details, shade, bounce) + line(outline, tones.line, 3.5)


def gloss(points, width, opacity=0.9):
    """A sharp streak of reflected light in a soft halo."""
    return (blurred(path(taper(points, width * 2.6), WHITE, opacity=opacity * 0.45), width * 0.55)
            + path(taper(points, width, 0.4), WHITE, opacity=opacity))


def stitches(points, colour=WHITE):
    return line(smooth(points), colour, 2.2, stroke_dasharray="7 7", opacity=0.85)


def binding(points, tones=CREAM, width=8):
    """The piping round an opening. White keeps its colour under the slider, and so matches the far wall's."""
    d = smooth(points)
    return (line(d, tones.line, width + 3.5) + line(d, tones.mid, width)
            + place(line(d, tones.pale, width * 0.45), -1, -1.4))


def sole(top, bottom, tones, *details):
    """The side of a sole or heel between two edges, the second running back the other way."""
    outline = joined(top, bottom)
    paint = linear(tones.mid, (0.22, tones.pale), (0.45, tones.light), (0.75, tones.mid), (1, tones.dark), end=(1, 0))
    return path(outline, paint) + inside(outline, *details) + line(outline, tones.line, 3)


def flat_sole(welt, depth, tones):
    """A sole of even depth under the lower edge of an upper, rounded off at the toe."""
    bottom = shifted(welt[:-1], 0, depth) + shifted(welt[-1:], 0, depth * 0.4) + shifted(welt[-1:], 6, -12)
    return sole(shifted(welt, 0, -8)[:-1] + bottom[-1:], bottom[::-1], tones)


def lining(rim, near_edge, tones, *details):
    """The inside of a shoe, seen between its far rim and the near edge of its opening."""
    outline = joined(rim, shifted(near_edge, 0, 5)[::-1])
    depth = blurred(line(smooth(near_edge), tones.line, 26, opacity=0.5), 9)
    return (path(outline, linear(tones.pale, tones.light, tones.mid, tones.dark, end=(0.7, 1)), tones.dark)
            + inside(outline, *details, depth, stitches(shifted(rim, 7, 12))) + binding(rim))


def hallmark():
    """The boutique's golden heart, under the heel."""
    return place(heart(GOLD, 14), 330, 626, (1, 0.8), 24)


def insole(tones):
    """The cushioned bed of a low shoe."""
    edge = [(190, 800), (228, 730), (264, 668), (304, 618), (346, 596), (384, 604), (400, 650)]
    bed = joined(edge, [(400, 700), (260, 830)])
    return (blurred(line(smooth(edge), tones.line, 14, opacity=0.45), 6)
            + path(bed, linear(WHITE, tones.pale, tones.light), GOLD.mid, 3)
            + stitches(shifted(edge, 7, 9), tones.mid) + hallmark())


def footprint(*trails):
    """The shadow that a shoe casts, along trails of points where it nears the ground."""
    return blurred(group(line(smooth(trail), SHADOW, 26, opacity=0.42) for trail in trails), 7)


def glints(*spots):
    """Flashes of light, each (x, y, radius)."""
    return group(place(glint(radius), x, y) for x, y, radius in spots)
