"""The lane itself: a path that winds through blossom to a palace under a rainbow."""

import random

from art.kit.catalogue import asset, backdrop
from art.kit.curves import along, polygon
from art.kit.motifs import butterfly, flower
from art.kit.palette import CREAM, LEAF, LEMON, LILAC, PINK, WHITE
from art.kit.scenery import blossom_tree, bush, castle, cloud, rainbow, twinkles
from art.kit.svg import blurred, faded, glow, group, inside, linear, path, place, rect

HORIZON = 700
# Points of the lane's middle, from the palace gate to the foot of the view.
LANE = ((520, 700), (545, 745), (490, 810), (500, 900), (560, 1010), (540, 1140), (440, 1330))
COBBLES = (WHITE, PINK.pale, PINK.pale, LILAC.pale, PINK.light)


def _depth(y):
    """How large things are at a height of the view: 1 at its foot."""
    return 0.1 + 0.9 * (y - HORIZON) / (1280 - HORIZON)


def _sky():
    clouds = ((70, 400, 1.3), (720, 330, 1.1), (600, 40, 0.9), (690, 620, 1.2), (190, 590, 1.5))
    return group(rect(0, 0, 768, 800, linear("#9fb4fb", "#d4b8fb", "#ffc4e4", "#ffeedd")),
                 glow(500, 620, 380, 300, WHITE, 0.8), faded(blurred(place(rainbow(400, 15), 450, 740), 3), 0.8),
                 (faded(place(cloud(), x, y, size), 0.9) for x, y, size in clouds), twinkles((0, 0, 768, 560), 44, 1))


def _land():
    peaks = "M0 640Q60 570 130 620T290 610T470 650T640 610T768 600V800H0Z"
    far = "M0 700Q140 650 300 700Q520 660 768 710V900H0Z"
    near = "M0 760Q200 730 400 790Q600 740 768 770V1280H0Z"
    return (path(peaks, linear("#d3b9f5", "#f9dcef")) + path(far, linear("#c4f0d8", "#8fdcbf"))
            + place(castle(), 520, 698, 0.92) + path(near, linear("#c9f3c4", "#86d9a4", "#4dba94")))


def _lane():
    spine = [(x, y, 210 * _depth(y)) for x, y, _ in along(LANE, 60)]
    outline = polygon([(x - half, y) for x, y, half in spine] + [(x + half, y) for x, y, half in reversed(spine)])
    chance, stones, y, row = random.Random(2), [], HORIZON + 6, 0
    while y < 1310:
        size = 40 * _depth(y)
        middle = min(spine, key=lambda point: abs(point[1] - y))[0]
        stones += [rect(middle + (n + row % 2 / 2) * size * 2.1, y, size * 1.9, size * 0.85,
                        chance.choice(COBBLES), corner=size * 0.4, opacity=0.75)
                   for n in range(-4, 4)]
        y, row = y + size, row + 1
    return path(outline, linear("#fdd3e0", "#f29cc6"), CREAM.light, 5) + inside(outline, stones)


def _meadow():
    chance = random.Random(8)
    spots = sorted(((chance.uniform(0, 768), chance.uniform(790, 1280)) for _ in range(150)), key=lambda spot: spot[1])
    return group(place(flower(chance.choice((CREAM, PINK, LEMON, LILAC)), 5 + 9 * _depth(y)), x, y, (1, 0.75))
                 for x, y in spots)


def _roadside():
    trees = ((372, 728, 0.36, LILAC), (672, 730, 0.4, PINK), (270, 750, 0.5, PINK), (765, 790, 0.66, LILAC),
             (40, 850, 1.15, PINK))
    shrubs = ((430, 712, 0.4, PINK), (612, 716, 0.4, LILAC), (745, 1020, 1.2, PINK),
              (60, 1000, 1.4, LILAC), (40, 1290, 2.2, PINK), (745, 1300, 2, PINK))
    return group((place(blossom_tree(tones, CREAM, x), x, y, size) for x, y, size, tones in trees),
                 (place(bush(LEAF, blooms, x), x, y, size) for x, y, size, blooms in shrubs))


@asset("Mainscreen_Background.png")
def background():
    flutter = place(butterfly(PINK, 22), 610, 985, turn=20) + twinkles((380, 760, 380, 500), 16, 6)
    return backdrop(_sky() + _land() + _meadow() + _lane() + _roadside() + flutter)
