"""Scarves, stoles and capelets. They end above the hand on her hip."""

import random

from art.dressup.fabrics import AZURE, BLUSH, BUTTER, CANDY, CHERRY, CORAL, FERN, HONEY, LAGOON, ORCHID, SNOW, VIOLET
from art.dressup.trims import fringe, fur, lace, lifted, petal, repeated
from art.kit.curves import polar, smooth, spaced, taper
from art.kit.jewels import set_gem
from art.kit.modelling import limb_edges, panel, sheen, strokes, whole
from art.kit.motifs import bow, flower, heart, leaf, sparkle
from art.kit.palette import WHITE
from art.kit.svg import both_sides, circle, group, line, path, place

_NECK_WRAP = "M-15 180Q0 190 15 180C26 182 33 194 34 206C24 232-24 232-34 206C-33 194-26 182-15 180Z"
_WRAP_FOLDS = [[(-24, 190), (-4, 202), (24, 191)], [(-30, 202), (2, 214), (29, 200)]]


def _strip(points, width):
    """The outline of a square-ended length of cloth, and the line across its end from left to right."""
    one, other = limb_edges([(x, y, width) for x, y in points])
    return smooth([one[0], *one, one[-1], other[-1], *other[::-1], other[0]], closed=True), [other[-1], one[-1]]


