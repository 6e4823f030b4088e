"""The short dresses."""

from art.dressup.cloth import Skirt, spread
from art.dressup.fabrics import AZURE, BLUSH, BUTTER, CANDY, CHERRY, CORAL, FERN, HONEY, LAGOON, ORCHID, SNOW
from art.dressup.tailoring import Dress, bodice, cuffs, long_sleeves, neckline, on_shoulders, puff, sash
from art.dressup.trims import beads, frill, lace, lifted, petal, repeated, streamer
from art.kit.curves import smooth
from art.kit.jewels import pearl, set_gem
from art.kit.modelling import panel, strokes, whole
from art.kit.motifs import bow, butterfly, flower, heart, leaf, leafy_rose, sparkle, sparkles
from art.kit.palette import WHITE
from art.kit.svg import both_sides, circle, faded, group, inside, line, linear, path, place, radial


def _fairy_wings():
    """They stay below the shoulders, or in a photo they would cover the partner's face."""
    fill = radial((0, LAGOON.light, 0.9), (0.55, SNOW.pale, 0.8), (1, ORCHID.mid, 0.9), centre=(0, 0.6), radius=1.1)
    wings = ("M20 310C70 300 150 330 158 400C160 430 140 440 146 462C90 450 40 380 20 310Z",
             "M20 300C44 236 120 196 196 200C182 222 190 252 166 284C140 316 80 316 20 300Z")
    veins = line("M30 294C80 256 130 226 172 214M70 266C110 266 156 268 160 248C161 236 147 236 148 246"
                 "M50 298C90 300 124 298 140 286M34 318C80 340 120 390 136 436M70 340C110 346 140 372 136 392", WHITE,
                 1.8)
    dust = sparkles((174, 228, 10), (116, 222, 6), (140, 410, 8), tones=ORCHID)
    return both_sides(group(path(wing, fill, ORCHID.dark, 1.4) for wing in wings) + veins + dust)


def petal_dress():
    """A flower turned upside down, with fairy wings."""
    def whorl(tones, count, length, width, fan):
        order = sorted(spread(count), key=abs, reverse=True)
        return group(lifted(place(petal(tones, length, width), u * 26, 346, turn=-u * fan), tones, 2) for u in order)

    lining = Skirt((33, 344), (92, 590), 1.8).drawn(CANDY)
    skirt = (whorl(CANDY, 6, 322, 74, 21) + whorl(BLUSH, 5, 250, 72, 23) + whorl(FERN, 6, 168, 52, 31)
             + whorl(FERN, 5, 92, 36, 36))
    leaves = group(place(petal(FERN, length, 40), x, 352, turn=180 + turn)
                   for x, length, turn in ((-14, 128, -11), (14, 128, 11), (0, 104, 0)))
    garland = repeated(flower(BLUSH, 8), whole([(0, 351), (18, 349), (31, 344)]), 12) + place(flower(CANDY, 14), 0, 351)
    cap = group(place(petal(tones, length, 24), -2, -18, turn=turn)
                for tones, length, turn in ((BLUSH, 52, -26), (BLUSH, 52, 8), (CANDY, 58, -8)))
    dew = sparkles((-70, 560, 9), (42, 540, 7), (96, 610, 8), (-20, 630, 7), tones=BUTTER)
    return Dress(lining + skirt + dew + bodice(FERN, "scoop", leaves) + garland
                 + repeated(flower(BLUSH, 4.5), neckline("scoop"), 8), on_shoulders(cap), _fairy_wings(), hem=680)


def polka_dots():
    """A swinging circle skirt over a petticoat, with a round collar."""
    cloth = Skirt((33, 344), (150, 620), 1.35, 6, 8, sway=-6)
    dot = circle(0, 0, 6.5, WHITE)
    small_dots = group(circle(x + row % 2 * 10, y, 3.6, WHITE)
                       for row, y in enumerate(range(206, 346, 17)) for x in range(-50, 50, 20))
    collar = panel("M0 214C10 212 17 204 19 194C28 196 36 200 38 206C38 226 12 242 0 214Z", SNOW,
                   line("M6 218C16 232 32 220 34 206", CHERRY.mid, 1, stroke_dasharray="2 2.5"), depth=2)
    sleeve = panel("M-7-19C8-22 18-10 20 8L21 34Q2 40-17 34C-16 16-14-4-7-19Z", CHERRY,
                   group(circle(x, y, 3.6, WHITE) for x, y in ((4, -8), (-6, 8), (13, 9), (3, 22))),
                   line("M-18 33Q2 39 22 33", WHITE, 11), depth=4)
    return Dress(cloth.ruffle(22, SNOW)
                 + lifted(cloth.drawn(CHERRY, over=faded(cloth.dotted(dot, 9, 36), 0.92)), CHERRY)
                 + bodice(CHERRY, "jewel", small_dots) + lifted(both_sides(collar), CHERRY, 2) + sash(SNOW, 16)
                 + place(heart(HONEY, 11), 0, 346), on_shoulders(sleeve), hem=680)


