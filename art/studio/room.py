"""The studio's dressing room: a bulb-lit mirror between satin drapes, over a dresser with flowers and scent."""

from art.kit.catalogue import asset, backdrop
from art.kit.curves import along, polar, smooth, taper
from art.kit.decor import swag, vase_of_roses
from art.kit.jewels import DIAMOND, gem, set_gem
from art.kit.motifs import HEART, bow, candy, leaf, rose, sparkle, star
from art.kit.palette import CREAM, GOLD, LEMON, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE
from art.kit.scenery import arch
from art.kit.svg import (blurred, both_sides, circle, disc, ellipse, faded, glow, group, inside, line, linear, path,
                         place, radial, rect, rounded, shadowed)
from art.kit.widgets import gold_edge, quilting
from art.studio.tools import blush_brush, shadow_brush, tube

MIDDLE = 384
DRESSER_Y = 1010
ARCH_CENTRE = (MIDDLE, 560)


def _wall():
    stripes = (rect(x, 0, 32, DRESSER_Y, WHITE, opacity=0.2) for x in range(-16, 768, 64))
    hearts = (place(path(HEART, WHITE, opacity=0.55), x, y + x % 128 * 0.6, 0.13)
              for x in range(32, 768, 64) for y in range(0, DRESSER_Y, 76))
    return (rect(0, 0, 768, 1280, linear("#c7a6f5", "#e6c4f7", "#fbc9e6")) + group(stripes, hearts)
            + glow(MIDDLE, 520, 480, 480, LEMON.pale, 0.6))


def _reflection():
    """The far side of the room, out of focus: a tall window and clouds of blossom."""
    window = path("M250 800V470a134 134 0 0 1 268 0V800Z", linear(WHITE, SKY.pale), WHITE, 14)
    blossom = (glow(x, y, 110, 130, paint.light, 0.9) + circle(x + 30, y - 20, 17, WHITE, opacity=0.5)
               + circle(x + 62, y + 44, 10, WHITE, opacity=0.6)
               for x, y, paint in ((140, 760, LILAC), (170, 900, PINK)))
    lights = (circle(*polar(150 + turn * 7 % 90, turn, ARCH_CENTRE), 10 + turn % 13, WHITE, opacity=0.6)
              for turn in range(-110, 111, 17))
    return (rect(100, 280, 570, 740, linear("#a9e6ee", "#c9f3ee", "#dcd6fb"))
            + blurred(faded(window, 0.6), 7) + blurred(group(lights) + both_sides(group(blossom), MIDDLE), 2.5)
            + line("M90 620L400 270", WHITE, 46, opacity=0.25) + line("M90 690L460 270", WHITE, 14, opacity=0.3))


def _bulb():
    return (glow(0, 0, 56, 56, "#fff2b8", 0.85) + circle(0, 0, 20, linear(GOLD.light, GOLD.dark), GOLD.dark, 1.2)
            + circle(0, 0, 15.5, radial(WHITE, WHITE, LEMON.light)) + glow(0, 0, 28, 28, WHITE, 0.7))


def _crest():
    scroll = smooth([(10, 4), (44, -26), (84, -16), (116, 12), (146, 14), (150, -4), (136, -6)])
    posy = place(leaf(MINT, 20), 92, 12, turn=115) + place(rose(CREAM, 19), 68, 6) + place(rose(PINK, 25), 38, 4)
    return both_sides(gold_edge(scroll, 7) + posy) + place(set_gem("heart", PINK, 58), 0, -16)


def _mirror():
    glass, frame = (arch(MIDDLE, DRESSER_Y, 2 * radius, DRESSER_Y - ARCH_CENTRE[1] + radius) for radius in (258, 316))
    places = [polar(287, turn, ARCH_CENTRE) for turn in range(-90, -10, 18)] + [(97, y) for y in range(650, 990, 90)]
    return (shadowed(path(frame, linear(PINK.light, "#ff9fcb")), SHADOW, 14, (0, 8), 0.4) + gold_edge(frame, 8)
            + inside(glass, _reflection(), blurred(line(glass, SKY.dark, 18, opacity=0.3), 8)) + gold_edge(glass, 8)
            + both_sides(group(place(_bulb(), *spot) for spot in places), MIDDLE) + place(_crest(), MIDDLE, 250))


