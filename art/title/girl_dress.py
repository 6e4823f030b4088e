"""The title girl's party dress, in bust space, which goes on down to her knees here."""

from art.girl.face import neck
from art.girl.shape import AXIS
from art.kit.curves import along, smooth, taper
from art.kit.jewels import set_gem
from art.kit.motifs import bow, leafy_rose, sparkles
from art.kit.palette import CREAM, GOLD, LILAC, MINT, PINK, ROSE, WHITE, mix
from art.kit.svg import (blurred, both_sides, circle, glow, group, inside, line, linear, path, place, radial, rounded,
                         shadowed)
from art.kit.widgets import gold_edge, pearls

WAIST_Y = 1044
HEM_Y = 1570


def _satin(outline, tones, *details):
    paint = radial((0, mix(tones.light, tones.pale, 0.3)), (0.55, mix(tones.mid, tones.light, 0.2)), (1, tones.mid),
                   centre=(0.45, 0.35), radius=0.65)
    return (path(outline, paint) + inside(outline, blurred(line(outline, tones.dark, 26, opacity=0.7), 11), *details)
            + line(outline, tones.line, 2.6))


def _folds(courses, tones, width):
    """Each fold is a soft valley with a bright ridge beside it."""
    valleys = group(path(taper(course, width, 0.65), tones.dark, opacity=0.6) for course in courses)
    ridges = group(path(taper(course, width * 0.7), tones.pale, opacity=0.7) for course in courses)
    creases = group(path(taper(course, 3.4, 0.3), tones.line, opacity=0.45) for course in courses)
    return blurred(valleys + place(ridges, width * 0.9), width / 5) + creases


def _lace(course, count, radius):
    scallop = (circle(0, 0, radius, linear(CREAM.mid, WHITE), CREAM.line, 1.6)
               + circle(0, radius * 0.45, radius * 0.17, CREAM.dark))
    return group(place(scallop, x, y, 1, heading) for x, y, heading in along(course, count))


def _underskirt():
    outline = f"M290 {WAIST_Y - 20}C150 1100 60 1340 20 {HEM_Y}H740C700 1340 610 1100 470 {WAIST_Y - 20}Z"

    def flounce(y):
        hem = [(100 + 35 * i, y + 8 * (-1) ** i - (i - 8) ** 2 * 0.9) for i in range(17)]
        cloth = f"{smooth(hem)}L{AXIS} 920Z"
        gathers = [[(AXIS + (x - AXIS) * 0.7, low - 110), (AXIS + (x - AXIS) * 0.87, low - 55), (x, low)]
                   for x, low in hem[1::2]]
        return (shadowed(path(cloth, linear((0.6, LILAC.light), (1, LILAC.pale))), LILAC.dark, 7, (0, 10), 0.6)
                + _folds(gathers, LILAC._replace(dark=LILAC.mid), 14) + gold_edge(smooth(hem), 3.5))

    return inside(outline, map(flounce, (1640, 1535, 1435, 1340, 1250, 1165)))


def skirt():
    """Satin drapes that part over lilac flounces."""
    edge = [(AXIS, 1054), (346, 1190), (280, 1345), (200, 1475), (110, HEM_Y)]
    drape = smooth(edge) + f"H4C0 1330 70 1090 284 {WAIST_Y - 24}H{AXIS}Z"
    folds = ([(350, 1064), (286, 1230), (166, 1470)], [(322, 1060), (196, 1230), (76, 1550)],
             [(296, 1054), (136, 1196), (40, 1440)])
    twinkles = sparkles((224, 1150, 11), (140, 1280, 15), (250, 1280, 10), (84, 1410, 11), (168, 1400, 13),
                        (300, 1160, 8))
    trim = _lace(edge[::-1], 27, 17)
    return _underskirt() + both_sides(
        shadowed(trim, LILAC.line, 6, (4, 6)) + _satin(drape, PINK, _folds(folds, PINK, 24), twinkles)
        + gold_edge(smooth(edge), 5) + place(leafy_rose(ROSE, 29), 284, 1338), AXIS)


def sleeve():
    """The puffed sleeve on the left of the picture."""
    outline = "M268 742C220 716 146 738 130 806C122 846 136 876 156 892Q204 916 250 902C280 860 290 790 268 742Z"
    folds = ([(236, 740), (176, 790), (170, 890)], [(252, 750), (218, 810), (206, 900)],
             [(264, 770), (256, 830), (236, 898)])
    cuff = [(154, 888), (200, 906), (250, 900)]
    return (place(_lace(cuff, 7, 12), 0, 8)
            + _satin(outline, PINK, _folds(folds, PINK, 14), glow(172, 784, 24, 36, WHITE, 0.6))
            + gold_edge(smooth(cuff), 8))


def bodice():
    """With her neck, a lace collar, a necklace and a sash."""
    outline = (f"M300 706Q{AXIS} 810 460 706L520 738C530 800 522 870 504 924C492 962 480 1000 478 {WAIST_Y}H282"
               "C280 1000 268 962 256 924C238 870 230 800 240 738Z")
    panel = f"M316 740C322 850 346 950 356 {WAIST_Y}H404C414 950 438 850 444 740Z"
    lacing = group(line(f"M{AXIS - half} {y}l{2 * half - 6} 48", GOLD.mid, 4)
                   + circle(AXIS - half, y, 5, GOLD.light, GOLD.line, 1)
                   for half, y in ((50, 828), (42, 876), (34, 924)))
    front = path(panel, linear(LILAC.pale, LILAC.light)) + gold_edge(panel, 4) + both_sides(lacing, AXIS)
    seams = both_sides(_folds([[(280, 810), (292, 920), (316, 1024)]], PINK, 12), AXIS)
    neckline = [(292, 708), (326, 752), (AXIS, 770), (434, 752), (468, 708)]
    collar = (place(_lace(neckline, 11, 19), 0, 12) + line(smooth(neckline), WHITE, 22)
              + gold_edge("M300 704Q380 814 460 704", 4))
    necklace = pearls([(332, 676), (350, 704), (AXIS, 714), (410, 704), (428, 676)], 12, 6)
    sash = f"M274 1004Q{AXIS} 1024 486 1004L486 1050Q{AXIS} 1080 274 1050Z"
    return (inside(rounded(290, 560, 180, 220), neck()) + _satin(outline, PINK, front, seams) + collar + necklace
            + place(set_gem("heart", ROSE, 24), AXIS, 730)
            + shadowed(_satin(sash, MINT) + place(bow(MINT, 70), 452, 1046, 1, -10), PINK.line))
