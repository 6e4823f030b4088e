"""The long dresses."""

from art.dressup.body import BENT_ARM, OPEN_ARM
from art.dressup.cloth import Skirt, spread
from art.dressup.fabrics import (AZURE, BERRY, BLUSH, BUTTER, CANDY, CHERRY, HONEY, LAGOON, MIDNIGHT, ORCHID, SNOW,
                                 VIOLET)
from art.dressup.tailoring import Dress, bodice, cuffs, long_sleeves, neckline, on_shoulders, puff, sash
from art.dressup.trims import beads, frill, fur, lace, lifted, repeated, streamer
from art.kit.curves import smooth
from art.kit.jewels import pearl, set_gem, wire
from art.kit.modelling import panel, sheen, strokes, symmetric, whole
from art.kit.motifs import flower, leafy_rose, sparkle, sparkles, star
from art.kit.palette import GOLD, WHITE
from art.kit.patterns import rayed
from art.kit.svg import both_sides, circle, glow, group, inside, line, linear, mirrored, path, place


def _swag(cloth, left, right, v, droop, tones):
    """A drape caught up at two places on the skirt."""
    def curve(depth):
        return [cloth.at(left + (right - left) * (t + 1) / 2, v + depth * (1 - t * t)) for t in spread(9)]

    outline = smooth(curve(droop * 0.2) + curve(droop)[::-1], closed=True)
    return lifted(lace(curve(droop * 0.96), tones, 6) + panel(
        outline, tones, strokes([curve(droop * t) for t in (0.45, 0.75)], 3, tones.dark, 0.8),
        strokes([curve(droop * t) for t in (0.33, 0.6)], 3.5, tones.pale), depth=3), tones)


def ball_gown():
    """Golden tiers under an overskirt that roses gather into swags."""
    tiers = [Skirt((110, 560), (182, 742), 1.3, 11, 5), Skirt((90, 490), (169, 676), 1.4, 10, 5),
             Skirt((60, 420), (154, 614), 1.6, 9, 5)]
    over = Skirt((33, 344), (136, 528), 2.1, 7, 1)
    catches = (-1, -0.56, 0, 0.56, 1)
    skirt = group(lifted(tier.ruffle(13, BUTTER) + tier.drawn(HONEY), HONEY, 5) for tier in tiers)
    glitter = over.strewn([sparkle(BUTTER, 6), circle(0, 0, 1.6, WHITE)], 36)
    swags = group(_swag(over, a, b, 0.93, 0.24, BUTTER) for a, b in zip(catches, catches[1:]))
    roses = group(over.laid(leafy_rose(CANDY, 14), u, 0.94) for u in catches)
    stomacher = (path("M-20 226L0 362L20 226Z", linear(BUTTER.pale, BUTTER.mid), HONEY.dark, 1)
                 + group(line(f"M{-w} {y}L{w - 2} {y + 14}M{w} {y}L{2 - w} {y + 14}", HONEY.dark, 1.3)
                         for y, w in ((254, 15), (272, 13), (290, 10), (308, 7.5))))
    top = (bodice(HONEY, "scoop", stomacher, point=20) + frill(neckline("scoop"), BUTTER, 12)
           + beads([(-33, 346), (-16, 358), (0, 366), (16, 358), (33, 346)]))
    return Dress(skirt + over.drawn(HONEY, over=glitter) + swags + roses + lifted(top, HONEY),
                 on_shoulders(puff(HONEY, frill([(-13, -2), (0, 1), (14, -2)], BUTTER, 9), 1.05)))


def _scales(top, bottom):
    lustre = linear((0.2, LAGOON.dark, 0), (0.7, LAGOON.light, 0.25), (1, LAGOON.pale, 0.8))
    scale = path("M-8-6V0A8 9 0 0 0 8 0V-6Z", lustre)
    rim = line("M-8 0A8 9 0 0 0 8 0", LAGOON.dark, 0.9)
    return group(place(scale + rim, x + row % 2 * 8, y - x * x / 420)
                 for row, y in enumerate(range(top, bottom, 10)) for x in range(-64, 64, 16))


