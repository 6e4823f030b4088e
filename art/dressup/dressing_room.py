"""The dress-up's background: a walk-in wardrobe with a dais before a curtained mirror."""

from art.dressup.cloth import Skirt
from art.dressup.trims import beads, fringe
from art.kit.catalogue import asset, backdrop
from art.kit.decor import garland, hat_box, swag, tiled_floor
from art.kit.jewels import DIAMOND, gem, pearl, set_gem, wire
from art.kit.modelling import panel, strokes
from art.kit.motifs import bow, heart, leafy_rose, sparkles
from art.kit.palette import CREAM, GOLD, LEMON, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, mix
from art.kit.scenery import arch
from art.kit.svg import (blurred, both_sides, ellipse, faded, glow, group, inside, line, linear, path, place, radial,
                         rect, shadowed)
from art.kit.widgets import gold_edge

CENTRE = 311
FLOOR_Y = 900


def _wall():
    damask = group(place(path("M0-11Q9-2 0 11Q-9-2 0-11ZM0 6Q12-4 14 4Q8 4 0 10Q-8 4-14 4Q-12-4 0 6Z", WHITE),
                         x + row % 2 * 32, y) for row, y in enumerate(range(70, FLOOR_Y, 46))
                   for x in range(0, 800, 64))
    return (rect(0, 0, 768, FLOOR_Y, linear(mix(LILAC.light, LILAC.mid, 0.4), LILAC.light, PINK.light))
            + faded(damask, 0.3) + rect(-5, FLOOR_Y - 30, 778, 32, linear(WHITE, CREAM.dark), CREAM.line, 1.2))


def _mirror():
    glass = arch(0, FLOOR_Y - 14, 356, 696)
    silvering = radial(MINT.pale, MINT.light, mix(MINT.mid, SKY.mid, 0.3), radius=0.72)
    streaks = group(path(f"M{x} 900l{w} 0l330-720h{-w}Z", WHITE, opacity=0.28)
                    for x, w in ((-330, 60), (-245, 18), (-90, 40)))
    crest = (both_sides(wire("M10 180C40 140 84 150 82 174C80 190 60 186 64 174M84 196C110 178 138 200 128 218", 5))
             + place(set_gem("heart", PINK, 44), 0, 172))
    return (shadowed(path(arch(0, FLOOR_Y, 396, 730), CREAM.light, CREAM.line, 1.4), SHADOW, 8)
            + path(glass, silvering)
            + inside(glass, streaks) + gold_edge(glass, 8) + crest)


def _curtain():
    """The right one, caught back by a cord."""
    outline = ("M120 40H262C260 300 256 480 252 590C260 700 266 800 268 906Q226 920 186 906"
               "C190 800 206 680 222 590C190 470 130 280 120 40Z")
    upper = [[(x, 40), (x + (232 - x) * 0.35, 330), (226 + n * 7, 590)] for n, x in enumerate(range(140, 262, 26))]
    lower = [[(226 + n * 8, 590), (208 + n * 14, 760), (200 + n * 17, 920)] for n in range(4)]
    folds = (blurred(strokes(upper + lower, 10, PINK.dark, 0.6), 2)
             + place(blurred(strokes(upper + lower, 8, PINK.pale, 0.7), 2), -10))
    cloth = PINK._replace(mid=mix(PINK.light, PINK.mid, 0.6), dark=PINK.mid, line=PINK.dark)
    return (shadowed(panel(outline, cloth, folds), SHADOW, 6) + wire("M218 584Q238 604 254 586", 6)
            + place(fringe([(-2, 0), (2, 0)], GOLD, 16), 238, 598, 2.6) + place(leafy_rose(CREAM, 15), 238, 594))


def _pelmet():
    drop = line("M0 50V112", GOLD.mid, 2) + place(gem("pear", DIAMOND, 24), 0, 122)
    scrolls = both_sides(wire("M12 4C24 12 30-8 44-6C56-4 52 8 45 4", 2.4)) + heart(PINK, 9)
    frieze = (place(scrolls, x, 15) + place(pearl(4.5), x + 66, 15) for x in range(-396, 463, 132))
    cornice = group(rect(-320, -5, 790, 42, linear(LILAC.mid, LILAC.light, LILAC.pale)), frieze,
                    gold_edge("M-320 34H470V37H-320Z", 4))
    return group((place(swag(PINK), x, 38, 0.66) for x in range(-330, 463, 132)),
                 (place(drop, x) for x in (-132, 0, 132)), cornice,
                 (place(bow(LILAC, 22), x, 50) for x in range(-264, 397, 132)))


def _hanging_dress(tones, length):
    cloth = Skirt((15, 84), (50, length), 1.6, 5, 4, (2, 8))
    top = panel("M-10 24Q0 38 10 24L26 30C34 38 33 48 30 52L20 52L15 86H-15L-20 52L-30 52C-33 48-34 38-26 30Z", tones,
                depth=3)
    return shadowed(wire("M-5 2C-5-8 7-8 6 2C5 8 0 8 0 16L-26 30M0 16L26 30", 2) + cloth.ruffle(10, CREAM)
                    + cloth.drawn(tones) + top + place(bow(CREAM, 13), 0, 86), SHADOW, 4, (-3, 3), 0.25)


