"""The lane itself: a path that winds through blossom to a palace under a rainbow."""

import math
import random

from art.kit.catalogue import asset, backdrop
from art.kit.curves import along, polygon
from art.kit.motifs import butterfly, flower, pearl_dot
from art.kit.palette import CREAM, LEAF, LEMON, LILAC, PINK, WHITE, mix
from art.kit.scenery import blossom_tree, bush, castle, cloud, rainbow, twinkles
from art.kit.svg import blurred, faded, glow, group, inside, line, linear, path, place, rect

HORIZON = 700
# Points of the lane's middle, from the palace gate to the foot of the view.
LANE = ((520, 700), (545, 745), (490, 810), (500, 900), (560, 1010), (540, 1140), (440, 1330))
COBBLES = (CREAM.mid, PINK.pale, PINK.pale, mix(LILAC.pale, LILAC.light, 0.4), mix(PINK.pale, PINK.light, 0.6))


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


def _cobble(colour):
    """A rounded slab 100 wide and 100 deep, for the lane to foreshorten."""
    top = linear(mix(colour, WHITE, 0.6), colour, mix(colour, PINK.light, 0.5))
    return rect(-50, -38, 100, 100, PINK.dark, corner=34, opacity=0.4) + rect(-50, -50, 100, 100, top, corner=34)


def _lane():
    spine = [(x, y, 210 * _depth(y)) for x, y, _ in along(LANE, 240)]
    edges = [[(x + side * half, y) for x, y, half in spine] for side in (-1, 1)]
    outline = polygon(edges[0] + edges[1][::-1])
    chance, stones, y, row = random.Random(2), [], HORIZON + 2, 0
    while y < 1330:
        middle, _, half = min(spine, key=lambda point: abs(point[1] - y))
        width, depth = half * 0.42, 50 * _depth(y) ** 1.15
        stones += [place(_cobble(chance.choice(COBBLES)), middle + (n + row % 2 / 2) * width, y,
                         (width * 0.0091, depth * 0.008), chance.uniform(-2, 2)) for n in range(-4, 4)]
        y, row = y + depth * 1.04, row + 1
    verge = blurred(line(outline, PINK.mid, 18, opacity=0.5), 6)
    kerb = (place(pearl_dot(CREAM, 13 * _depth(y)), x, y) for edge in edges for x, y in _receding(edge, 21))
    return path(outline, linear("#fdd3e0", "#f7aed0")) + inside(outline, stones, verge) + group(kerb)


def _receding(course, gap):
    """Points of a course that lie `gap` apart at the foot of the view, and closer in the distance."""
    fine = [point[:2] for point in along(course[::4], 1500)]
    points = fine[:1]
    for point in fine:
        if math.dist(point, points[-1]) >= gap * _depth(point[1]):
            points.append(point)
    return points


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
