"""The girl in her robe and hair towel, in the layers that the spa stacks."""

from art.girl import face
from art.girl.hair import CAST_SHADOW
from art.girl.locks import painted, paired, points, sheet, silhouette
from art.girl.shape import AXIS, HEAD
from art.kit.catalogue import asset
from art.kit.curves import smooth
from art.kit.motifs import flower, leaf
from art.kit.palette import CHESTNUT, CREAM, GOLD, LEAF, LILAC, MINT, PINK, SHADOW
from art.kit.svg import blurred, both_sides, faded, inside, line, mirrored, place, shadowed
from art.spa.frames import in_character_layer, over_character
from art.spa.materials import fluffy, fold, padded, terry

EYE_BOUNDS = (214, 352, 546, 472)
EYELIDS_AT = (380, 487.6)
TRIM = CREAM._replace(dark="#d9c4ee", line="#a88ad0")


def towelling(outline, bounds, *creases):
    """A lilac piece of cloth that shades whatever lies beneath it; the outline and creases are courses."""
    folds = (fold(points(crease), 5, LILAC) for crease in creases)
    piece = padded(fluffy(points(outline), 11), LILAC, terry(bounds, LILAC), folds, depth=24)
    return shadowed(piece, LILAC.line, 5, (0, 2), 0.35)


def plush(outline, bounds):
    return shadowed(padded(fluffy(points(outline), 13), TRIM, terry(bounds, TRIM), depth=16), SHADOW, 4, (0, 4), 0.3)


def robe():
    sleeve = towelling("150,1000 104,990 110,860 126,786 166,738 226,718 240,800 220,980", (100, 710, 250, 1000),
                       "138,790 160,812 192,820", "176,746 196,790 200,860")
    front = towelling("200,990 190,820 206,728 270,700 322,680 352,740 420,800 440,990", (180, 680, 440, 1000),
                      "232,740 246,790 246,860")
    collar = plush("334,652 340,690 366,728 412,766 440,830 380,834 310,790 266,734 268,690 300,660",
                   (260, 650, 450, 840))
    nape = plush("300,668 330,640 380,634 430,640 460,668 380,690", (300, 630, 460, 690))
    neck = inside("M300 560H460V800H300Z", face.neck())
    return nape + neck + both_sides(sleeve, AXIS) + mirrored(front, AXIS) + front + mirrored(collar, AXIS) + collar


def turban():
    """Two bands that cross over her forehead, under the twisted end of the towel."""
    twist = (towelling("300,150 306,96 352,58 416,52 466,84 478,150 390,180", (296, 46, 484, 180),
                       "322,130 344,88 396,66", "366,130 392,96 440,84", "414,134 436,112 464,108"))
    under = towelling("330,214 300,150 380,108 470,124 544,190 576,290 570,376 546,428 530,350 480,270 400,226",
                      (296, 100, 584, 430), "400,170 480,206 540,286 556,380", "430,136 500,170 552,246")
    over = towelling("214,428 190,376 184,290 214,192 290,126 380,104 440,112 436,166 392,218 300,256 232,340",
                     (178, 100, 446, 430), "204,380 220,284 296,204 408,160", "204,262 256,180 330,136 412,122",
                     "262,262 330,214 396,192")
    posy = (place(leaf(LEAF, 26), 546, 222, turn=155) + place(leaf(MINT, 24), 478, 146, turn=-50)
            + place(flower(PINK, 38), 518, 178, turn=12) + place(flower(CREAM, 17, 5, GOLD), 556, 204))
    return twist + under + over + shadowed(posy, LILAC.line, 3, (0, 3))


def peeping_hair():
    swept = sheet("380,246 334,272 266,302 229,356 213,416", "380,206 316,224 250,272 216,340 208,410",
                  count=3, shine=(0.36,), tips=0.3, ragged=0.05)
    locks = paired(swept)
    shadow = faded(blurred(place(silhouette(locks, CAST_SHADOW), 0, 6), 5), 0.3)
    return inside(HEAD, shadow) + painted(locks, CHESTNUT)


def hem():
    """The turned-up edge of the towel."""
    edge = plush("204,420 198,350 226,278 290,222 372,192 398,196 394,216 308,246 248,296 222,358 218,418",
                 (196, 186, 404, 424))
    stitches = line(smooth(points("210,410 210,354 237,287 299,234 386,204")), GOLD.mid, 1.8, stroke_dasharray="5 6")
    return mirrored(edge + stitches, AXIS) + edge + stitches


@asset("SV_Body-&-face.png")
def body():
    """Most of the hair towel is here, beneath the water drops that land on it, so that they can be seen and wiped."""
    return in_character_layer(robe() + turban() + face.head(), (386, 383), (84, 36, 676, 982))


@asset("SV_hair_towel.png")
def hairline():
    return over_character(peeping_hair() + hem(), (386, 382), (182, 176, 578, 460), shown_at=1)


@asset("SV_Eyeback.png")
def eye_whites():
    return in_character_layer(face.eye_whites(), (382, 383), EYE_BOUNDS)


@asset("SV_eyeballleft.png")
def irises():
    return in_character_layer(face.irises(0), (387, 384), EYE_BOUNDS)


@asset("SV_Lips.png")
def lips():
    return in_character_layer(face.lips(0), (387, 384), (316, 528, 444, 594))


@asset("SV_eyebrow.png")
def brows():
    return in_character_layer(face.brows(), (383, 382), (236, 328, 524, 380))


@asset("SV_Eyelesh.png")
def lashes():
    return over_character(face.liner() + face.lashes(0), EYELIDS_AT, EYE_BOUNDS)


@asset("SV_Eye_EB.png")
def closed_lids():
    return over_character(face.closed_eyes(), EYELIDS_AT, EYE_BOUNDS)
