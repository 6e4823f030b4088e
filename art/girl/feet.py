"""The girl's feet, in three-quarter view with the toes to the left. Every shoe is built round this one foot.

They are drawn in shoe space: the shoe boutique as the player sees it, 768 by 1280 with y counted down.
"""

from art.girl.shape import ANKLES, ANKLE_WIDTH, layer_point
from art.kit.catalogue import TRUE_SCALE
from art.kit.curves import smooth, taper
from art.kit.palette import PINK, SKIN
from art.kit.svg import blurred, ellipse, glow, inside, line, linear, masked, path, place, rect

# The dress-up shrinks a saved design by this much and centres it on this point of figure space.
WORN_SCALE = (0.183, 0.2 * TRUE_SCALE)
WORN_CENTRE = layer_point(303.07, 165.98)

# From the left foot to the right one, which stands a little nearer.
STEP = ((ANKLES[1][0] - ANKLES[0][0]) / WORN_SCALE[0], 26)

_LEG_X = 384 + (ANKLES[0][0] - WORN_CENTRE[0]) / WORN_SCALE[0]
_FRONT, _BACK = (_LEG_X + side * ANKLE_WIDTH / 2 / WORN_SCALE[0] for side in (-1, 1))

_SHIN = [(_FRONT, 300), (_FRONT + 1, 350), (259, 425), (270, 495), (268, 555), (247, 625), (212, 692), (176, 752)]
_TOES = [(152, 796), (150, 824), (184, 838), (240, 826)]
_HEEL = [(284, 796), (320, 740), (362, 692), (394, 660), (402, 612), (388, 552), (372, 490), (365, 420), (_BACK, 350),
         (_BACK, 300)]
_CONTOUR = smooth(_SHIN + _TOES + _HEEL)
_TOE_GAPS = (((172, 835), (178, 816), (192, 798)), ((196, 837), (201, 821), (212, 806)),
             ((217, 833), (222, 820), (231, 808)), ((237, 827), (242, 817), (249, 808)))


def pair(drawing):
    """A drawing made for the left foot, on both feet."""
    return drawing + place(drawing, *STEP)


def worn(drawing):
    """Moves a drawing from shoe space to figure space."""
    return place(place(drawing, -384, -640), *WORN_CENTRE, WORN_SCALE)


def _foot():
    shade = blurred(line(smooth(_TOES[2:] + _HEEL), SKIN.mid, 56) + line(smooth(_SHIN), SKIN.mid, 16), 9)
    light = blurred(path(taper([(296, 440), (298, 550), (262, 660), (206, 760)], 30), SKIN.pale), 8)
    ankle_bone = path(taper([(352, 528), (358, 552), (342, 570)], 7), SKIN.dark, opacity=0.7)
    toes = "".join(path(taper(gap, 5, 0.2), SKIN.line) for gap in _TOE_GAPS)
    nail = place(ellipse(0, 0, 8, 11, PINK.light), 163, 813, turn=24)
    modelling = inside(_CONTOUR, shade, light, glow(186, 822, 60, 30, PINK.light, 0.4), ankle_bone, toes, nail)
    return path(_CONTOUR, SKIN.light) + modelling + line(_CONTOUR, SKIN.line, 6)


def bare_feet():
    """Both feet in figure space. Drawn over the legs, they fade in across the height of ANKLES."""
    fade = linear("#000", "#fff", start=(0, 328), end=(0, 372), absolute=True)
    return worn(masked(pair(_foot()), rect(0, 0, 768, 1280, fade)))