def _stitches(points, tones, width):
    row = group(line(f"M-1.4 {y - 1.6}L1.4 {y}L-1.4 {y + 1.6}", tones.line, 0.6, opacity=0.4)
                for y in range(-width // 2, width // 2 + 1, 4))
    return repeated(row, points, 3.6)


def striped_scarf():
    def end(points):
        outline, tip = _strip(points, 26)
        stripes = line(smooth(points), SNOW.pale, 30, stroke_dasharray="11 15", stroke_linecap="butt")
        return fringe(tip, CHERRY, 17) + panel(outline, CHERRY, stripes, _stitches(points, CHERRY, 26), depth=3)

    around = [(-36, 196), (0, 208), (36, 196)]
    wrap = panel(_NECK_WRAP, CHERRY, line(smooth(around), SNOW.pale, 50, stroke_dasharray="9 12",
                                          stroke_linecap="butt"),
                 _stitches(around, CHERRY, 40), strokes(_WRAP_FOLDS, 2.4, CHERRY.line, 0.6), depth=3)
    return (end([(14, 208), (20, 256), (19, 306)]) + lifted(end([(-12, 208), (-19, 280), (-22, 356)]), CHERRY)
            + lifted(wrap, CHERRY))


def fur_stole():
    side = [(44, 214), (56, 226), (44, 246), (20, 258), (4, 260)]
    bobbles = group(line(f"M0 262Q{x} 280 {x} {y}", ORCHID.line, 1.6) + fur([(x, y), (x, y + 1)], 17, ORCHID)
                    for x, y in ((-11, 312), (12, 300)))
    return bobbles + both_sides(fur(side, 36, ORCHID)) + place(set_gem("heart", CANDY, 20), 0, 260)


def silk_kerchief():
    dots = group(circle(x + y % 3 * 4, y, 1.9, WHITE) for y in range(186, 270, 10) for x in range(-40, 40, 12))
    point = panel("M-30 200C-34 226-12 252 8 272C22 250 36 224 30 200Z", AZURE, dots,
                  line("M-30 200C-34 226-12 252 8 272C22 250 36 224 30 200", HONEY.mid, 7),
                  strokes([[(-24, 216), (0, 234), (26, 218)], [(-14, 236), (5, 249), (19, 236)]], 2.6, AZURE.dark),
                  depth=3)
    band = panel("M-14 184Q0 193 14 184Q28 190 31 203Q0 230-31 203Q-28 190-14 184Z", AZURE, dots,
                 strokes(_WRAP_FOLDS, 2, AZURE.dark), depth=3)
    ends = place(petal(AZURE, 56, 22), -20, 208, turn=52) + place(petal(AZURE, 66, 24), -20, 208, turn=16)
    return point + lifted(band, AZURE) + lifted(ends, AZURE, 2) + place(flower(HONEY, 10), -20, 210)


def capelet():
    outline = ("M0 214C10 210 16 202 17 192C34 200 62 194 76 210C92 228 100 256 104 280C80 304 40 304 20 292"
               "C8 270 2 240 0 214Z")
    hem = [(20, 290), (44, 298), (76, 296), (103, 279)]
    folds = [[(30, 212), (38, 254), (40, 300)], [(50, 214), (64, 250), (72, 296)]]
    half = lace(hem, BLUSH, 7) + panel(outline, VIOLET, sheen([(38, 212), (52, 250), (56, 292)], 14, VIOLET.light),
                                       strokes(folds, 5, VIOLET.dark, 0.8, 0.9),
                                       repeated(heart(BLUSH, 4), [(x, y - 11) for x, y in hem], 13))
    collar = panel("M0 214C10 210 16 202 16 188C28 192 40 198 44 206C40 228 14 234 0 214Z", ORCHID, depth=2.5)
    return both_sides(half + lifted(collar, VIOLET, 2)) + place(bow(CANDY, 20), 0, 220)


def feather_boa():
    chance = random.Random(5)
    sides = ([(-26, 198), (-38, 222), (-34, 270), (-44, 320), (-36, 376)], [(26, 198), (38, 222), (32, 262), (36, 312)])
    plumes = []
    for x, y, _ in (spot for side in sides for spot in spaced(side, 2.5)[::-1]):
        for turn in (chance.uniform(-130, 130) for _ in range(5)):
            reach = chance.uniform(15, 23)
            barb = [(x, y), polar(reach * 0.6, 180 + turn * 1.1, (x, y)), polar(reach, 180 + turn * 0.85, (x, y))]
            plumes.append(path(taper(barb, 4.4, 0.55), chance.choice(CANDY[:3] + CANDY[1:3]), CANDY.dark, 0.35))
    twinkles = (place(sparkle(BLUSH, 7), x, y) for x, y in ((-40, 240), (34, 282), (-38, 340)))
    return group(plumes, twinkles)


def cable_cowl():
    def coil(points, width):
        plait = panel("M-6-9C2-10 8 0 7 9C-1 10-7 0-6-9Z", LAGOON, line("M-3-6Q2-3 3 5", LAGOON.pale, 1.4), depth=1.5)
        return lifted(line(smooth(points), LAGOON.line, width + 2) + line(smooth(points), LAGOON.dark, width)
                      + repeated(place(plait, scale=width / 17), points, width * 0.42), LAGOON)

    return (coil(whole([(0, 262), (26, 248), (40, 212)]), 21) + coil(whole([(0, 240), (22, 230), (35, 205)]), 20)
            + coil(whole([(0, 219), (18, 213), (28, 198)]), 18) + coil(whole([(0, 200), (12, 197), (20, 190)]), 15)
            + place(flower(CORAL, 13), -24, 236))


def fringed_shawl():
    outline = ("M-18 193Q-8 222 0 222Q8 222 18 193C36 200 62 194 76 212C84 226 88 242 90 256Q40 296 0 326"
               "Q-40 296-88 256C-86 242-84 226-76 212C-62 194-36 200-18 193Z")
    edges = ([(-88, 255), (-42, 292), (0, 325)], [(0, 325), (44, 291), (90, 255)])
    tartan = both_sides(group(line(f"M{x} 180l170 150", colour, width, opacity=0.5) for start in range(-260, 90, 36)
                              for x, colour, width in ((start, CHERRY.mid, 9), (start + 18, WHITE, 1.6))))
    drapes = [[(-w, 208), (0, 208 + w * 1.1), (w, 208)] for w in (30, 50)]
    return (group(fringe(edge, CORAL, 17, 6) for edge in edges)
            + panel(outline, HONEY, tartan, strokes(drapes, 3, HONEY.line, 0.4))
            + place(set_gem("round", LAGOON, 13), 0, 230))


def flower_garland():
    loop = whole([(0, 306), (20, 292), (32, 250), (29, 216), (22, 196)])
    blooms = (CANDY, BUTTER, CORAL, ORCHID)
    places = spaced(loop, 18)
    leaves = group(place(leaf(FERN, 10), x, y, turn=heading) for x, y, heading in
                   spaced(whole([(0, 318), (28, 300), (45, 252), (40, 208)]), 20))
    return leaves + group(lifted(place(flower(blooms[n % 4], 14), x, y, turn=n * 31), CANDY, 1.5)
                          for n, (x, y, _) in enumerate(places))


# Each with about how wide it is.
MUFFLERS = ((striped_scarf, 120), (fur_stole, 156), (silk_kerchief, 130), (capelet, 212), (feather_boa, 130),
            (cable_cowl, 120), (fringed_shawl, 186), (flower_garland, 120))