def mermaid_gown():
    """Shimmering scales down to the knee, then flounces like a tail."""
    sheath = symmetric([(0, 346), (33, 344), (33, 344), (46, 388), (54, 440), (52, 510), (45, 580), (44, 612),
                        (44, 612), (22, 634), (0, 650), (0, 650)])
    flounces = ((Skirt((42, 596), (156, 760), 0.8, 9, 9, (20, 18)), VIOLET),
                (Skirt((42, 592), (126, 712), 0.8, 8, 9, (20, 22)), AZURE),
                (Skirt((42, 588), (92, 660), 0.85, 7, 7, (20, 30)), LAGOON))
    tail = group(lifted(cloth.drawn(tones, over=line(smooth(cloth.row(0.99)), tones.pale, 5)), tones, 4)
                 for cloth, tones in flounces)
    shimmer = sheen([(-16, 360), (-24, 450), (-12, 620)], 30, LAGOON.pale, 0.6)
    twinkles = sparkles((-26, 430, 10), (20, 500, 7), (-12, 560, 8), (-84, 730, 8), (70, 742, 9), tones=LAGOON)
    ruching = both_sides(strokes([[(2, 338), (20 + n * 4, 290 + n * 8), (14 + n * 12, 236 + n * 12)] for n in range(4)],
                                 2, LAGOON.pale, 0.6))
    fin = Skirt((9, -17), (27, 26), 1.5, 4, 3, (-3, 8))
    return Dress(tail + lifted(panel(sheath, LAGOON, shimmer, _scales(354, 660), depth=8), LAGOON) + twinkles
                 + beads([(-44, 612), (-22, 634), (0, 649), (22, 634), (44, 612)], 3)
                 + bodice(LAGOON, "boat", ruching) + beads(neckline("boat"), 2.2)
                 + beads(whole([(0, 354), (18, 351), (34, 344)]), 3)
                 + beads([(-35, 350), (-30, 378), (-8, 380), (0, 356)], 2) + place(star(CANDY, 13), -22, 351, turn=-15),
                 on_shoulders(fin.longer(10, 2).drawn(ORCHID) + fin.drawn(LAGOON)))


def _blossoms(count, cloth):
    return cloth.strewn([flower(BLUSH, 14), flower(SNOW, 9), path("M0-5Q6 0 0 6Q-5 0 0-5Z", BLUSH.light)], count, 0.2)


def _hanging_sleeves():
    """Wide sleeves whose cloth hangs below the forearm."""
    left = ("M-46 204C-62 206-68 218-71 240C-78 280-82 306-88 325C-96 350-108 374-117 398"
            "C-106 414-104 440-106 466C-107 490-110 508-108 524"
            "C-98 532-74 522-62 500C-56 440-58 340-49 296C-42 270-38 240-46 204Z")
    right = ("M46 204C62 205 72 218 82 239C96 262 117 288 125 312C132 352 126 424 114 474C98 482 80 472 73 452"
             "C69 414 75 376 70 351L93 316C78 298 58 278 46 262C40 244 42 224 46 204Z")
    sleeves = []
    for outline, arm, opening, flowers in (
            (left, OPEN_ARM, "M-119 396C-106 414-104 440-106 466C-107 490-110 508-108 528",
             ((-82, 490, 13), (-86, 448, 9), (-72, 420, 8))),
            (right, BENT_ARM, "M70 351C75 376 69 414 73 452", ((98, 440, 13), (92, 396, 8), (110, 372, 7)))):
        x, y, _ = arm[3]
        folds = [[(x, y + 10), (x + dx * 0.5 - 4, y + 80), (x + dx - 12, y + 180)] for dx in (-16, 4, 20)]
        sleeves.append(panel(outline, VIOLET, glow(x - 10, y + 170, 60, 90, CANDY.mid, 0.8),
                             sheen([joint[:2] for joint in arm], 12, VIOLET.light), strokes(folds, 3, VIOLET.dark, 0.7),
                             group(place(flower(BLUSH, r), fx, fy) for fx, fy, r in flowers),
                             line(opening, HONEY.mid, 15), line(opening, BLUSH.light, 11)))
    return group(sleeves)


def blossom_wrap():
    """A crossed wrap with hanging sleeves, a broad sash and falling blossom."""
    cloth = Skirt((35, 344), (108, 758), 1.45, 4, 4, (5, 14))
    dawn = cloth.band(0, 1, linear((0.3, CANDY.mid, 0), (1, CANDY.mid, 0.95)))
    edge = [cloth.at(u, v) for u, v in ((-0.5, 0), (-0.1, 0.3), (0.25, 0.65), (0.42, 1.01))]
    border = (line(smooth(edge), VIOLET.line, 12) + line(smooth(edge), BLUSH.light, 10)
              + line(smooth(edge), HONEY.mid, 2))
    lapel = panel("M17 193L29 197C16 234-4 272-24 314L-35 306C-14 268 4 230 17 193Z", BLUSH,
                  line("M24 196C11 233-8 271-29 311", HONEY.mid, 2), depth=2)
    knot = (streamer([(-24, 338), (-36, 400), (-34, 470)], CANDY, 15)
            + streamer([(-22, 338), (-18, 390), (-10, 440)], CANDY, 14)
            + line("M-37 331Q0 340 37 331", CHERRY.mid, 3.5) + place(flower(CANDY, 16), -22, 336))
    return Dress(cloth.longer(9, 2).drawn(BLUSH) + cloth.drawn(VIOLET, dawn, over=_blossoms(34, cloth) + border)
                 + bodice(VIOLET, "vee", place(flower(BLUSH, 9), 28, 280)) + mirrored(inside("M0 180H60V270H0Z", lapel))
                 + lifted(lapel, VIOLET, 2) + sash(HONEY, 42) + knot, _hanging_sleeves())


