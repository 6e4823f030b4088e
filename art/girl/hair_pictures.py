"""The hair styles as the studio and the dress-up show them: worn, and on their tiles."""

import math

from art.girl.hair import hair
from art.girl.portrait import portrait
from art.girl.shape import AXIS, layer_point, on_figure
from art.kit.catalogue import Picture, around, asset, centred
from art.kit.palette import LILAC
from art.kit.svg import define, element, group, place
from art.kit.widgets import tile

CHOICES = range(1, 10)

# The scenes turn the hair's hue by up to 0.2 radians before the slider is touched; the pictures lean the other way.
HUE_ALLOWANCE = -0.15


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


def _tile(k, width, height):
    girl = place(place(portrait(k), -AXIS, -420), scale=(width - 14) / 610)
    return tile(width, height, girl, LILAC)


@asset("Makeup_Hair_Thumb_{}.png", (1, 2, 3, 5, 6, 7, 8, 9, 10))
def studio_tile(number):
    """The fourth style's tile is numbered 10."""
    return centred(_tile(4 if number == 10 else number, 108, 136), 108, 136)


@asset("DS_HairTh{}.png", CHOICES)
def figure_tile(k):
    return centred(_tile(k, 94, 130), 94, 130, shown_at=0.9)
