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
from art.kit.svg import both_sides, glow, group, line, linear, masked, path, place, rect

SHOWN_AT = 0.85
SQUEEZE = TRUE_SCALE / SHOWN_AT
SIZE = (230, 900)
# Between his eyes, from the upper left corner of his picture.
EYE_PIXEL = (103, 95)
EYE_Y = EYE_PIXEL[1] / SQUEEZE
HEAD_SCALE = 0.305
# He leans his head towards her, so his body stands a little to the right of his eyes.
HEAD_TILT = -5
BODY_X = 6

_SUIT = Tones("#dbeaff", "#7fb0f2", "#4a80d8", "#2f56a8", "#1f3878")
_LAPEL = Tones("#b9d0ff", "#5a80d0", "#30509f", "#233b80", "#182a60")


def _on_neck(drawing):
    return place(place(drawing, -AXIS, -EYES[0][1]), 0, EYE_Y, HEAD_SCALE, HEAD_TILT)


def _shoe():
    """Turned out to the right, with the ankle at (0, 0)."""
    upper = "M-15-8H14C17 6 27 15 38 22C52 30 50 42 34 42C18 42 6 35-3 31L-16 27C-20 18-17 4-15-8Z"
    sole = path("M-17 22L48 33C50 44 42 47 32 47C18 47 8 42 0 37V40L-16 35Z", CHESTNUT.line)
    leather = CHESTNUT._replace(mid=CHESTNUT.dark, dark=CHESTNUT.line)
    return sole + panel(upper, leather, glow(28, 27, 17, 10, CHESTNUT.light), glow(-6, 16, 9, 10, CHESTNUT.mid),
                        stroke([(24, 22), (34, 25), (41, 31)], 3, WHITE, 0.85),
                        line("M17 36Q18 24 30 18M4 13l11-4M8 18l11-4", CHESTNUT.light, 1.2), depth=3)


def _trouser_leg(outline, pleat, creases):
    return panel(outline, _SUIT, sheen(pleat, 18, _SUIT.light, 0.7), stroke(pleat, 1.8, _SUIT.pale, 0.55),
                 strokes(creases, 2.6, _SUIT.dark), depth=7)


def _legs():
    """His weight is on one leg, and the other is set out to the side."""
    easy = _trouser_leg("M-2 400H54C61 470 61 550 58 620C66 680 70 740 75 797Q60 800 42 808C32 750 21 690 14 634"
                        "C8 590 0 545-2 500Z", [(28, 470), (35, 625), (59, 800)],
                        [[(16, 628), (26, 640), (42, 641)], [(20, 650), (28, 656), (38, 656)],
                         [(42, 784), (56, 787), (70, 776)]])
    standing = _trouser_leg("M4 400H-54C-62 480-56 560-49 630C-50 690-45 750-43 806Q-27 807-8 813C-6 750-4 690-7 634"
                            "C-3 590 3 540 4 500Z", [(-28, 470), (-28, 630), (-27, 806)],
                            [[(2, 506), (-12, 498), (-28, 482)], [(-9, 640), (-20, 647), (-34, 645)],
                             [(-9, 790), (-24, 795), (-41, 786)]])
    # The last of these joins his feet to the shadow that the scene lays in front of them.
    grounded = (glow(-38, 851, 50, 19, SHADOW, 0.55) + glow(70, 844, 48, 19, SHADOW, 0.55)
                + glow(12, 858, 106, 32, SHADOW, 0.34))
    return grounded + place(_shoe(), 58, 803, 0.96, -4) + easy + place(_shoe(), -25, 807, (-0.92, 1), -6) + standing


