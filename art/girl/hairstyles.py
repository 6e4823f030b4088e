"""The ten hair styles, lock by lock, in bust space."""

from typing import NamedTuple

from art.girl.locks import braid, bun, curl, flipped, paired, ringlet, shaded, sheet, tress
from art.girl.ornaments import blossoms, headband, scrunchie, star_slides, tiara
from art.girl.shape import AXIS
from art.kit.curves import polar
from art.kit.motifs import bow, butterfly
from art.kit.palette import CHESTNUT, LEMON, LILAC, MINT, PINK, ROSE, SKY, Tones
from art.kit.svg import both_sides, group, place

GOLDEN = Tones("#fff6d2", "#ffdc7e", "#f6b140", "#cf7a26", "#8c4f1a")
COPPER = Tones("#ffdca0", "#ff9d4e", "#e6642a", "#ab3a1c", "#6f2114")
PLUM = Tones("#f3bfea", "#ad5fae", "#76357f", "#4d1f5b", "#2f123c")
CARAMEL = Tones("#ffe9b8", "#eab065", "#c47f37", "#8d4e22", "#5a2d17")
STRAWBERRY = Tones("#ffead2", "#ffb485", "#f5855c", "#cc543e", "#8f382c")
FLAXEN = Tones("#fffcf0", "#ffeab8", "#f9cd82", "#d9984e", "#a0622e")
COCOA = Tones("#f2b488", "#b8663e", "#833d24", "#57241a", "#301210")
CANDY = Tones("#fff0f6", "#ffb0d2", "#f873ab", "#cf4488", "#902a63")
MIDNIGHT = Tones("#bfd0ff", "#5b6cc2", "#333a82", "#212358", "#141338")


class Style(NamedTuple):
    tones: Tones
    behind: list
    in_front: list
    ornament: str


def _crown():
    """The back of the head, which shows in the dip of a parting."""
    return shaded(paired(sheet("384,260 330,270 260,320 225,430", "384,152 298,172 215,258 205,420",
                               count=2, shine=(), tips=0, ragged=0)), 0.4)


def _nape(bottom):
    """The hair in shadow behind the neck."""
    return shaded(paired(sheet(f"385,300 385,450 385,600 385,{bottom}", f"230,300 200,450 200,600 215,{bottom}",
                               count=5, shine=(), tips=0.1, ragged=0.02)), 0.62)


def _curtains():
    """Parted in the middle and tucked behind the ears."""
    return paired(sheet("381,264 340,279 282,316 238,368 220,446", "381,208 322,214 250,266 209,346 214,436",
                        "381,144 298,162 220,228 188,330 208,428", count=4, shine=(0.38,), tips=0, ragged=0))


def _swept_up():
    """Combed up from the hairline to the top of the head."""
    return paired(sheet("382,272 382,230 382,192 382,158", "305,286 298,228 326,182 372,157",
                        "246,340 236,262 284,192 365,156", "218,440 188,320 242,198 360,154",
                        count=5, shine=(0.42,), tips=0, ragged=0))


def _side_fringe():
    """A deep sweep from a parting on the right, and a short one to answer it."""
    return (sheet("430,256 478,288 516,338 534,388 541,446", "426,212 496,238 546,300 562,366 546,436",
                  count=2, shine=(0.36,), tips=0.3, ragged=0.02)
            + sheet("446,258 404,290 340,322 268,346 220,402 214,452",
                    "440,204 374,192 288,222 220,286 194,360 206,430",
                    count=3, shine=(0.36,), tips=0.35, ragged=0.04))


def _full_fringe():
    """Fanned out from the crown and cut in a soft arc above the brows."""
    return sheet("360,176 266,220 226,296 222,384", "368,176 304,214 272,278 268,346",
                 "380,174 378,212 378,274 380,338",
                 "392,176 456,214 488,278 492,346", "400,176 494,220 534,296 538,384",
                 count=8, shine=(0.5,), tips=0.13, ragged=0.015)


def _tendrils():
    return paired(tress("240,350 220,420 226,490 214,548 226,596 246,604", 17, 0.35, (0.4, 0.75)))


