"""The three face masks: blue foam, honey and a shimmering mist."""

from art.girl.face import brows
from art.girl.locks import points
from art.girl.shape import AXIS
from art.kit.catalogue import asset
from art.kit.curves import smooth, taper
from art.kit.motifs import bubble, shine, sparkles
from art.kit.palette import LILAC, PINK, SKY, WHITE, mix
from art.kit.svg import (blurred, both_sides, circle, faded, glow, group, inside, line, linear, masked, outside, path,
                         place, radial)
from art.spa.frames import over_character
from art.spa.materials import HONEY, droplet, fluffy, scattered, suds

BOUNDS = (212, 244, 548, 634)


def symmetric(course):
    """A whole outline, clockwise, from its left half, which runs down from the axis and back to it."""
    left = points(course)
    return left[:1] + [(2 * AXIS - x, y) for x, y in left[1:-1]] + left[:0:-1]


# The edge swings in round the outer corner of each eye and out again under it.
EDGE = symmetric("380,256 322,272 266,304 236,346 238,370 266,367 298,364 330,374 351,402 356,440 336,458 "
                 "304,464 272,460 246,448 229,452 236,500 258,546 292,584 336,610 380,620")
MOUTH = smooth(symmetric("380,533 356,532 326,534 319,548 336,576 358,590 380,593"), closed=True)


def features(tones):
    """The nose and cheeks as they show through a thick layer."""
    nostril = (path(taper(points("363,492 357,503 363,511 374,513"), 3.4), tones.dark, opacity=0.8)
               + glow(360, 478, 11, 36, tones.dark, 0.35) + glow(290, 494, 44, 26, WHITE, 0.55))
    return (both_sides(nostril, AXIS) + glow(AXIS, 516, 24, 9, tones.dark, 0.55) + glow(379, 462, 8, 40, WHITE, 0.7)
            + glow(378, 496, 10, 8, WHITE) + glow(372, 308, 84, 36, WHITE, 0.6))


def creamy(outline, tones, *details):
    """A thick layer with a rounded edge, open at the eyes and the mouth."""
    edges = outline + MOUTH
    paint = radial(tones.light, tones.light, mix(tones.light, tones.mid, 0.8), radius=0.6)
    relief = (blurred(place(line(edges, tones.dark, 9, opacity=0.55), 0, -3), 3)
              + blurred(place(line(edges, WHITE, 4, opacity=0.8), 1, 4), 1.4))
    layer = path(outline, paint) + inside(outline, features(tones), *details, relief, faded(brows(), 0.8))
    return outside([MOUTH], layer) + line(edges, tones.dark, 1.3)


def swirls(tones):
    """The curl that the brush leaves on a cheek, and its sweep along the edge."""
    strokes = ("318,494 310,522 282,526 270,504 286,492 298,504 288,511", "258,526 286,566 330,594",
               "256,332 296,298 348,278")
    return group(place(path(taper(points(course), 5), tones.dark, opacity=0.25), 0, 3) + shine(points(course), 5, 0.6)
                 for course in strokes)


@asset("SV_bluemask.png")
def foam_mask():
    lather = suds([(-14, -6, 11), (4, -10, 13), (18, 0, 10), (-20, 8, 8), (-2, 7, 13), (14, 13, 7)])
    heaps = (place(lather, x, y, size, turn) for x, y, size, turn in
             ((274, 516, 1.1, 20), (488, 508, 1, -30), (432, 300, 0.9, 10), (318, 304, 0.6, -20), (424, 596, 0.5, -25)))
    fizz = (circle(x, y, 1.2 + chance * 3, WHITE, opacity=0.55) for x, y, chance in scattered(BOUNDS, 24, 1))
    bubbles = (bubble(*spot) for spot in ((306, 492, 10), (256, 486, 7), (458, 530, 11), (506, 482, 7), (394, 300, 9)))
    layer = creamy(fluffy(EDGE, 15), SKY, both_sides(faded(swirls(SKY), 0.6), AXIS), fizz)
    return over_character(layer + group(heaps, bubbles), (383, 468), BOUNDS)


@asset("SV_yellowmask.png")
def honey_mask():
    gloss = (both_sides(shine(points("244,468 268,478 302,479"), 8), AXIS)
             + shine(points("360,604 380,607 400,604"), 5))
    flecks = sparkles((326, 484, 11), (500, 496, 9), (428, 304, 11))
    layer = creamy(smooth(EDGE, closed=True), HONEY, both_sides(swirls(HONEY), AXIS), gloss, flecks)
    return over_character(layer, (384, 462.8), BOUNDS, 0.85)


@asset("SV_spray_Mask.png")
def mist_mask():
    outline = smooth(EDGE, closed=True)
    film = path(outline, linear(LILAC.light, PINK.light, LILAC.light, SKY.light, end=(0.7, 1)), opacity=0.88)
    dew = (circle(x, y, 0.8 + chance * 1.8, WHITE, opacity=0.9) for x, y, chance in scattered(BOUNDS, 13, 2))
    soft_edge = blurred(path(outline, WHITE) + path(MOUTH, "#000000"), 3)
    drops = (place(droplet(size, LILAC), x, y)
             for x, y, size in ((268, 506, 6), (470, 540, 6), (344, 312, 5), (318, 520, 4)))
    twinkles = sparkles((294, 488, 15), (482, 492, 17), (416, 306, 15), (292, 556, 9), (444, 508, 9), (380, 372, 9),
                        tones=PINK)
    mist = masked(group(film, features(LILAC), dew, faded(brows(), 0.7)), soft_edge)
    return over_character(mist + group(drops, twinkles), (379, 466), BOUNDS)
