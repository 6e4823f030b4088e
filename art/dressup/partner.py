"""The partner in the photo: a boy in a party suit who has brought a rose. x counts from his axis."""

from art.dressup import partner_head
from art.dressup.fabrics import CANDY, CHERRY, FERN, HONEY, SNOW
from art.dressup.partner_head import TAN
from art.dressup.trims import lifted
from art.girl.shape import AXIS, EYES
from art.kit.catalogue import TRUE_SCALE, Picture, around, asset
from art.kit.jewels import pearl
from art.kit.modelling import limb, panel, sheen, solid, stroke, strokes, symmetric
from art.kit.motifs import leaf, rose
from art.kit.palette import CHESTNUT, GOLD, SHADOW, WHITE, Tones
from art.kit.svg import both_sides, glow, group, line, path, place

SHOWN_AT = 0.85
SQUEEZE = TRUE_SCALE / SHOWN_AT
SIZE = (230, 900)
# Between his eyes, from the upper left corner of his picture.
EYE_PIXEL = (103, 95)
EYE_Y = EYE_PIXEL[1] / SQUEEZE
HEAD_SCALE = 0.305

_SUIT = Tones("#dbeaff", "#7fb0f2", "#4a80d8", "#2f56a8", "#1f3878")
_LAPEL = Tones("#b9d0ff", "#5a80d0", "#30509f", "#233b80", "#182a60")


def _on_neck(drawing):
    return place(place(drawing, -AXIS, -EYES[0][1]), 0, EYE_Y, HEAD_SCALE)


def _shoe():
    upper = "M14 850H48C50 866 58 876 64 888C70 902 58 908 44 907C28 906 14 896 12 884Z"
    sole = path("M12 884C14 898 28 904 44 905C56 906 66 902 66 894V901C64 916 24 916 12 893Z", CHESTNUT.line)
    leather = CHESTNUT._replace(mid=CHESTNUT.dark, dark=CHESTNUT.line)
    grounded = glow(36, 908, 48, 20, SHADOW, 0.5) + sole
    return grounded + panel(upper, leather, glow(46, 890, 14, 9, CHESTNUT.light),
                            stroke([(40, 886), (50, 885), (57, 891)], 3, WHITE, 0.8),
                            line("M24 892Q36 876 58 879M28 868l12-2M30 873l13-2", CHESTNUT.light, 1), depth=3)


def _trouser_leg():
    outline = "M-2 430H56C62 520 58 590 54 650C55 720 53 790 53 832Q34 830 10 840C9 790 8 720 9 652C6 610 2 570-2 536Z"
    creases = [[(12, 648), (24, 658), (40, 656)], [(14, 668), (22, 673), (32, 672)], [(12, 812), (28, 820), (50, 812)],
               [(2, 540), (16, 530), (32, 512)]]
    return panel(outline, _SUIT, sheen([(28, 500), (29, 640), (30, 820)], 16, _SUIT.light, 0.7),
                 stroke([(33, 520), (32, 660), (33, 828)], 1.8, _SUIT.pale, 0.55), strokes(creases, 2.4, _SUIT.dark),
                 depth=6)


def _shirt_and_waistcoat():
    neck = solid([limb([(0, 150, 36), (0, 196, 36)])], TAN, 4, TAN.light, 0.7) + glow(0, 168, 20, 12, TAN.line, 0.7)
    collar = panel("M0 197L19 179L27 190L17 215Z", SNOW, depth=1.5)
    waistcoat = symmetric([(0, 306), (0, 306), (18, 266), (34, 216), (34, 216), (46, 450), (46, 450), (16, 468),
                           (16, 468), (0, 450), (0, 450)])
    brocade = group(path(f"M{x + row % 2 * 6} {y}l2.5 4-2.5 4-2.5-4Z", HONEY.pale, opacity=0.7)
                    for row, y in enumerate(range(230, 470, 10)) for x in range(-48, 48, 12))
    wing = panel("M2 200C10 194 20 188 25 190Q29 203 25 216C20 218 10 212 2 207Z", CANDY,
                 strokes([[(4, 202), (11, 200), (19, 198)], [(4, 205), (11, 207), (19, 209)]], 1.8, CANDY.dark),
                 depth=2)
    tie = both_sides(wing) + panel("M-5 197H5Q7 203 5 210H-5Q-7 203-5 197Z", CANDY, depth=1.5)
    return (neck + panel("M-24 188Q0 204 24 188L40 330H-40Z", SNOW, line("M-5 210V320M5 210V320", SNOW.dark, 0.9))
            + group(place(pearl(2.2), 0, y) for y in (234, 258, 282)) + both_sides(collar) + lifted(tie, SNOW, 2)
            + panel(waistcoat, HONEY, brocade, line("M0 306V450", HONEY.line, 1))
            + group(place(pearl(3.4, GOLD), 0, y) for y in range(324, 440, 27)))