def _snowflake(radius):
    arm = line("M0 0V-10M-3-8L0-5.5L3-8", WHITE, 1.2)
    return place(rayed(arm, 6), scale=radius / 10)


def winter_velvet():
    """A velvet coat dress edged with fur, open over a snowy underskirt."""
    cloth = Skirt((33, 344), (156, 742), 1.45, 6, 4)
    opening = [[cloth.at(side * u, v) for u, v in ((0.04, 0.02), (0.2, 0.35), (0.3, 0.7), (0.36, 1))]
               for side in (-1, 1)]
    underskirt = inside(smooth(opening[0] + [(0, 790)] + opening[1][::-1], closed=True),
                        cloth.longer(14, folds=14).drawn(
        BLUSH, group(lace(cloth.row(v), BLUSH, 7) for v in (0.45, 0.63, 0.81, 0.98))))
    snow = cloth.strewn([_snowflake(12), circle(0, 0, 2, WHITE), _snowflake(7)], 60, 0.35, 0.92)
    hem = cloth.row(1, 41)
    edging = (group(fur(edge, 13, SNOW) for edge in opening) + fur(hem[:14], 26, SNOW) + fur(hem[27:], 26, SNOW))
    frogs = group(wire(f"M{-w} {y}q{w / 2} -6 {w} 0t{w} 0q{-w / 2} -6 {-w} 0t{-w} 0", 1.4)
                  + place(pearl(3.4, GOLD), 0, y) for y, w in ((268, 18), (290, 16), (312, 14)))
    return Dress(cloth.drawn(BERRY, gloss=0.55, over=snow) + underskirt + lifted(edging, BERRY)
                 + bodice(BERRY, "boat", frogs) + sash(HONEY, 12) + place(set_gem("oval", AZURE, 15), 0, 348),
                 long_sleeves(BERRY, (7, 6, 5, 6, 5, 5, 6)) + group(fur(cuff, 17, SNOW) for cuff in cuffs(10))
                 + lifted(fur(whole([(0, 229), (20, 223), (38, 206)]), 17, SNOW), BERRY))


def starry_gown():
    """The night sky, short in front with a long train that shows its lining."""
    train = Skirt((40, 380), (182, 748), 1.5, 9, 7, (0, 26))
    cloth = Skirt((33, 344), (178, 738), 1.6, 8, 7, (5, -126))
    dusk = cloth.band(0, 1, linear((0.25, VIOLET.mid, 0), (1, VIOLET.mid, 0.9)))
    sky = [star(HONEY, 9), circle(0, 0, 1.7, WHITE), sparkle(AZURE, 8), circle(0, 0, 1.2, HONEY.light)]
    moon = path("M3-13A13 13 0 1 0 13 5A10.5 10.5 0 0 1 3-13Z", linear(HONEY.pale, HONEY.mid), HONEY.line, 1)
    stardust = group(place(sky[n % 4], n * 37 % 64 - 32, 244 + n * 5.5, 0.55) for n in range(16))
    wing = Skirt((9, -18), (27, 58), 1.7, 4, 4, (-3, -16))
    return Dress(cloth.drawn(MIDNIGHT, dusk, over=cloth.strewn(sky, 120)) + wire(smooth(cloth.row(1)), 2.4)
                 + bodice(MIDNIGHT, "vee", stardust) + wire(smooth(neckline("vee")), 1.8)
                 + repeated(star(HONEY, 5.5), whole([(0, 352), (18, 350), (32, 345)]), 9) + place(moon, 0, 350),
                 on_shoulders(wing.drawn(MIDNIGHT, over=wing.strewn(sky[1:], 9)) + wire(smooth(wing.row(1)), 1.4)),
                 train.drawn(ORCHID, over=glow(0, 600, 170, 150, VIOLET.line, 0.9) + train.strewn(sky[1:3], 50, 0.7)))
