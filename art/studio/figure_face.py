"""The small pieces of the dress-up figure's face: the studio's features, shrunk."""

import math

from art.girl import face
from art.girl.shape import FIGURE_SCALE, on_figure
from art.kit.catalogue import asset
from art.kit.svg import element, filtered, place
from art.studio.character import ITEMS, layer

# The dress-up always shows the lens with its hue turned by this many radians.
LENS_HUE = 0.2


def _hue_turned(drawing, angle):
    """Rotates every colour about the grey axis."""
    level, cross = (1 - math.cos(angle)) / 3, math.sin(angle) / math.sqrt(3)
    same, ahead, behind = level + math.cos(angle), level - cross, level + cross
    rows = ((same, ahead, behind), (behind, same, ahead), (ahead, behind, same))
    values = " ".join(f"{r:.4f} {g:.4f} {b:.4f} 0 0" for r, g, b in rows) + " 0 0 0 1 0"
    return filtered(drawing, element("feColorMatrix", values=values))


@asset("DS_eyeback1.png")
def eye_whites():
    return layer(on_figure(face.eye_whites()), (309, 899), 76, 24)


@asset("DS_EyeColorD1.png")
@asset("DS_EyeBall{}.png", ITEMS)
def lenses(k=0):
    return layer(on_figure(_hue_turned(face.irises(k), -LENS_HUE)), (309, 899.36), 64, 22)


@asset("DS_Eyeliner.png")
def liner():
    return layer(on_figure(face.liner()), (309, 903), 80, 22)


@asset("DS_EyeLeshD1.png")
def lashes():
    return layer(on_figure(face.lashes()), (309, 903), 84, 22)


@asset("Dp_DefLips.png")
def lips():
    return layer(on_figure(face.lips()), (310, 864), 34, 16)


@asset("DS_EyeBrowD1.png")
def brows():
    return layer(on_figure(face.brows()), (309, 913), 76, 18)


@asset("P6_Char_EB.png")
def blink():
    """Wide enough to hide any lashes and eye shadow that she wears. In the photo her brows are a point higher."""
    raised_brows = place(face.brows(), 0, -1 / FIGURE_SCALE[1])
    return layer(on_figure(face.closed_eyes(margin=19, on_skin=raised_brows)), (309, 899), 96, 48)
