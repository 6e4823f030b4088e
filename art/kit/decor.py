"""What the game's rooms are furnished with."""

import random

from art.kit.curves import polar, polygon, spaced
from art.kit.motifs import flower, leaf, rose
from art.kit.palette import CREAM, LEAF, LILAC, MINT, PEACH, PINK, SHADOW, WHITE
from art.kit.svg import group, linear, path, place, rect

_HORIZON_Y = 520


def tiled_floor(top, centre, pale, dark):
    """Polished tiles laid diagonally, seen in perspective from `top` to the foot of the view."""
    def seen(across, nearer):
        size = 1 / (1 - nearer * 0.052)
        return (centre + across * 46 * size, _HORIZON_Y + (top - _HORIZON_Y) * size)

    tiles = (path(polygon([seen(a, max(n - 1, 0)), seen(a + 1, n), seen(a, n + 1), seen(a - 1, n)]), dark, WHITE, 1)
             for n in range(0, 13, 2) for a in range(-12, 13, 2))
    polish = linear((0, SHADOW, 0.3), (0.12, WHITE, 0.25), (0.5, WHITE, 0), (1, SHADOW, 0.14))
    return rect(0, top, 768, 1280 - top, pale) + group(tiles) + rect(0, top, 768, 1280 - top, polish)


def garland(points, size):
    """Roses and blossom among leaves, along a line."""
    chance = random.Random(str(points))
    leaves, blooms = [], []
    for n, (x, y, _) in enumerate(spaced(points, size * 1.5)):
        for turn in (chance.uniform(0, 360) for _ in range(5)):
            leaves.append(place(leaf(chance.choice((LEAF, MINT)), size * 0.75), *polar(size, turn, (x, y)), turn=turn))
        bloom = (flower(chance.choice((CREAM, LILAC)), size * 0.65) if n % 2
                 else rose(chance.choice((PINK, PINK, PEACH)), size * chance.uniform(0.85, 1.1)))
        blooms.append(place(bloom, *polar(size * 0.4, chance.uniform(0, 360), (x, y)), turn=n * 50))
    return group(leaves, blooms[1::2], blooms[::2])