def _jacket_front():
    outline = ("M22 184C36 196 58 200 72 208C70 260 60 310 57 370C60 420 66 460 67 502C48 514 30 508 24 484"
               "C16 440 13 400 14 360C22 300 26 240 22 184Z")
    lapel = "M21 182L40 200L47 230L37 236L50 244C42 290 28 330 14 362C19 300 24 240 21 182Z"
    pocket = panel("M32 428L60 424L61 436L33 440Z", _LAPEL, depth=1.5)
    return (panel(outline, _SUIT, sheen([(52, 220), (42, 360), (44, 490)], 16, _SUIT.light),
                  strokes([[(18, 372), (36, 380), (54, 376)]], 2.4, _SUIT.dark))
            + lifted(panel(lapel, _LAPEL, sheen([(32, 204), (34, 260), (20, 340)], 7, _LAPEL.light), depth=2), _SUIT, 2)
            + pocket)


def _sleeve(outline, spine, creases):
    return lifted(panel(outline, _SUIT, sheen(spine, 12, _SUIT.light), strokes(creases, 2.4, _SUIT.dark)), _SUIT, 2)


def _hand(palm, fingers):
    return solid([limb(joints) for joints in (palm, *fingers)], TAN, 2.4, TAN.light, 0.7)


def _resting_arm():
    fingers = ([(-88, 484, 7), (-89, 502, 6.4), (-84, 514, 5)], [(-83, 486, 7), (-83, 507, 6.6), (-77, 520, 5.2)],
               [(-77, 486, 7), (-76, 505, 6.6), (-71, 517, 5.2)], [(-73, 468, 10), (-66, 484, 7.6), (-65, 497, 5.6)])
    gaps = strokes([[(-86, 494), (-86, 505), (-82, 515)], [(-80, 494), (-79.5, 506), (-74, 518)]], 1.1, TAN.line)
    return (_hand([(-80, 450, 18), (-81, 468, 21), (-82, 484, 22)], fingers) + gaps
            + panel("M-93 440H-67V458H-92Z", SNOW, depth=2)
            + _sleeve("M-68 206C-84 210-88 236-90 270C-94 310-98 340-97 370L-95 449Q-80 454-65 449"
                      "C-64 410-62 370-61 340C-56 290-56 240-68 206Z", [(-76, 220), (-80, 330), (-82, 440)],
                      [[(-62, 336), (-72, 346), (-86, 346)], [(-63, 352), (-70, 358), (-80, 360)]]))


def _arm_with_rose():
    stem = (line("M20 372Q16 330 10 286", FERN.line, 4) + line("M20 372Q16 330 10 286", FERN.mid, 2.2)
            + place(leaf(FERN, 12), 25, 302, turn=50) + place(leaf(FERN, 10), 2, 306, turn=-60)
            + place(rose(CHERRY, 19), 9, 276))
    fingers = group(_hand([(30, y + 2, 7.4), (18, y, 7.2), (10 + n, y + 1, 6.2)], ())
                    for n, y in reversed(list(enumerate((331, 338, 345, 351.5)))))
    back_of_hand = _hand([(56, 350, 18), (42, 344, 23), (33, 342, 26)], [[(40, 336, 11), (29, 326, 8), (18, 323, 6.4)]])
    knuckles = group(path(limb([(34, y + 2, 6), (20, y, 6)]), TAN.light) for y in (331, 338, 345, 351.5))
    return (lifted(stem, _SUIT, 2) + fingers + back_of_hand + knuckles
            + panel("M54 336L66 339L60 366L48 362Z", SNOW, depth=2)
            + _sleeve("M68 206C86 210 92 236 98 268C104 300 116 336 116 358C114 376 100 380 86 376L54 366Q54 348 61 335"
                      "L80 336C70 310 60 284 59 260C58 240 62 220 68 206Z",
                      [(74, 218), (86, 290), (100, 350), (66, 350)],
                      [[(78, 336), (90, 338), (100, 348)], [(78, 332), (88, 326), (98, 328)]])
            + group(place(pearl(2.2, GOLD), x, y) for x, y in ((65, 361), (72, 363))))


@asset("P6_Char_Boy.png")
def partner():
    legs = place(_shoe(), 0, -30) + _trouser_leg()
    trunk = _shirt_and_waistcoat() + lifted(both_sides(_jacket_front()), _SUIT) + _resting_arm() + _arm_with_rose()
    drawing = both_sides(legs) + place(trunk, 0, -11) + _on_neck(partner_head.head())
    return Picture(drawing, (-EYE_PIXEL[0], 0, SIZE[0], SIZE[1] / SQUEEZE), (1, SQUEEZE))


@asset("P6_Boy_EB.png")
def blink():
    return Picture(_on_neck(partner_head.closed_eyes()), around((0, EYE_Y), 100, 34 / SQUEEZE), (1, SQUEEZE))