def long_waves():
    def side(inner, middle, outer):
        """The lengths on the left, from the given courses over the top of the head."""
        shine = (0.2, 0.47, 0.7, 0.89)
        return (sheet(f"{middle} 200,440 204,520 220,605 190,690 160,770 168,830 138,878",
                      f"{outer} 164,400 138,500 150,590 120,676 100,756 124,822 126,874",
                      count=2, shine=shine, tips=0.1, ragged=0.03)
                + tress("198,560 176,660 146,760 168,846 166,904 140,922", 54, 0.55, (0.3, 0.8))
                + sheet(f"{inner} 221,455 242,535 268,612 240,692 214,765 232,850 198,940",
                        f"{middle} 184,440 178,520 202,605 172,690 154,780 188,866 188,938",
                        count=2, shine=shine, tips=0.1, ragged=0.02))

    under = sheet("215,330 205,440 215,530 235,610 215,690 195,750 205,790",
                  "195,280 158,400 126,490 132,580 106,660 108,735 156,792", count=2, shine=(0.33, 0.68))
    left = side("428,262 372,262 290,305 234,375", "421,212 350,196 256,242 198,335", "414,156 336,141 238,186 178,288")
    right = side("336,262 298,274 254,320 227,385", "341,212 292,206 232,254 197,340",
                 "348,156 288,156 214,208 176,295")
    fringe = sheet("430,264 392,282 338,310 276,332 230,376 200,446 146,486",
                   "423,212 366,198 296,224 236,278 200,342 178,416 142,478",
                   count=2, shine=(0.3,), tips=0.3, ragged=0.04)
    return Style(CHESTNUT, _crown() + _nape(790) + shaded(paired(under), 0.3), flipped(right) + left + fringe,
                 place(blossoms(PINK), 528, 272, 1, 52))


def high_ponytail():
    tail = sheet("430,190 470,160 520,210 535,330 520,470 528,570 550,650 520,725",
                 "420,170 480,108 570,160 596,310 580,460 590,570 600,650 560,735",
                 "405,165 470,62 606,112 646,290 628,450 640,560 642,640 596,715",
                 count=5, shine=(0.25, 0.5, 0.76), tips=0.2, ragged=0.07)
    flick = tress("560,170 604,290 590,430 566,540 570,620 530,680", 44, 0.5, (0.2, 0.6))
    return Style(GOLDEN, tail + flick, _swept_up() + _side_fringe(), place(bow(SKY, 76), 428, 160, 1, 18))


def twin_braids():
    gathered = sheet("381,264 330,284 256,342 221,440 232,530 232,622",
                     "381,206 312,216 224,292 192,420 198,530 216,630",
                     "381,142 286,164 194,260 162,410 170,520 200,618",
                     count=4, shine=(0.26, 0.74), tips=0.12, ragged=0.02)
    tuft = sheet("202,850 226,890 226,935 202,978", "180,850 154,890 156,930 184,966", count=3, shine=(0.4,), tips=0.5)
    plait = tuft + braid("210,600 200,680 191,760 191,846", 10, 100, 66)
    bangs = paired(tress("382,232 350,272 290,312 240,362 218,420", 40, 0.35, (0.3,)))
    return Style(COPPER, _crown(), paired(plait + gathered) + bangs,
                 both_sides(place(bow(MINT, 50), 191, 866, 1, 2), AXIS))


def bob():
    side = sheet("380,215 290,250 232,350 222,460 246,560 298,632", "380,185 262,212 190,340 176,470 200,590 272,656",
                 "380,144 254,178 168,322 138,470 160,596 240,660", count=4, shine=(0.24, 0.66), tips=0.2, ragged=0.04)
    return Style(PLUM, _crown() + _nape(648), paired(side) + _full_fringe(), place(star_slides(), 536, 300, 1, 28))


def top_bun():
    return Style(CARAMEL, bun(380, 116, 92), _swept_up() + _tendrils() + paired(
        sheet("381,266 340,282 282,318 238,368 220,446", "381,236 322,228 252,268 208,346 212,432",
              count=2, shine=(0.38,), tips=0, ragged=0)), place(tiara(), 380, 192))


