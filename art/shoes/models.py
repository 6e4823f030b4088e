"""The seven shoe models. Each has a wall under both ends of a belt and a toe for an ornament to sit on."""

from art.kit.curves import along, lerp, polygon, shifted, smooth, taper
from art.kit.jewels import DIAMOND, gem, pearl, wire
from art.kit.motifs import BLADE, flower, heart, shine, star
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, LILAC, MINT, PINK, ROSE, SILVER, SKY, WHITE, Tones
from art.kit.patterns import strung
from art.kit.svg import circle, ellipse, glow, group, inside, line, linear, path, place
from art.shoes.cobbling import (FAR_RIM, Shoe, binding, flat_sole, footprint, glints, gloss, hallmark, insole, joined,
                                leather, lining, sole, stitches)

# Edges that models share. A topline runs from the far side to the heel; a welt from the heel to the toe.
TOPLINE = [(200, 698), (198, 730), (218, 752), (254, 746), (294, 704), (336, 648), (376, 600), (397, 556)]
COUNTER = [(397, 556), (412, 592), (417, 634), (406, 672)]
ARCHED_WELT = [(406, 672), (370, 702), (336, 750), (302, 806), (250, 842), (186, 858), (142, 853), (127, 832)]
FLAT_WELT = [(414, 664), (396, 704), (352, 754), (308, 812), (254, 848), (188, 862), (144, 852), (128, 824)]
ROUND_TOE = [(128, 824), (138, 786), (168, 744), (200, 698)]
FLAT_COUNTER = [(397, 556), (411, 588), (417, 628), (414, 664)]

TANGERINE = Tones("#fff6dc", "#ffcb6b", "#ff9d2e", "#ef6c1f", "#b04218")

TOE_GLOSS = [(176, 752), (154, 786), (144, 822)]
HEEL_GLOSS = [(397, 596), (400, 630), (388, 664)]
FLAT_SHADOW = shifted(FLAT_WELT[:-1], 0, 14)
HEELED_SHADOW = ([(160, 860), (240, 852), (304, 812)], [(320, 796), (384, 784)])


def _low_lining(topline, tones):
    return lining(FAR_RIM, topline, tones, insole(tones))


def _slim_heel(tones, *details):
    tip = sole([(371, 776), (395, 776)], [(395, 788), (383, 793), (371, 788)], GOLD)
    stem = joined([(410, 656), (402, 700), (392, 745), (395, 779)], [(395, 779), (383, 783), (371, 779)],
                  [(371, 779), (372, 745), (364, 722), (348, 722)])
    return tip + leather(stem, tones, *details, gloss([(385, 704), (381, 736), (381, 772)], 5))


