"""The blouse that she wears in the studio, in bust space."""

from art.girl.shape import AXIS
from art.kit.curves import along, smooth, taper
from art.kit.jewels import pearl, set_gem
from art.kit.palette import CREAM, LILAC, MINT, PINK, SHADOW, SKIN, WHITE
from art.kit.svg import blurred, both_sides, circle, glow, group, inside, line, linear, path, place, radial, shadowed

BODICE = ("M326 680C334 712 356 726 380 728C404 726 426 712 434 680C448 700 480 714 560 738L548 880"
          "C540 930 526 980 520 1024H240C234 980 220 930 212 880L200 738C280 714 312 700 326 680Z")
PUFF = "M226 728C186 728 146 748 128 790C114 824 110 858 118 884C146 902 186 906 216 894C232 846 242 780 226 728Z"
ARM = "M124 880C117 920 114 975 112 1030H186C192 985 208 935 212 886Z"
SASH = "M228 984Q380 1010 532 984V1030H228Z"
COLLAR = [(380, 728), (370, 757), (340, 773), (305, 765), (282, 739), (280, 712)]


def _dots(left, top, columns, rows):
    return group(circle(left + 36 * i + 18 * (j % 2), top + 30 * j, 3.2, WHITE, opacity=0.6)
                 for i in range(columns) for j in range(rows))


def _lace(edge, count, radius):
    return group(circle(x, y, radius, WHITE, CREAM.dark, 1.2) for x, y, _ in along(edge, count))


def _bodice():
    folds = group(path(taper(fold, 9), PINK.dark, opacity=0.25)
                  for fold in ([(300, 800), (292, 900), (300, 1020)], [(250, 850), (256, 930), (274, 1010)]))
    modelling = glow(290, 800, 70, 70, PINK.pale, 0.45) + glow(220, 910, 50, 190, PINK.dark, 0.7) + blurred(folds, 2)
    placket = (both_sides(_lace([(361, 750), (361, 1030)], 22, 7.5), AXIS)
               + path("M361 730H399V1030H361Z", linear(CREAM.mid, WHITE, CREAM.mid, end=(1, 0)), CREAM.dark, 1.2))
    buttons = group(place(pearl(8, LILAC), AXIS, y) for y in range(822, 990, 48))
    sash = (shadowed(path(SASH, linear(LILAC.light, LILAC.mid), LILAC.dark, 1.4), PINK.line, 3, (0, -2))
            + path(taper([(250, 995), (380, 1005), (510, 995)], 5), LILAC.pale, opacity=0.8))
    return (path(BODICE, linear("#ffa3cd", PINK.mid), PINK.dark)
            + inside(BODICE, _dots(182, 720, 12, 11), both_sides(modelling, AXIS), placket, buttons, sash))


def _arm():
    modelling = (blurred(line(ARM, "#eda083", 24, opacity=0.75), 8) + glow(150, 975, 17, 70, SKIN.pale, 0.7)
                 + glow(166, 908, 70, 30, "#dc8672", 0.8))
    return path(ARM, "#fdd2b6") + inside(ARM, modelling) + line(ARM, SKIN.line, 1.8)


def _sleeve():
    gathers = group(path(taper(fold, 6, 0.25), PINK.dark, opacity=0.4) for fold in (
        [(140, 894), (132, 860), (136, 822)], [(166, 900), (163, 868), (168, 838)],
        [(194, 900), (200, 866), (203, 830)], [(230, 746), (204, 750), (180, 768)],
        [(234, 774), (214, 780), (198, 796)]))
    cuff = [(116, 884), (140, 896), (180, 902), (216, 894)]
    return (_lace([(x, y + 9) for x, y in cuff], 9, 8)
            + path(PUFF, radial("#ffd3e8", "#ff9cc9", "#f368aa", centre=(0.45, 0.3), radius=0.75), PINK.dark)
            + inside(PUFF, _dots(104, 730, 4, 6), gathers) + line(smooth(cuff), MINT.dark, 11)
            + line(smooth(cuff), MINT.light, 8))


def _collar():
    leaf = smooth(COLLAR) + "C298 705 316 692 327 676C333 706 354 724 380 728Z"
    return (_lace([(372, 752), *COLLAR[2:-1], (279, 721)], 11, 7.5)
            + path(leaf, linear(CREAM.mid, WHITE, WHITE), CREAM.dark, 1.6)
            + line("M369 734C360 764 318 772 296 738Q289 726 290 716", PINK.mid, 1.8, stroke_dasharray="4 6"))


def _ribbon():
    satin = linear(MINT.pale, MINT.mid, MINT.dark)
    tail = "M378 740C368 760 358 778 346 792L360 790L366 803C374 784 379 762 381 742Z"
    loop = "M378 736C364 720 344 714 338 724C333 734 335 750 341 756C352 760 368 750 378 742Z"
    half = (path(tail, satin, MINT.line, 1.4) + path(loop, satin, MINT.line, 1.4)
            + path(taper([(374, 739), (362, 737), (350, 740)], 4, 0.2), MINT.dark))
    return both_sides(half, AXIS) + place(set_gem("heart", PINK, 19), AXIS, 739)


def blouse():
    """Her body from the collar down, with her arms."""
    return (_bodice() + both_sides(_arm() + _sleeve(), AXIS)
            + shadowed(both_sides(_collar(), AXIS), PINK.line, 3, (0, 4)) + shadowed(_ribbon(), SHADOW, 2, (0, 3), 0.3))
