"""The figure and everything that she wears, as the dress-up's pictures and their thumbnails."""

from art.dressup import body, frocks, gowns
from art.dressup.controls import PANEL_SCALE
from art.dressup.fabrics import SNOW
from art.dressup.mufflers import MUFFLERS
from art.girl import face, feet
from art.girl.shape import HEAD, layer_point, on_figure
from art.kit.catalogue import Picture, around, asset, centred
from art.kit.jewels import pearl, wire
from art.kit.modelling import solid, symmetric
from art.kit.palette import GOLD, LILAC, SHADOW, SKY, WHITE
from art.kit.svg import blurred, glow, group, masked, path, place, rect, shadowed, upon
from art.kit.widgets import tile

# The last dress is the one that she arrives in.
DRESSES = (gowns.ball_gown, frocks.petal_dress, frocks.polka_dots, gowns.mermaid_gown, frocks.tutu,
           gowns.blossom_wrap, gowns.winter_velvet, frocks.pinafore, gowns.starry_gown, frocks.party_ruffles)

_DRESS_FORM = symmetric([(0, 172), (12, 172), (12, 172), (14, 192), (50, 206), (58, 226), (42, 262), (38, 300),
                         (30, 346), (0, 352)])


def _dress_form():
    """A tailor's dummy with the girl's shoulders."""
    return place(pearl(9, GOLD), 0, 163) + solid([_DRESS_FORM], SNOW)


def _hidden_by(outlines, drawing):
    """The drawing, but for where parts of the body (and their contour) are in front of it."""
    return masked(drawing, rect(-400, 0, 800, 1024, WHITE) + group(path(d, "#000", "#000", 1.2) for d in outlines))


@asset("DS_Ch1.png")
def figure():
    drawing = (body.on_axis(body.legs() + body.upper_body() + body.base_outfit() + body.hand_on_hip())
               + feet.bare_feet() + on_figure(face.head()))
    return Picture(drawing, around(layer_point(322, 543), 390, 840))


@asset("DS_Dress{}.png", range(1, len(DRESSES) + 1))
def worn_dress(number):
    dress = DRESSES[number - 1]()
    arms_shadow = blurred(group((path(d, SHADOW) for d in body.forearms()), opacity=0.35), 2)
    gown = dress.gown + upon(dress.gown, place(arms_shadow, 1, 4))
    drawing = _hidden_by(body.silhouette(), dress.back) + _hidden_by(body.forearms(), gown) + dress.sleeves
    return Picture(body.on_axis(drawing), around(layer_point(316, 612), 412, 780))


@asset("DS_DressTh{}.png", range(1, len(DRESSES)))
def dress_thumbnail(number):
    dress = DRESSES[number - 1]()
    item = dress.back + wire("M0 350V790", 9) + _dress_form() + dress.gown + dress.sleeves
    fitted = place(place(item, 0, -(172 + dress.hem) / 2), 0, -1, (0.26, min(0.27, 136 / (dress.hem - 172))))
    return centred(tile(108, 164, fitted, LILAC), 108, 164, PANEL_SCALE)


@asset("DS_Muflur{}.png", range(1, len(MUFFLERS) + 1))
def worn_muffler(number):
    muffler, _ = MUFFLERS[number - 1]
    drawing = body.on_axis(shadowed(muffler(), SHADOW, 1.6, (0, 2)))
    beyond_chin = rect(0, 0, 768, 1024, WHITE) + on_figure(path(HEAD, "#000"))
    return Picture(masked(drawing, beyond_chin), around(layer_point(315.11, 754.6), 250, 280))


@asset("DS_MuflurTh{}.png", range(1, len(MUFFLERS) + 1))
def muffler_thumbnail(number):
    muffler, width = MUFFLERS[number - 1]
    stand = wire("M0 350V410M-34 424Q0 396 34 424", 5)
    item = place(place(stand + _dress_form() + muffler(), 0, -290), 0, -2, min(0.64, 90 / width))
    return centred(tile(108, 200, item, SKY), 108, 200, PANEL_SCALE)


@asset("DS_shadow.png")
def floor_shadow():
    return centred(glow(0, 0, 120, 30, SHADOW, 0.32), 240, 60)