def _shirt_and_waistcoat():
    neck = solid([limb([(0, 150, 36), (0, 196, 36)])], TAN, 4, TAN.light, 0.7) + glow(0, 168, 20, 12, TAN.line, 0.7)
    collar = panel("M0 197L19 179L27 190L17 215Z", SNOW, depth=1.5)
    waistcoat = symmetric([(0, 306), (0, 306), (18, 266), (34, 216), (34, 216), (46, 420), (46, 420), (16, 438),
                           (16, 438), (0, 420), (0, 420)])
    brocade = group(path(f"M{x + row % 2 * 6} {y}l2.5 4-2.5 4-2.5-4Z", HONEY.pale, opacity=0.7)
                    for row, y in enumerate(range(230, 440, 10)) for x in range(-48, 48, 12))
    wing = panel("M2 200C10 194 20 188 25 190Q29 203 25 216C20 218 10 212 2 207Z", CANDY,
                 strokes([[(4, 202), (11, 200), (19, 198)], [(4, 205), (11, 207), (19, 209)]], 1.8, CANDY.dark),
                 depth=2)
    tie = both_sides(wing) + panel("M-5 197H5Q7 203 5 210H-5Q-7 203-5 197Z", CANDY, depth=1.5)
    return (neck + panel("M-24 188Q0 204 24 188L40 330H-40Z", SNOW, line("M-5 210V320M5 210V320", SNOW.dark, 0.9))
            + group(place(pearl(2.2), 0, y) for y in (234, 258, 282)) + both_sides(collar) + lifted(tie, SNOW, 2)
            + panel(waistcoat, HONEY, brocade, line("M0 306V420", HONEY.line, 1))
            + group(place(pearl(3.4, GOLD), 0, y) for y in range(322, 410, 27)))


def _jacket_front():
    outline = ("M22 184C36 196 56 199 70 209C69 260 58 310 53 362C56 400 63 436 65 468C50 480 34 474 27 452"
               "C18 420 13 392 14 360C22 300 26 240 22 184Z")
    lapel = "M21 182L40 200L47 230L37 236L50 244C42 290 28 330 14 362C19 300 24 240 21 182Z"
    pocket = panel("M30 408L56 404L58 414L32 418Z", _LAPEL, depth=1.5)
    return (panel(outline, _SUIT, sheen([(52, 220), (42, 360), (44, 460)], 16, _SUIT.light),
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


def _rose():
    """Held at (0, 0)."""
    stem = "M2 30Q1-10-3-46"
    return (line(stem, FERN.line, 4) + line(stem, FERN.mid, 2.2) + place(leaf(FERN, 11), 11, -30, turn=55)
            + place(leaf(FERN, 10), -11, -27, turn=-60) + place(rose(CHERRY, 20), -3, -56))


def _arm_with_rose():
    fingers = group(_hand([(14, y + 2, 8), (2, y, 7.6), (tip, y + 1.5, 6.4)], ())
                    for tip, y in ((-3, 12), (-6, 5.5), (-7, -1.5), (-6, -8.5)))
    thumb = _hand([(22, -2, 12), (12, -13, 9), (2, -17, 7)], ())
    back = masked(_hand([(38, 11, 19), (25, 5, 24), (14, 2, 29)], ()),
                  rect(0, -30, 60, 60, linear("#000", WHITE, start=(6, 0), end=(13, 0), absolute=True)))
    return (place(lifted(_rose(), _SUIT, 2) + thumb + fingers + back, 24, 312, turn=8)
            + panel("M57 313L68 317L57 342L47 336Z", SNOW, depth=2)
            + _sleeve("M66 207C84 210 90 232 96 262C102 296 114 326 115 348C115 368 100 372 86 364L53 343Q55 326 65 313"
                      "L81 322C72 302 61 282 59 260C58 240 60 220 66 207Z",
                      [(74, 218), (86, 286), (99, 344), (66, 330)],
                      [[(79, 321), (90, 328), (97, 341)], [(79, 318), (88, 315), (99, 320)]])
            + group(place(pearl(2.2, GOLD), x, y) for x, y in ((64, 342), (70, 346))))


@asset("P6_Char_Boy.png")
def partner():
    trunk = _shirt_and_waistcoat() + lifted(both_sides(_jacket_front()), _SUIT) + _resting_arm() + _arm_with_rose()
    body = _legs() + place(trunk, 0, -13)
    drawing = place(body, BODY_X) + _on_neck(partner_head.head())
    return Picture(drawing, (-EYE_PIXEL[0], 0, SIZE[0], SIZE[1] / SQUEEZE), (1, SQUEEZE))


@asset("P6_Boy_EB.png")
def blink():
    return Picture(_on_neck(partner_head.closed_eyes()), around((0, EYE_Y), 100, 40 / SQUEEZE), (1, SQUEEZE))
