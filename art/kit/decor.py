"""What the game's rooms are furnished with."""

import random

from art.kit.curves import polar, polygon, smooth, spaced, taper
from art.kit.motifs import flower, lathed, leaf, rose
from art.kit.palette import CREAM, GOLD, LEAF, LILAC, MINT, PEACH, PINK, ROSE, SHADOW, WHITE, mix
from art.kit.svg import blurred, ellipse, glow, group, inside, linear, path, place, rect, rounded, shadowed
from art.kit.widgets import gold_edge, pearls


def tiled_floor(top, centre, pale, dark):
    """Polished tiles laid diagonally, seen in perspective from `top` to the foot of the view."""
    def seen(across, nearer):
        size = 1 / (1 - nearer * 0.052)
        return (centre + across * 46 * size, top + 380 * (size - 1))

    tiles = (path(polygon([seen(a, max(n - 1, 0)), seen(a + 1, n), seen(a, n + 1), seen(a - 1, n)]), dark, WHITE, 1)
             for n in range(0, 15, 2) for a in range(-12, 13, 2))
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


def swag(tones):
    """A festoon of satin with a string of pearls: 200 wide and 120 deep, hanging from y = 0."""
    hem = [(-100, 20), (-56, 70), (0, 86), (56, 70), (100, 20)]
    cloth = path(smooth(hem) + "V-10H-100Z", linear(tones.mid, mix(tones.mid, tones.light, 0.5)))
    folds = (path(taper([(x, y * sag - 8) for x, y in hem], 9), colour, opacity=0.55)
             for sag, colour in ((0.35, tones.dark), (0.55, tones.pale), (0.72, tones.dark), (0.9, tones.pale)))
    return (shadowed(cloth, SHADOW, 6, (0, 6)) + blurred(group(folds), 2) + gold_edge(smooth(hem), 4)
            + pearls([(x * 0.96, y * 1.3 + 2) for x, y in hem], 23, 4.4))


def vase_of_roses(tones):
    """Standing on (0, 0), about 200 high."""
    leaves = (place(leaf(MINT, 24), *polar(54, turn, (0, -128)), turn=turn) for turn in range(-120, 121, 40))
    blooms = ((-22, -158, PEACH), (20, -160, PINK), (-36, -118, PINK), (36, -120, CREAM), (0, -124, ROSE))
    vase = lathed("M-22-96C-8-76-36-60-34-32C-32-12-18-8-20 0H20C18-8 32-12 34-32C36-60 8-76 22-96Z", tones)
    return group(vase, lathed(rounded(-23, -4, 46, 8, 3), GOLD), pearls([(-32, -44), (0, -34), (32, -44)], 9, 3.4),
                 leaves, (place(rose(paint, 25), x, y) for x, y, paint in blooms))


def hat_box(tones, width, height):
    """A striped round box that stands on (0, 0)."""
    half, brim = width / 2, width / 2 + 3
    drum = f"M{-half} {-height}V-5Q0 8 {half} -5V{-height}Z"
    stripes = (rect(width * (n + 0.25) / 7 - half, -height, width / 14, height + 8, WHITE, opacity=0.8)
               for n in range(7))
    lid = f"M{-brim} {-height - 4}v{height / 4}q{brim} 16 {2 * brim} 0v{-height / 4}Z"
    return (glow(0, 0, half * 1.4, 12, SHADOW, 0.35) + lathed(drum, tones, 1.2) + inside(drum, stripes)
            + lathed(lid, tones, 1.2) + ellipse(0, -height - 4, brim, width / 14, tones.light, tones.line, 1))
