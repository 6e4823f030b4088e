"""The hair styles as the studio and the dress-up show them: worn, and on their tiles."""

import math

from art.girl.hair import hair, hair_top
from art.girl.portrait import portrait
from art.girl.shape import AXIS, layer_point, on_figure
from art.kit.catalogue import TRUE_SCALE, Picture, around, asset, centred
from art.kit.palette import MINT, PINK
from art.kit.svg import define, element, group, place
from art.kit.widgets import tile

CHOICES = range(1, 10)
TILE_WIDTH = 108

# The scenes turn the hair's hue by up to 0.2 radians before the slider is touched; the pictures lean the other way.
HUE_ALLOWANCE = -0.17


def _untinted(k):
    cos, side = math.cos(HUE_ALLOWANCE), math.sin(HUE_ALLOWANCE) / math.sqrt(3)
    grey = (1 - cos) / 3
    same, ahead, back = (f"{weight:.4f}" for weight in (grey + cos, grey - side, grey + side))
    matrix = f"{same} {ahead} {back} 0 0 {back} {same} {ahead} 0 0 {ahead} {back} {same} 0 0 0 0 0 1 0"
    return group(hair(k), filter=define("filter", element("feColorMatrix", values=matrix),
                                        color_interpolation_filters="sRGB"))


@asset("Makeup_Hair_Use_{}.png", CHOICES)
@asset("Makeup_Hair_Use_Def_1.png")
def studio_hair(k=0):
    return Picture(_untinted(k), around(layer_point(379, 465), 600, 1090))


@asset("DS_Hair{}.png", CHOICES)
@asset("Dp_DafHair.png")
def figure_hair(k=0):
    return Picture(on_figure(_untinted(k)), around(layer_point(309.12, 861.43), 160, 284))


def _tile(k, height, tones, scale, shown_at):
    """She stands as high in the frame as her hair allows, but never so high that the end of her blouse shows."""
    top = 15 - height / 2 - hair_top(k) * scale
    girl = place(portrait(k), -AXIS * scale, max(top, height / 2 - 8 - 1024 * scale), scale)
    return centred(tile(TILE_WIDTH, height, girl, tones), TILE_WIDTH, height, shown_at)


@asset("Makeup_Hair_Thumb_{}.png", (1, 2, 3, 5, 6, 7, 8, 9, 10))
def studio_tile(number):
    """The fourth style's tile is numbered 10."""
    return _tile(4 if number == 10 else number, 125, PINK, 0.152, TRUE_SCALE)


@asset("DS_HairTh{}.png", CHOICES)
def figure_tile(k):
    return _tile(k, 164, MINT, 0.16, 0.9)
