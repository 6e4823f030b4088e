"""The hair styles as the studio and the dress-up show them: worn, and on their tiles."""

from art.girl.hair import hair, hair_top
from art.girl.portrait import portrait
from art.girl.shape import AXIS, layer_point, on_figure
from art.kit.catalogue import Picture, around, asset, centred
from art.kit.palette import LEMON, MINT, SKY
from art.kit.svg import place
from art.kit.widgets import STUDIO_TILE, tile

CHOICES = range(1, 10)


@asset("Makeup_Hair_Use_{}.png", CHOICES)
@asset("Makeup_Hair_Use_Def_1.png")
def studio_hair(k=0):
    return Picture(hair(k), around(layer_point(379, 465), 600, 1090))


@asset("DS_Hair{}.png", CHOICES)
@asset("Dp_DafHair.png")
def figure_hair(k=0):
    return Picture(on_figure(hair(k)), around(layer_point(309.12, 861.43), 160, 284))


def _tile(k, width, height, tones, scale):
    """She stands as high in the frame as her hair allows, but never so high that the end of her blouse shows."""
    top = 15 - height / 2 - hair_top(k) * scale
    girl = place(portrait(k), -AXIS * scale, max(top, height / 2 - 8 - 1024 * scale), scale)
    return tile(width, height, girl, tones)


@asset("Makeup_Hair_Thumb_{}.png", (1, 2, 3, 5, 6, 7, 8, 9, 10))
def studio_tile(number):
    """The fourth style's tile is numbered 10."""
    k = 4 if number == 10 else number
    return centred(_tile(k, *STUDIO_TILE, (MINT, SKY, LEMON)[k % 3], 0.205), *STUDIO_TILE)


@asset("DS_HairTh{}.png", CHOICES)
def figure_tile(k):
    """It lies up and to the left in its picture, clear of the screen's edge and of the arrow under the column."""
    return centred(place(_tile(k, 102, 148, MINT, 0.165), -4, -9), 108, 164, 0.9)