def _sun_hat(tones):
    return (wire("M0 0V-40M-14 0H14", 4) + ellipse(0, -46, 46, 12, linear(tones.pale, tones.light), tones.dark, 1.2)
            + panel("M-23-48C-26-84 26-84 23-48Q0-40-23-48Z", tones, line("M-24-52Q0-44 24-52", PINK.mid, 8),
                    fill=tones.light)
            + place(leafy_rose(PINK, 9), 14, -52))


def _handbag(tones):
    return (beads([(-16, -40), (-12, -62), (0, -68), (12, -62), (16, -40)], 2.6)
            + panel("M-24-44H24Q36-10 30 0H-30Q-36-10-24-44Z", tones,
                    path("M-28-44H28V-30Q0-10-28-30Z", tones.light, tones.line, 1))
            + place(heart(GOLD, 6), 0, -21))


def _closet(x, half, contents, shelves):
    niche = arch(x, 780, 2 * half - 28, 590)
    boards = group(rect(x - half, y, 2 * half, 10, linear(WHITE, CREAM.dark), CREAM.line, 1) for y in shelves)
    drawer = rect(x - half + 14, 804, 2 * half - 28, 72, CREAM.light, GOLD.mid, 2.5, 10) + place(heart(GOLD, 9), x, 840)
    return (shadowed(path(arch(x, FLOOR_Y + 6, 2 * half, 732), linear(WHITE, CREAM.mid), CREAM.line, 1.4), SHADOW, 6)
            + path(niche, linear(LILAC.light, LILAC.pale, PINK.light))
            + inside(niche, blurred(line(niche, LILAC.mid, 22, opacity=0.6), 8), boards, contents) + gold_edge(niche, 4)
            + drawer)


def _closets():
    rail = wire("M540 372H790", 5) + group(place(_hanging_dress(tones, length), x, 374, 1.1) for x, tones, length in (
        (752, PEACH, 320), (700, SKY, 280), (650, LEMON, 330), (600, MINT, 300)))
    above = place(_sun_hat(LEMON), 640, 330) + place(hat_box(PINK, 64, 44), 730, 328)
    shelved = (place(_handbag(PINK), 24, 340) + place(_sun_hat(MINT), 20, 490) + place(_handbag(SKY), 24, 636)
               + place(hat_box(PEACH, 70, 54), 20, 776))
    return _closet(676, 128, rail + above, [330]) + _closet(0, 84, shelved, [340, 490, 636])


def _dais():
    side = "M-196 1058V1088A196 58 0 0 0 196 1088V1058Z"
    rug = (ellipse(0, 1104, 290, 104, radial(LILAC.pale, LILAC.light, mix(LILAC.light, LILAC.mid, 0.5)), WHITE, 7)
           + ellipse(0, 1104, 266, 91, "none", WHITE, 5, stroke_dasharray="0.1 13"))
    hems = group(beads([(x, 1058 + 58 * (1 - (x / 197) ** 2) ** 0.5 + drop)
                        for x, drop in ((a, 2), ((a + b) / 2, 20), (b, 2))], 2.8)
                 for a, b in ((-190, -140), (-140, -74), (-74, 0), (0, 74), (74, 140), (140, 190)))
    return (rug + glow(0, 1112, 236, 64, SHADOW, 0.5)
            + path(side, linear(PINK.dark, PINK.mid, PINK.light, PINK.mid, PINK.dark, end=(1, 0)), PINK.line, 1.4)
            + hems + ellipse(0, 1058, 196, 58, radial(WHITE, CREAM.light, PINK.light, radius=0.62))
            + gold_edge("M-196 1058a196 58 0 1 1 392 0a196 58 0 1 1-392 0Z", 4))


def _presents():
    return (place(hat_box(MINT, 124, 76), 78, 1236) + place(hat_box(PINK, 90, 58), 80, 1158)
            + place(bow(LILAC, 32), 80, 1088)
            + place(glow(0, 0, 50, 10, SHADOW, 0.35) + _handbag(LILAC), 184, 1256, 1.15))


@asset("DS_Backgrounds_ipad.png")
def dressing_room():
    floor = tiled_floor(FLOOR_Y, CENTRE, CREAM.light, mix(PINK.light, CREAM.mid, 0.35))
    twinkles = sparkles((190, 330, 12), (440, 380, 15), (172, 520, 8), (462, 620, 9), (410, 270, 7), (166, 760, 11))
    stage = _mirror() + both_sides(garland([(170, 290), (120, 214), (70, 190)], 13))
    return backdrop(_wall() + floor + _closets() + place(stage + both_sides(_curtain()) + _pelmet() + _dais(), CENTRE)
                    + twinkles + _presents())