def tutu():
    """Clouds of tulle under a crown of feathers, with long sheer sleeves."""
    def veil(width, hem, folds, dip):
        cloth = Skirt((33, 344), (width, hem), 1.45, folds, 9, (5, dip))
        mist = linear((0, AZURE.mid, 0.75), (0.55, AZURE.light, 0.55), (1, ORCHID.light, 0.85))
        return (cloth.band(0, 1, mist) + inside(cloth.outline(), faded(cloth.shading(AZURE), 0.4))
                + line(cloth.outline(), AZURE.dark, 1.4) + line(smooth(cloth.row(0.988)), WHITE, 2)
                + cloth.strewn([circle(0, 0, 1.8, WHITE), sparkle(AZURE, 7)], 16, 0.6))

    tulle = Skirt((33, 344), (124, 612), 1.6, 9).drawn(AZURE) + group(veil(*layer) for layer in (
        (162, 610, 11, 46), (176, 564, 10, 58), (174, 514, 9, 64), (158, 462, 8, 64), (128, 414, 7, 54)))
    feathers = group(place(petal(SNOW, 62 - abs(u) * 6, 22), u * 26, 346, turn=-u * 52)
                     for u in sorted(spread(7), key=abs, reverse=True))
    scrolls = both_sides(line("M0 340C4 310 26 300 24 284C22 274 10 278 14 286"
                              "M0 310C2 284 32 270 32 252C31 242 19 246 23 253"
                              "M0 280C2 262 14 258 12 248", WHITE, 1.6))
    sheer = AZURE._replace(light=WHITE, mid=AZURE.light, dark=AZURE.mid, line=AZURE.dark)
    plumes = group(place(petal(SNOW, 40, 15), -4, -17, turn=turn) for turn in (-48, 8, -20))
    return Dress(tulle + lifted(feathers, AZURE, 2) + bodice(AZURE, "boat", scrolls, point=16)
                 + lace(neckline("boat"), SNOW, 4) + place(set_gem("pear", CANDY, 14), 0, 358),
                 faded(long_sleeves(sheer, (4, 6, 8, 10, 12, 14, 5)), 0.88) + on_shoulders(plumes)
                 + group(beads(cuff, 2.6) for cuff in cuffs(15)), hem=680)


def pinafore():
    """Gingham under a frilled apron with daisies."""
    cloth = Skirt((33, 344), (130, 640), 1.9, 7, 5)
    checks = (group(cloth.stripe(u, u + 0.08, WHITE, 0.4) for u in spread(13, -1, 0.92))
              + group(cloth.band(v, v + 0.035, WHITE, 0.4) for v in spread(14, 0.04, 0.95)))
    apron = "M-27 348C-56 390-82 470-80 530C-76 592 76 592 80 530C82 470 56 390 27 348Z"
    rim = [(-40, 372), (-66, 436), (-79, 520), (-56, 564), (0, 576), (56, 564), (79, 520), (66, 436), (40, 372)]
    gathers = [[(x, 352), (x * 2, 430), (x * 2.6, 520)] for x in (-20, -8, 6, 19)]
    meadow = group(line(f"M{x} {y}q-3 14 0 24", FERN.dark, 1.5) + place(leaf(FERN, 7), x + 6, y + 16, turn=50)
                   + place(flower(tones, r, 9), x, y)
                   for x, y, r, tones in ((-52, 522, 10, CANDY), (-27, 532, 12, HONEY), (0, 528, 14, CANDY),
                                          (27, 532, 12, HONEY), (52, 522, 10, CANDY)))
    pocket = (lifted(place(heart(CORAL, 17), -30, 450, turn=10), SNOW, 2)
              + place(butterfly(ORCHID, 11), 34, 472, turn=20))
    strap = frill([(24, 340), (30, 270), (40, 204)], SNOW, 13) + panel("M16 346L31 199L41 202L25 346Z", SNOW, depth=1.5)
    bib = panel("M-25 268H25L19 346H-19Z", SNOW, lace([(-24, 270), (24, 270)], CORAL, 4), depth=3)
    buttons = both_sides(place(pearl(3.4, HONEY), 27, 274)) + place(flower(HONEY, 11, 9), 0, 306)
    return Dress(cloth.ruffle(18, SNOW) + cloth.drawn(CORAL, checks)
                 + lifted(frill(rim, SNOW, 14) + panel(apron, SNOW, strokes(gathers, 4, SNOW.dark, 0.7, 0.3), meadow),
                          CORAL)
                 + pocket + bodice(CORAL, "square") + lace(neckline("square"), SNOW, 3.4) + bib + buttons,
                 on_shoulders(puff(CORAL, frill([(-13, -3), (0, 0), (14, -3)], SNOW, 9), 0.95))
                 + both_sides(strap) + buttons + sash(FERN, 12), hem=690)


def party_ruffles():
    """Three flounces, a satin sash and a big bow."""
    flounces = [Skirt((70, 480), (152, 636), 1.3, 9, 6), Skirt((50, 410), (126, 548), 1.4, 8, 6),
                Skirt((33, 344), (98, 458), 1.7, 6, 6)]
    confetti = [heart(BLUSH, 5), sparkle(BLUSH, 7), circle(0, 0, 1.8, WHITE)]
    skirt = group(lifted(cloth.ruffle(19, BLUSH), CANDY, 5)
                  + lifted(cloth.drawn(CANDY, over=cloth.strewn(confetti, 24, 0.5, 0.9)), CANDY, 2)
                  for cloth in flounces)
    placket = (both_sides(frill([(3, 340), (4, 290), (5, 236)], BLUSH, 8)) + line("M0 232V344", BLUSH.light, 8)
               + beads([(0, 256), (0, 326)], 2.6, gap=6.5))
    ribbon = (streamer([(-22, 348), (-44, 392), (-52, 446)], LAGOON, 17)
              + streamer([(-20, 348), (-22, 390), (-12, 432)], LAGOON, 16)
              + place(bow(LAGOON, 31), -20, 351, turn=-10) + place(leafy_rose(BLUSH, 8), -21, 346))
    return Dress(skirt + bodice(CANDY, "scoop", placket) + frill(neckline("scoop"), BLUSH, 9) + sash(LAGOON, 16)
                 + lifted(ribbon, CANDY),
                 on_shoulders(puff(CANDY, frill([(-13, -3), (0, 0), (14, -3)], BLUSH, 10), 0.9)))