def _drape():
    cloth = "M0 0H170C160 180 100 350 34 450C58 600 62 820 54 1010H0Z"
    folds = (path(taper([(x, -40), (x * 0.8, 200), (x * 0.18, 450), (x * 0.32, 760), (x * 0.3, 1100)], 17, 0.2), colour,
                  opacity=0.55) for x, colour in zip(range(20, 170, 22), (LILAC.dark, LILAC.pale) * 4))
    return (shadowed(path(cloth, LILAC.mid, LILAC.dark), SHADOW, 9, (5, 3)) + inside(cloth, blurred(group(folds), 3))
            + place(bow(GOLD, 34), 22, 456, turn=-10))


def _valance():
    return group((place(swag(PINK), x) for x in range(0, 769, 192)),
                 (place(rose(CREAM, 21), x, 26) for x in range(96, 768, 192)))


def _pendants():
    charms = ((214, 168, star(GOLD, 17)), (288, 128, gem("pear", DIAMOND, 34)))
    hung = (line(f"M{x} 20V{y}", GOLD.dark, 1.6) + place(glow(0, 0, 34, 34, WHITE, 0.7) + charm, x, y)
            for x, y, charm in charms)
    return both_sides(group(hung), MIDDLE)


def _dresser():
    front = rounded(12, 1106, 260, 150, 20)
    padding = inside(front, place(quilting(260, 150, MINT, 36), 142, 1180),
                     blurred(line(front, MINT.dark, 14, opacity=0.5), 5))
    pull = gold_edge(disc(62, 1194, 17), 4.6) + place(set_gem("heart", PINK, 24), 62, 1170)
    drawer = (shadowed(path(front, linear(MINT.light, MINT.mid)), MINT.line) + padding + gold_edge(front, 5)
              + shadowed(pull, MINT.line, 2, (0, 3), 0.5))
    return (rect(0, DRESSER_Y - 16, 768, 80, linear(CREAM.dark, CREAM.mid, CREAM.light))
            + rect(0, 1070, 768, 210, linear(MINT.mid, MINT.light, MINT.mid)) + both_sides(drawer, MIDDLE)
            + rect(0, 1076, 768, 22, linear((0, MINT.line, 0.4), (1, MINT.line, 0)))
            + gold_edge("M-9 1072Q384 1074 777 1072", 7))


def _brush_pot():
    brushes = place(shadow_brush(MINT), 16, -92, 0.6, 12) + place(blush_brush(PINK), -12, -92, 0.66, -10)
    return brushes + tube(-66, 58, 68, LILAC, 8) + tube(-70, 62, 9, GOLD) + place(star(GOLD, 14), 0, -30)


def _scent():
    return (tube(-60, 14, 16, GOLD) + place(candy(HEART, PEACH), 0, -24, 0.55) + place(gem("pear", DIAMOND, 26), 0, -70)
            + ellipse(-12, -34, 5, 8, WHITE, opacity=0.7))


@asset("Makup_BG_ipad.png")
def dressing_room():
    props = (glow(x, y, 48, 10, SHADOW, 0.35) + place(prop, x, y)
             for prop, x, y in ((vase_of_roses(SKY), 60, 1044), (_brush_pot(), 724, 1020), (_scent(), 664, 1022)))
    twinkles = (place(sparkle(GOLD, 9 + i % 3 * 4), x, y + i % 2 * 46)
                for i, (x, y, _) in enumerate(along([(180, 250), (384, 130), (590, 230)], 6)))
    return backdrop(_wall() + _mirror() + _pendants() + both_sides(_drape(), MIDDLE) + _valance() + _dresser()
                    + group(props, twinkles))
