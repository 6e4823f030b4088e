"""The parts that dresses share: the bodice, the sash and the sleeves, cut to fit the figure."""

from typing import NamedTuple

from art.dressup.body import BENT_ARM, OPEN_ARM
from art.dressup.trims import lifted
from art.kit.curves import lerp, smooth
from art.kit.modelling import limb_edges, panel, sheen, strokes, symmetric, whole
from art.kit.svg import both_sides, glow, group, mirrored, place

# The right half of each neckline, from the axis to the shoulder.
NECKLINES = {
    "jewel": [(0, 213), (12, 209), (19, 195)],
    "scoop": [(0, 234), (15, 229), (25, 214), (28, 198.5)],
    "boat": [(0, 222), (17, 217), (30, 199)],
    "square": [(0, 232), (14, 231.5), (24, 230), (26, 222), (27, 198)],
    "vee": [(0, 238), (10, 223), (22, 196.5)],
}
WAIST = (32, 344)


class Dress(NamedTuple):
    """Her forearms lie in front of the `gown` and behind the `sleeves`; all of her hides the `back`."""

    gown: str
    sleeves: str
    back: str = ""
    hem: int = 780  # about how far down it reaches


def neckline(name):
    return whole(NECKLINES[name])


def bodice(tones, neck, *details, point=8):
    """A fitted top; `point` is how far below the waist it ends in the middle."""
    half = NECKLINES[neck]
    outline = symmetric([*half, half[-1], (40, 201), (53, 206.5), (53, 206.5), (47, 236), (44.5, 264), (42, 298),
                         (33, 346), (33, 346), (16, 348 + point * 0.55), (0, 346 + point)])
    seams = both_sides(strokes([[(38, 244), (25, 280), (16, 346)]], 1.4, tones.line, 0.45)
                       + strokes([[(39, 314), (31, 321), (22, 324)], [(36, 328), (29, 333), (21, 335)]], 1.8,
                                 tones.dark))
    light = sheen([(-16, 236), (-18, 280), (-9, 344)], 20, tones.light, 0.8) + glow(18, 268, 14, 26, tones.light, 0.4)
    return panel(outline, tones, light, seams, *details, depth=6)


def sash(tones, height=14):
    top, bottom = WAIST[1] - height + 6, WAIST[1] + 6
    flare = 34 + height / 6
    outline = f"M{-flare} {top}Q0 {top + 8} {flare} {top}L35 {bottom}Q0 {bottom + 10}-35 {bottom}Z"
    pleats = [[(-33, y), (0, y + 5), (33, y + 1)] for y in range(top + 5, bottom - 2, 6)]
    return lifted(panel(outline, tones, glow(-10, top + height * 0.7, 16, height, tones.pale, 0.8),
                        strokes(pleats, 1.3, tones.dark, 0.8), depth=3), tones, 2)


def on_shoulders(sleeve):
    """A short sleeve that hangs from (0, 0) on the right shoulder, on both arms."""
    return mirrored(place(sleeve, 52, 222, turn=-10)) + place(sleeve, 52, 222, turn=-31)


def puff(tones, cuff, size=1):
    """A puffed sleeve; `cuff` is drawn under its lower edge, about (0, 0)."""
    gathers = [[(-8, 36), (-12, 24), (-11, 12)], [(0, 38), (0, 26), (2, 14)], [(8, 36), (14, 26), (17, 14)],
               [(-6, -18), (2, -12), (7, -2)], [(0, -20), (11, -14), (17, -4)]]
    ball = panel("M-8-20C10-27 27-12 27 10C27 24 22 32 15 37Q0 42-14 37C-19 24-17-4-8-20Z", tones,
                 glow(2, 2, 15, 20, tones.pale, 0.75), strokes(gathers, 2.2, tones.dark, 0.9, 0.2))
    return place(cuff, 0, 36 * size) + place(ball, scale=size)


def long_sleeves(tones, ease):
    """Sleeves to the wrist; `ease` is the room that they leave at each joint."""
    sleeves = []
    for arm in (OPEN_ARM, BENT_ARM):
        one, other = limb_edges([(x, y, width + room) for (x, y, width), room in zip(arm, ease)])
        cap = (arm[0][0] * 0.94, 205)
        outline = smooth([cap, *one, one[-1], other[-1], *other[::-1]], closed=True)
        creases = [[lerp(one[a], other[a], 0.1), arm[b][:2], lerp(one[b], other[b], 0.8)]
                   for a, b in ((2, 3), (4, 3), (4, 5))]
        sleeves.append(panel(outline, tones, sheen([(x - 3, y) for x, y, _ in arm], 9, tones.light),
                             strokes(creases, 1.6, tones.dark, 0.8), depth=4))
    return group(sleeves)


def cuffs(width):
    """For each arm, a line across the wrist."""
    edges = (limb_edges([(x, y, width) for x, y, _ in arm[-2:]]) for arm in (OPEN_ARM, BENT_ARM))
    return [[one[-1], other[-1]] for one, other in edges]
