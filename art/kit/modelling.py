"""Rounded forms for bodies and clothes: limbs, symmetrical outlines, and light from the upper left."""

import math

from art.kit.curves import polar, smooth, taper
from art.kit.svg import blurred, element, filtered, group, inside, line, path

CONTOUR = 1.2


def limb_edges(joints):
    """The two edges of a limb through joints of (x, y, width), each from the first joint to the last."""
    edges = ([], [])
    for i, (x, y, width) in enumerate(joints):
        before, after = joints[max(i - 1, 0)], joints[min(i + 1, len(joints) - 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        edges[0].append(polar(width / 2, heading, (x, y)))
        edges[1].append(polar(-width / 2, heading, (x, y)))
    return edges


def limb(joints):
    """The outline of an arm, a finger or a sleeve through joints of (x, y, width), with round ends."""
    one, other = limb_edges(joints)
    end, start = (f"A{joint[2] / 2} {joint[2] / 2} 0 0 1" for joint in (joints[-1], joints[0]))
    return f"{smooth(one)}{end}{smooth(other[::-1])[1:]}{start}{one[0][0]:.2f} {one[0][1]:.2f}Z"


def flipped(points):
    return [(-x, *rest) for x, *rest in points]


def whole(half):
    """The points of a symmetrical line or outline, from its half that starts on the axis."""
    return flipped(half[:0:-1]) + list(half)


def symmetric(half):
    """A smooth outline from its right half, which starts and ends on the axis. A point given twice is a corner."""
    return smooth(list(half) + flipped(half[-2:0:-1]), closed=True)


def _inner_shade(colour, depth):
    """Filter primitives that darken a shape towards its rim, most of all on the right."""
    return (element("feGaussianBlur", in_="SourceAlpha", stdDeviation=depth)
            + element("feOffset", dx=-depth * 0.6, dy=-depth * 0.3, result="core")
            + element("feFlood", flood_color=colour) + element("feComposite", in2="core", operator="out")
            + element("feComposite", in2="SourceGraphic", operator="atop"))


def solid(outlines, tones, depth=5, fill=None, contour=CONTOUR):
    """Outlines fused into one rounded form with a single contour."""
    form = filtered(group(path(d, fill or tones.mid) for d in outlines), _inner_shade(tones.dark, depth))
    return group(line(d, tones.line, 2 * contour) for d in outlines) + form


def panel(outline, tones, *details, depth=5, fill=None):
    """A rounded piece of cloth with details that stay within it."""
    return solid([outline], tones, depth, fill, CONTOUR * 0.9) + inside(outline, *details)


def stroke(points, width, colour, opacity=1, peak=0.5):
    """A tapered brush stroke: a crease or a highlight."""
    return path(taper(points, width, peak), colour, opacity=opacity)


def strokes(lines, width, colour, opacity=1, peak=0.5):
    return group(stroke(points, width, colour, opacity, peak) for points in lines)


def sheen(points, width, colour, opacity=0.7):
    """A soft streak of light or shade."""
    return blurred(stroke(points, width, colour, opacity), width / 4)
