"""The ten hair styles, lock by lock, in bust space."""

from typing import NamedTuple

from art.girl.locks import paired, shaded, sheet, tress
from art.kit.palette import CHESTNUT, Tones


class Style(NamedTuple):
    tones: Tones
    behind: list
    in_front: list
    ornament: str = ""


def nape(bottom):
    """The hair in shadow behind the neck."""
    return shaded(paired(sheet(f"385,300 385,450 385,600 385,{bottom}", f"230,300 190,450 185,600 190,{bottom}",
                               count=5, shine=(), tips=0.1, ragged=0.02)), 0.62)


def long_waves():
    under = sheet("215,330 205,440 215,530 235,610 215,690 195,750 205,790",
                  "190,280 150,400 118,490 122,580 92,670 96,745 140,795", count=3, shine=(0.33, 0.68))
    left = sheet("428,262 372,262 290,305 232,375 222,455 246,535 272,610 254,690 240,765 272,840 262,925",
                 "422,215 352,196 255,240 196,335 186,440 186,520 212,605 190,690 178,770 214,850 206,950",
                 "414,180 345,148 240,185 176,290 162,400 140,500 156,595 128,685 122,770 158,845 146,905",
                 count=5, shine=(0.19, 0.47, 0.7, 0.88), tips=0.2)
    right = sheet("424,262 462,272 505,320 532,385 538,455 514,535 488,610 506,690 520,765 488,840 498,925",
                  "420,215 470,205 530,255 564,340 574,440 574,520 548,605 570,690 582,770 546,850 554,950",
                  "412,180 468,158 545,205 588,295 598,400 620,500 604,595 632,685 638,770 602,845 614,905",
                  count=5, shine=(0.2, 0.47, 0.7, 0.88), tips=0.2)
    fringe = sheet("430,264 392,284 338,314 276,336 232,378 206,440 168,468",
                   "424,222 372,206 300,228 238,280 204,340 184,392 150,410", count=3, shine=(0.33,), tips=0.45)
    loose = tress("424,258 470,268 516,326 544,400 562,452 596,474", 34, shine=(0.3,))
    return Style(CHESTNUT, nape(790) + shaded(paired(under), 0.3), right + left + loose + fringe)


STYLES = (long_waves,) * 10