def party_pump():
    toe = [(127, 832), (138, 790), (168, 744), (200, 698)]
    dots = (circle(x + 13 * (y // 26 % 2), y, 3.6, WHITE, opacity=0.6)
            for x in range(120, 420, 26) for y in range(560, 860, 26))
    body = leather(joined(TOPLINE, COUNTER, ARCHED_WELT, toe), PINK, dots, gloss(TOE_GLOSS, 10), gloss(HEEL_GLOSS, 8),
                   gloss([(312, 738), (286, 786), (246, 816)], 7, 0.6))
    beads = strung(pearl(6.5), TOPLINE, 26)
    upper = _slim_heel(PINK) + flat_sole(ARCHED_WELT[1:], 10, GOLD) + body + binding(TOPLINE) + beads
    return Shoe(footprint(*HEELED_SHADOW) + _low_lining(TOPLINE, GOLD), upper, glints((150, 800, 18), (402, 612, 15)))


def ballet_flat(tones=LILAC):
    seams = "".join(f"M{230 + 30 * n} 540l-40 330M120 {560 + 32 * n}l310-30" for n in range(-3, 12))
    quilt = place(line(seams, tones.light, 2.4), 1.6, 2) + line(seams, tones.dark, 2)
    cap_edge = [(146, 768), (182, 782), (212, 816), (220, 866)]
    cap = (path(joined(cap_edge, [(110, 880), (110, 780)]), linear(tones.mid, tones.dark, tones.line), tones.line, 3)
           + stitches(shifted(cap_edge, -7, 6)))
    body = leather(joined(TOPLINE, FLAT_COUNTER, FLAT_WELT, ROUND_TOE), tones, quilt, cap, gloss(HEEL_GLOSS, 7, 0.7),
                   gloss([(156, 788), (144, 812), (150, 836)], 9))
    scallops = group(circle(x, y, 11, WHITE, CREAM.line, 1.6) + circle(x + 2, y + 4, 2.4, tones.mid)
                     for x, y, _ in along(shifted(TOPLINE[1:], 2, 6), 16))
    upper = flat_sole(FLAT_WELT, 10, CREAM) + body + scallops + binding(TOPLINE)
    return Shoe(footprint(FLAT_SHADOW) + _low_lining(TOPLINE, PINK), upper, glints((148, 812, 16)))


def _fur(points, count, radius):
    """A fluffy roll along the points."""
    tufts = [(x, y + (4 if n % 2 else -4)) for n, (x, y, _) in enumerate(along(points, count))]
    curls = (path(taper([(x - 9, y + 4), (x - 1, y + 11), (x + 9, y + 6)], 3), CREAM.dark) for x, y in tufts)
    return group((circle(x, y, radius + 1.6, CREAM.line) for x, y in tufts),
                 (circle(x, y, radius, CREAM.dark) for x, y in tufts),
                 (circle(x - 1, y - 4, radius - 3.5, CREAM.light) for x, y in tufts), curls)


def ankle_boot():
    cuff = [(254, 452), (280, 472), (322, 478), (362, 468), (380, 448)]
    rim = [(254, 452), (276, 428), (318, 420), (360, 426), (380, 448)]
    back = [(380, 448), (384, 500), (402, 560), (417, 622), (406, 672)]
    front = [(127, 832), (136, 788), (168, 742), (204, 686), (238, 618), (258, 550), (254, 452)]
    placket = [(330, 480), (334, 540), (326, 596), (350, 648), (372, 700)]
    wing = [(172, 734), (214, 740), (258, 776), (282, 826)]
    brogue = group(circle(x, y, 2.6, ROSE.pale) for x, y, _ in along(shifted(wing, -5, 10), 12))
    creases = (path(taper(fold, 5), ROSE.dark) for fold in ([(254, 560), (274, 570), (298, 568)],
                                                           [(248, 582), (266, 592), (286, 592)]))
    body = leather(joined(cuff, back, ARCHED_WELT, front), ROSE, glow(262, 660, 56, 110, ROSE.light, 0.7),
                   line(smooth(placket), ROSE.line, 3), stitches(shifted(placket, -9, 0)),
                   line(smooth(wing), ROSE.line, 3), brogue, creases,
                   gloss(TOE_GLOSS, 10), gloss(HEEL_GLOSS, 8), gloss([(278, 500), (279, 524), (274, 550)], 8),
                   gloss([(256, 630), (236, 676), (210, 718)], 9, 0.8))
    buttons = group(place(pearl(9, GOLD), x, y) for x, y in ((350, 520), (352, 554), (349, 588)))
    heel = sole([(346, 716), (408, 660)], [(408, 664), (403, 720), (403, 772), (403, 772), (378, 786), (350, 778),
                                           (350, 778), (350, 750)], GOLD,
                (line(f"M340 {y}q34 18 70-6", GOLD.dark, 2) for y in (730, 746, 762)))
    upper = heel + flat_sole(ARCHED_WELT[1:], 14, GOLD) + body + buttons + _fur(cuff, 9, 21)
    return Shoe(footprint(*HEELED_SHADOW) + lining(rim, cuff, PINK) + _fur(rim, 9, 14), upper,
                glints((150, 800, 17), (280, 520, 14)))


def _laces():
    near, far = ([(x, y) for x, y, _ in along(side, 6)] for side in (
        [(306, 546), (296, 616), (268, 682), (238, 734)], [(262, 532), (250, 598), (220, 660), (190, 712)]))
    eyelets = (circle(x, y, 6, MINT.line, SILVER.light, 3) for x, y in near)
    crossings = (binding([a, *shifted([lerp(a, b, 0.5)], 0, -6), b], width=6)
                 for n in range(5) for a, b in ((far[n], near[n + 1]), (near[n], far[n + 1])))
    return group(path(joined(near, far[::-1]), MINT.dark, MINT.line, 2.5), eyelets, crossings)


def sneaker():
    collar = [(258, 498), (288, 498), (314, 522), (356, 520), (386, 490)]
    rim = [(258, 498), (290, 472), (330, 464), (368, 470), (386, 490)]
    back = [(386, 490), (398, 545), (416, 610), (414, 664)]
    front = [(128, 824), (136, 784), (168, 740), (204, 684), (238, 616), (256, 556), (258, 498)]
    cap = path(joined([(150, 756), (192, 764), (228, 802), (238, 860)], [(110, 880), (110, 780)]),
               linear(WHITE, CREAM.mid), CREAM.line, 3)
    stripe = [(402, 628), (372, 680), (326, 736), (270, 790)]
    badge = circle(360, 584, 27, WHITE, CREAM.line, 2.5) + place(star(LEMON, 20), 360, 584, turn=10)
    body = leather(joined(collar, back, FLAT_WELT, front), MINT, glow(300, 640, 50, 110, MINT.pale, 0.55),
                   stitches([(326, 534), (316, 620), (288, 690), (250, 756), (262, 820)]), badge)
    flash = path(taper(stripe, 20, 0.3), linear(PINK.light, PINK.dark), WHITE, 3)
    toe = inside(joined(collar, back, FLAT_WELT, front), cap, gloss([(158, 776), (146, 798), (143, 820)], 8))
    rubber = sole(shifted(FLAT_WELT, 0, -14), shifted(FLAT_WELT, 0, 20)[::-1], CREAM,
                  line(smooth(shifted(FLAT_WELT, 0, 2)), PINK.mid, 6))
    upper = body + flash + toe + rubber + _laces() + binding(collar, width=11)
    return Shoe(footprint(shifted(FLAT_SHADOW, 0, 8)) + lining(rim, collar, PINK), upper, glints((376, 566, 14)))


def wedge_sandal():
    bed_edge = [(410, 652), (392, 680), (362, 702), (326, 748), (292, 802), (244, 836), (184, 850), (142, 842),
                (130, 820)]
    ground = [(130, 842), (146, 866), (188, 874), (254, 860), (312, 822), (366, 784), (400, 752), (408, 704)]
    rope = (place(ellipse(0, 0, 8, 4.2, GOLD.light, GOLD.dark, 1.4, fill_opacity=0.6), x, y, turn=heading + 32)
            for rise in range(7, 110, 12) for x, y, heading in along(shifted(ground, 0, -rise), 32))
    wedge = sole(bed_edge, ground, GOLD, rope, flat_sole(shifted(ground, 0, 4), 4, TANGERINE))
    band = joined([(188, 716), (226, 718), (268, 752), (296, 798)], [(296, 798), (274, 820), (246, 836)],
                  [(246, 836), (222, 804), (186, 786), (150, 786)], [(150, 786), (166, 750), (188, 716)])
    cup_top = [(296, 712), (330, 664), (372, 612), (397, 556)]
    cup = joined(cup_top, [(397, 556), (411, 592), (415, 626), (410, 652)], bed_edge[:4], [(326, 748), (296, 712)])
    holes = group(place(heart(CREAM, 9), x, y, turn=20) for x, y in ((392, 630), (368, 660)))
    stripes = (line(f"M{150 + n * 13} {772 - n * 17}q62-4 108 66", WHITE, 5, opacity=0.85) for n in range(3))
    upper = (wedge + leather(cup, TANGERINE, gloss([(400, 586), (406, 612), (402, 640)], 5)) + holes + binding(cup_top)
             + leather(band, TANGERINE, stripes, gloss([(190, 728), (174, 752), (164, 776)], 7)))
    bed_far = [(130, 820), (146, 786), (196, 730), (250, 664), (300, 614), (348, 594), (392, 610), (410, 652)]
    bed = (path(joined(bed_far, bed_edge), linear(WHITE, CREAM.mid, PINK.light), GOLD.dark, 3)
           + stitches(shifted(bed_far[:-2], 8, 8), PINK.mid) + hallmark())
    wall = lining(FAR_RIM[1:], [(228, 700), (300, 640), (390, 640), (394, 556)], LEMON)
    return Shoe(footprint(shifted(ground[1:-1], 0, 2)) + wall + bed, upper, glints((176, 748, 15)))


def _facets(top, bottom, count):
    """Cut-glass triangles between two edges that run the same way."""
    rows = [[(x, y) for x, y, _ in along(edge, count)] for edge in (top, bottom)]
    middle = [lerp(a, b, 0.5) for a, b in zip(rows[0][1:], rows[1])]
    shades = (SKY.pale, SKY.mid, SKY.light, SKY.dark, WHITE, LILAC.light, SKY.mid)
    faces = [face for row in rows for n, point in enumerate(middle)
             for face in ([row[n], row[n + 1], point], [row[n], point, middle[max(n - 1, 0)]])]
    return group(path(polygon(face), shades[n * 3 % 7], WHITE, 1.4, opacity=0.7) for n, face in enumerate(faces))


def glass_slipper():
    topline = [(200, 698), (200, 730), (208, 762), (208, 762), (250, 744), (294, 702), (334, 640), (372, 590),
               (398, 528)]
    counter = [(398, 528), (410, 580), (418, 630), (406, 672)]
    welt = [*ARCHED_WELT[:5], (190, 860), (146, 868), (120, 866)]
    toe = [(120, 866), (134, 804), (166, 746), (200, 698)]
    cuts = _facets([(150, 720), *topline[3:]], [(96, 850), (150, 880), *shifted(welt[4::-1], 6, 6), (430, 570)], 9)
    body = leather(joined(topline, counter, welt, toe), SKY, cuts, gloss([(174, 754), (150, 796), (134, 846)], 9),
                   gloss(HEEL_GLOSS, 7))
    stones = strung(gem("round", DIAMOND, 15), topline[3:], 15)
    upper = (_slim_heel(SKY, path("M372 700L392 730L372 760L396 780V700Z", WHITE, opacity=0.5))
             + flat_sole(welt[1:], 7, SILVER) + body + binding(topline, SILVER, 7) + stones
             + place(gem("pear", SKY, 34), 398, 530, turn=12))
    return Shoe(footprint(*HEELED_SHADOW) + _low_lining(topline, SKY), upper,
                glints((140, 826, 22), (290, 780, 20), (404, 620, 22), (384, 750, 14)))


def _petal(x, y, length, turn, tones):
    """A petal that grows from (x, y)."""
    blade = (path(BLADE, linear(tones.pale, (0.35, tones.light), (0.75, tones.mid), (1, tones.dark)), tones.line, 3)
             + path(taper([(0, 44), (0, -26)], 4, 0.2), tones.dark, opacity=0.6)
             + shine([(-14, 10), (-13, -12), (-4, -34)], 4, 0.8))
    return place(place(blade, 0, -50), x, y, (length / 90, length / 100), turn)


def fairy_shoe():
    welt = [*FLAT_WELT[:6], (146, 852), (122, 822), (119, 778), (138, 744)]
    toe = [(138, 744), (143, 766), (158, 756), (176, 732), (200, 698)]
    spine = [(140, 812), (190, 830), (262, 796), (334, 712), (404, 622)]
    veins = (place(path(taper([(0, 0), (16, side * 16), (42, side * 26)], 4, 0.2), LEAF.pale, opacity=0.7), x, y,
                   turn=heading) for x, y, heading in along(spine, 9) for side in (-1, 1))
    body = leather(joined(TOPLINE, FLAT_COUNTER, welt, toe), LEAF, veins, path(taper(spine, 6), LEAF.pale),
                   gloss([(130, 780), (134, 812), (152, 836)], 7))
    petals = group(_petal(*petal) for petal in (
        (396, 636, 108, 4, PINK), (382, 654, 112, -12, LILAC), (360, 678, 100, -20, PINK), (334, 706, 80, -24, LILAC),
        (304, 738, 62, -26, PINK), (276, 758, 46, -28, LILAC)))
    vine = [(256, 764), (300, 744), (346, 696), (388, 658), (412, 630)]
    blossoms = strung(flower(CREAM, 14), vine, 5)
    upper = (flat_sole([*FLAT_WELT[:-1], (124, 816)], 8, GOLD) + body + binding(TOPLINE) + petals
             + wire(smooth(vine), 6) + blossoms + place(pearl(11, GOLD), 139, 740))
    far_petals = group(_petal(x, y, 70, (x - 366) * 0.38, PINK) for x, y in ((302, 586), (334, 570), (366, 566)))
    return Shoe(footprint(FLAT_SHADOW) + far_petals + _low_lining(TOPLINE, MINT), upper,
                glints((135, 735, 16), (400, 548, 15)))


MODELS = (party_pump, ballet_flat, ankle_boot, sneaker, wedge_sandal, glass_slipper, fairy_shoe)
