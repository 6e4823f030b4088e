"""The girl from the neck to the ankles, one hand on her hip and one held out, in the outfit under every dress.

She and her clothes are drawn in figure space with x counted from her axis; on_axis() puts them in place.
"""

from art.girl import shape
from art.kit.curves import lerp, smooth
from art.kit.modelling import limb, panel, sheen, solid, strokes, symmetric, whole
from art.kit.palette import LILAC, PINK, SKIN
from art.kit.svg import both_sides, ellipse, glow, group, inside, line, linear, masked, path, place

AXIS = shape.FIGURE_OFFSET[0] + shape.AXIS * shape.FIGURE_SCALE[0]

# Joints of (x, y, width) from the shoulder to the wrist; the elbow is the fourth.
OPEN_ARM = [(-52, 224, 30), (-58, 254, 30), (-66, 294, 27), (-74, 327, 23.5), (-85, 353, 25), (-100, 386, 19),
            (-112, 410, 14.5)]
BENT_ARM = [(52, 224, 30), (67, 250, 29.5), (94, 288, 26), (109, 316, 26.5), (98, 336, 24.5), (82, 355, 18.5),
            (68, 370, 14.5)]

# A hand is its palm, then its fingers from the farthest to the nearest.
OPEN_HAND = ([(-112, 410, 14.5), (-117, 419, 17), (-125, 429, 21)],
             [(-115, 420, 11), (-115, 433, 8.6), (-117, 441, 7), (-120, 447, 5.6)],
             [(-130, 424, 7), (-140, 430, 6), (-149, 431, 4.8)],
             [(-130, 428, 7.2), (-142, 437, 6.4), (-152, 442, 5.2)],
             [(-128, 431, 7.4), (-139, 442, 6.6), (-150, 449, 5.4)],
             [(-124, 433, 7.6), (-133, 445, 6.6), (-142, 453, 5.4)])
HIP_HAND = ([(68, 370, 14.5), (59, 374, 17), (48, 378, 20.5)],
            [(49, 385, 6.4), (42, 393, 5.6), (36, 399, 4.4)],
            [(45, 382, 6.8), (34, 390, 6), (25, 397, 4.8)],
            [(43, 377, 7), (30, 385, 6.2), (20, 391, 5)],
            [(45, 372, 7.2), (31, 378, 6.2), (20, 383, 5)])

_LEGS = ([(-23, 430, 50), (-23, 500, 48), (-21, 570, 40), (-19.5, 618, 35), (-20, 646, 34), (-23, 680, 40.5),
          (-23.5, 712, 40), (-21.5, 756, 29.5)],
         [(23, 430, 50), (24, 500, 48), (21, 570, 40), (19.5, 618, 35), (21, 646, 34), (25, 680, 40.5), (26, 712, 40),
          (25, 756, 29.5)])

_TRUNK = symmetric([(0, 160), (11.7, 160), (11.7, 160), (12.4, 184), (15.5, 193), (22, 197.7), (38, 202.5), (50, 207),
                    (58, 214), (58, 236), (41, 262), (38, 300), (28, 346), (0, 350)])
_TOP = symmetric([(0, 248), (20, 240), (30, 220), (33, 200.5), (33, 200.5), (45, 204.5), (45, 204.5), (42, 236),
                  (42, 262), (40, 298), (32, 344), (36, 366), (36, 366), (0, 371)])
_SHORTS = symmetric([(0, 352), (31, 350), (31, 350), (41, 392), (51, 440), (50, 505), (43, 572), (43, 572), (21, 576),
                     (0.5, 573), (0.5, 573), (0.5, 500), (0, 462)])


def on_axis(drawing):
    return place(drawing, AXIS)


def _leg(side):
    x, y = shape.ANKLES[side]
    ankle = ((-22, 0.4), (-8, -1.2), (6, -1.2))
    return _LEGS[side] + [(x - AXIS, y + drop, shape.ANKLE_WIDTH + ease) for drop, ease in ankle]


def forearms():
    """The outlines of what may lie in front of a dress."""
    return [limb(joints) for joints in (OPEN_ARM[1:], BENT_ARM[1:], *OPEN_HAND, *HIP_HAND)]


def silhouette():
    """The outlines that hide whatever she wears on her back."""
    return [_TRUNK, *(limb(joints) for joints in (OPEN_ARM, BENT_ARM, _leg(0), _leg(1))), *forearms()]


def _skin(outlines, depth, fill=SKIN.light):
    return solid(outlines, SKIN, depth, fill, 0.8)


def legs():
    """They are warmer than her arms, to stand out from the pale floor, and lighten to the colour of her feet."""
    warmth = linear(SKIN.mid, (0.55, SKIN.mid), (1, SKIN.light), start=(0, 620), end=(0, 812), absolute=True)
    shins = group(sheen([(x - 2, 620), (x - 3 + lean, 700), (x - 1 + lean, 810)], 17, SKIN.light, 0.9)
                  + sheen([(x - 4, 650), (x - 5 + lean, 700), (x - 3 + lean, 770)], 5, SKIN.pale)
                  + glow(x, 612, 12, 15, PINK.mid, 0.2) + glow(x - 2, 607, 6, 8, SKIN.pale, 0.8)
                  + strokes([[(x - 6, 622), (x, 626), (x + 6, 622)]], 1.2, SKIN.dark, 0.8)
                  for x, lean in ((-19, -3), (20, 5)))
    return group(_skin([limb(_leg(side))], 4, warmth) for side in (0, 1)) + shins


def _nails(hand):
    return group(ellipse(x, y, 1.6, 1.4, PINK.light) for *_, (x, y, _) in hand[1:])


def upper_body():
    parts = [_TRUNK, *(limb(joints) for joints in (OPEN_ARM, BENT_ARM, *OPEN_HAND, *HIP_HAND))]
    finger_gaps = [[lerp(a[:2], b[:2], 0.5) for a, b in zip(one, other)]
                   for hand in (OPEN_HAND[2:], HIP_HAND[1:]) for one, other in zip(hand, hand[1:])]
    creases = [[(95, 314), (100, 315), (105, 317)]]
    collarbones = both_sides(strokes([[(5, 212), (16, 208.5), (32, 209)]], 1.6, SKIN.dark, 0.7))
    lights = group(sheen([(x - 3, y) for x, y, _ in arm], 6, SKIN.pale) for arm in (OPEN_ARM, BENT_ARM[:4]))
    elbow = glow(-72, 327, 8, 9, SKIN.dark, 0.3)
    return (_skin(parts, 3.2) + lights + elbow + collarbones + inside(_TRUNK, glow(0, 177, 22, 15, SKIN.line, 0.75))
            + strokes(finger_gaps + creases, 0.9, SKIN.line, 0.9, 0.7) + _nails(OPEN_HAND) + _nails(HIP_HAND))


def base_outfit():
    hems = both_sides(line("M2 568Q21 573 42 567", LILAC.pale, 5))
    neckband = line(smooth(whole([(0, 248), (20, 240), (30, 220), (33, 200)])), PINK.pale, 6)
    return (panel(_SHORTS, LILAC, hems, both_sides(sheen([(26, 390), (28, 470), (22, 560)], 12, LILAC.light)))
            + panel(_TOP, PINK, neckband, sheen([(-14, 256), (-16, 295), (-10, 350)], 14, PINK.light)))


def hand_on_hip():
    """The part of the bent arm that lies over her clothes."""
    return inside("M0 340H60V410H0Z", masked(upper_body(), group(path(d, "#fff", "#fff", 1.6) for d in forearms())))
