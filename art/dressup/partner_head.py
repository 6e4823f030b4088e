"""The partner's head, in the girl's bust space so that the two faces match."""

from art.girl.lenses import iris
from art.girl.locks import painted, shaded, sheet, silhouette, tress
from art.girl.shape import AXIS, EARS
from art.kit.curves import smooth
from art.kit.modelling import solid, stroke, strokes, symmetric
from art.kit.palette import INK, ROSE, WHITE, Tones
from art.kit.svg import blurred, both_sides, faded, glow, inside, line, path, place, radial

TAN = Tones("#ffeedd", "#fdd9ba", "#f8c39f", "#e8a07c", "#c27c5e")
_HAIR = Tones("#dca272", "#9c6038", "#6e3c24", "#48241a", "#2e1512")
_HAZEL = 3

# The face is drawn about the axis; lids run from the inner corner of the right eye to the outer one.
_FACE = symmetric([(0, 205), (110, 245), (160, 350), (158, 450), (142, 524), (98, 582), (42, 614), (0, 620)])
_UPPER_LID = [(38, 434), (46, 407), (76, 391), (108, 399), (126, 426)]
_LOWER_LID = [(38, 434), (56, 446), (82, 450), (110, 443), (126, 426)]
_EYE = smooth(_UPPER_LID + _LOWER_LID[::-1], closed=True)


def _eyes():
    irises = place(iris(_HAZEL), -78, 419) + place(iris(_HAZEL), 78, 419)
    holes = _EYE + smooth([(-x, y) for x, y in _UPPER_LID + _LOWER_LID[::-1]], closed=True)
    lids = (stroke(_UPPER_LID + [(131, 433)], 10, INK, peak=0.6) + stroke(_LOWER_LID[1:], 3, TAN.line)
            + stroke([(44, 396), (76, 377), (114, 388)], 3, TAN.line, 0.8))
    shade = both_sides(line(smooth(_UPPER_LID), "#4a2550", 20, opacity=0.2))
    return path(holes, WHITE) + inside(holes, irises, shade) + both_sides(lids)


def _smile():
    mouth = "M-58 545Q0 562 60 541C48 574 24 588 0 588C-24 588-46 574-58 545Z"
    teeth = path("M-58 540H60L48 559Q0 580-46 561Z", WHITE)
    dimples = strokes([[(-66, 550), (-62, 542), (-54, 538)], [(68, 546), (64, 538), (56, 534)]], 3.5, TAN.line)
    return (path(mouth, ROSE.line) + inside(mouth, glow(0, 590, 36, 18, ROSE.light), teeth)
            + line(mouth, "#b5604f", 3.5) + dimples + stroke([(-20, 600), (0, 604), (20, 600)], 5, TAN.dark, 0.8))


def _hair():
    back = sheet("300,200 225,250 200,340 214,420 228,462", "380,180 380,220 380,260 380,280 380,300",
                 "460,200 535,250 560,340 546,420 532,462", count=8, shine=(), tips=0.1, ragged=0)
    short_side = sheet("462,262 498,292 522,340 530,400 528,456", "452,176 520,196 566,270 570,350 546,420",
                       count=3, shine=(0.35,), tips=0.35)
    temple = sheet("300,260 262,300 240,350 232,400 232,456", "290,180 222,216 190,290 194,360 214,420",
                   count=3, shine=(0.4,), tips=0.35)
    sweep = sheet("470,268 436,268 392,300 340,328 288,336", "470,226 420,196 330,226 262,290 196,316",
                  "462,184 410,132 310,142 236,196 172,218", count=5, shine=(0.42,), tips=0.42, ragged=0.1)
    tufts = tress("460,196 462,160 484,138 512,134", 26) + tress("470,250 452,280 424,312 392,330", 30)
    return shaded(back, 0.5), short_side + temple + tufts + sweep


def head():
    nose = (glow(0, 512, 26, 11, TAN.dark, 0.8) + glow(-2, 492, 10, 8, WHITE, 0.7)
            + glow(16, 474, 10, 34, TAN.dark, 0.4)
            + stroke([(-20, 503), (-10, 511), (0, 514), (10, 511), (20, 503)], 4.5, TAN.line))
    cheek_and_brow = (glow(96, 498, 50, 34, ROSE.light, 0.45) + glow(82, 398, 60, 36, TAN.dark, 0.5)
                      + stroke([(34, 355), (62, 346), (98, 347), (132, 364)], 17, _HAIR.dark, peak=0.25))
    face = solid([_FACE], TAN, 14, radial(TAN.pale, TAN.light, TAN.light), 1.8) + both_sides(cheek_and_brow) + nose
    ears = (solid([EARS], TAN, 6, TAN.light, 1.8)
            + both_sides(stroke([(218, 442), (204, 434), (210, 474)], 5, TAN.line), AXIS))
    behind, in_front = _hair()
    cast = inside(_FACE, faded(blurred(place(silhouette(in_front, TAN.line), -AXIS, 12), 6), 0.6))
    return (painted(behind, _HAIR) + ears + place(face + _eyes() + place(_smile(), 0, 46, 0.9) + cast, AXIS)
            + painted(in_front, _HAIR))


def closed_eyes():
    lid = (blurred(path(_EYE, TAN.light, TAN.light, 24), 2) + glow(82, 404, 56, 34, TAN.dark, 0.55)
           + stroke([(36, 428), (58, 438), (84, 441), (110, 435), (130, 422)], 8, INK))
    return place(both_sides(lid), AXIS)