def ringlet_pigtails():
    spring = sheet("250,286 215,286 200,326 190,390", "240,256 176,232 124,290 128,390", count=3, shine=(0.42,), tips=0)
    tails = shaded(ringlet("190,400 194,500 210,610", 5, 76, 58), 0.3) + ringlet("152,380 140,510 152,650", 6, 96, 64)
    return Style(STRAWBERRY, _crown() + paired(spring + tails), _curtains() + _side_fringe(),
                 both_sides(place(bow(ROSE, 62), 214, 254, 1, -52), AXIS))


def side_braid():
    gathered = sheet("322,258 380,292 470,326 532,400 532,500 506,580 516,664",
                     "328,212 410,206 510,262 572,380 574,490 552,580 534,672",
                     "336,150 440,150 548,222 602,360 606,480 590,580 552,660",
                     count=4, shine=(0.24, 0.72), tips=0.12, ragged=0.02)
    tucked = sheet("326,258 284,284 244,338 226,390 220,446", "340,150 268,178 204,256 188,346 208,428",
                   count=3, shine=(0.4,), tips=0, ragged=0)
    tuft = sheet("564,880 542,920 546,960 574,995", "588,880 608,915 604,950 592,982", count=3, shine=(0.4,), tips=0.5)
    plait = tuft + braid("544,630 562,710 576,800 576,878", 9, 132, 74)
    flowers = ((LILAC, 240, 258, 1.05, -50), (PINK, 560, 626, 0.62, -30),
               (SKY, 552, 756, 0.5, 40), (LILAC, 576, 890, 0.66, 0))
    return Style(FLAXEN, _crown(), _tendrils()[:1] + tucked + plait + gathered,
                 group(place(blossoms(tones), *spot) for tones, *spot in flowers))


def big_curls():
    def ring(radius, size, angles, shade):
        locks = []
        for n, angle in enumerate(angles):
            x, y = polar(radius + n // 2 % 2 * 8, angle)
            locks += curl(AXIS + x, 420 + y * 1.2, size - n % 3 * 4, angle + n * 67, 1 if angle > 0 else -1)
        return shaded(locks, shade)

    def both(*angles):
        return [angle * side for angle in angles for side in (1, -1)]

    cloud = (shaded(bun(AXIS, 400, 225), 1) + ring(185, 54, both(162, 148), 0.5) + ring(150, 54, both(140), 0.55)
             + ring(208, 56, both(136, 119, 102, 85, 68, 51, 34, 17) + [0], 0.15)
             + ring(172, 46, both(126, 107, 88), 0.1))
    hairline = (ring(178, 42, both(80), 0) + ring(184, 44, both(62), 0) + ring(180, 46, both(42, 22) + [0], 0)
                + ring(138, 38, both(48, 28, 9), 0))
    return Style(COCOA, cloud, hairline, place(butterfly(LEMON, 56), 526, 232, 1, 28))


def double_buns():
    bangs = sheet("381,240 368,284 326,322 262,338", "381,196 330,222 288,280 228,322",
                  count=2, shine=(0.45,), tips=0.55)
    return Style(CANDY, _crown() + paired(bun(228, 180, 80, -38)), _tendrils() + _curtains() + paired(bangs),
                 both_sides(place(scrunchie(MINT), 256, 212, 1, -38), AXIS))


def sleek():
    side = sheet("381,262 322,286 250,345 222,450 236,580 238,720 226,850 206,985",
                 "381,215 300,222 212,315 184,450 186,580 186,720 176,850 188,965",
                 "381,142 274,170 186,286 160,440 150,580 140,715 132,830 162,935",
                 count=4, shine=(0.18, 0.52, 0.8), tips=0.2, ragged=0.05)
    return Style(MIDNIGHT, _crown() + _nape(790), paired(side), headband(PINK))


STYLES = (long_waves, high_ponytail, twin_braids, bob, top_bun, ringlet_pigtails, side_braid, big_curls, double_buns,
          sleek)
