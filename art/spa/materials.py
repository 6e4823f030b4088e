"""What the spa's things are made of: porcelain, terry cloth, foam and water."""

import math
import random

from art.kit.curves import along, length, taper
from art.kit.jewels import wire
from art.kit.motifs import lathed, shine
from art.kit.palette import CREAM, GOLD, PINK, SKY, WHITE, Tones, mix
from art.kit.svg import blurred, circle, ellipse, glow, group, inside, line, linear, path, place, radial

AQUA = Tones("#f0fffd", "#b4f1ee", "#6fd8dc", "#35aebe", "#1f7890")
FOAM = Tones("#ffffff", "#eefaff", "#c6ebff", "#8fcdf6", "#62a6e0")
HONEY = Tones("#fff9d2", "#ffe477", "#ffc83a", "#f29d1b", "#bd6f12")
WOOD = Tones("#fff3dc", "#f9dfb4", "#edc08a", "#cf955c", "#99603a")
WOOD_SHADOW = "#7a4030"


def resting_shadow(x, y, rx, ry):
    return glow(x, y, rx, ry, WOOD_SHADOW, 0.6)


def padded(outline, tones, *details, depth=14):
    """A soft body that darkens towards its edge, with its details kept within it."""
    rim = blurred(place(line(outline, tones.dark, depth, opacity=0.55), -depth / 6, -depth / 4), depth / 2.5)
    paint = linear(mix(tones.pale, tones.light, 0.45), tones.light, mix(tones.light, tones.mid, 0.6), end=(0.5, 1))
    return path(outline, paint) + inside(outline, *details, rim) + line(outline, mix(tones.dark, tones.line, 0.5), 1.8)


def fluffy(points, tuft=12):
    """The closed smooth outline through the points, which run clockwise, edged with little tufts."""
    loop = [*points, points[0]]
    count = round(length(loop) / tuft)
    (x, y, _), *rest = along(loop, count)
    arcs = (f"A{tuft * (0.66, 0.9, 0.74)[n % 3]:.1f} {tuft * (0.66, 0.9, 0.74)[n % 3]:.1f} 0 0 1 {u:.1f} {v:.1f}"
            for n, (u, v, _) in enumerate(rest))
    return f"M{x:.1f} {y:.1f}{''.join(arcs)}Z"


def scattered(bounds, step, seed):
    """Loosely even (x, y, chance) over `bounds` = (left, top, right, bottom); the chance is between 0 and 1."""
    dice = random.Random(seed)
    left, top, right, bottom = bounds
    return [(x + dice.uniform(0, step * 0.8), y + dice.uniform(0, step * 0.8), dice.random())
            for x in range(left, right, step) for y in range(top, bottom, step)]


def terry(bounds, tones, step=11):
    """The little loops of towelling."""
    loops = "".join(f"M{x:.0f} {y:.0f}q2 {1.5 + chance * 3:.1f} 4 0" for x, y, chance in scattered(bounds, step, 5))
    return line(loops, tones.dark, 1.1, opacity=0.2) + place(line(loops, WHITE, 1.4, opacity=0.4), 0, -2)


def fold(points, width, tones):
    """A crease in cloth: a soft valley with a lit ridge above it."""
    return (blurred(place(path(taper(points, width * 2.6), tones.pale, opacity=0.8), -width, -width * 2), width * 0.7)
            + blurred(path(taper(points, width * 2.6), tones.dark, opacity=0.45), width * 0.7)
            + path(taper(points, width * 0.6), tones.dark, opacity=0.8))


def suds(puffs):
    """A heap of foam from its puffs (x, y, radius), the farthest first."""
    paint = radial((0, WHITE), (0.6, FOAM.light), (1, FOAM.mid), centre=(0.42, 0.3), radius=0.72)
    return group((circle(x, y, r + 1.3, FOAM.line) for x, y, r in puffs), (circle(x, y, r, paint) for x, y, r in puffs))


def droplet(radius, tones=SKY):
    drop = (path("M0-19C3-10 11-3 11 5C11 19-11 19-11 5C-11-3-3-10 0-19Z",
                 radial((0, WHITE, 0.95), (0.5, tones.light, 0.9), (1, tones.mid), centre=(0.6, 0.78), radius=0.7),
                 tones.dark, 1.2) + shine([(-2, -7), (-6, 1), (-6, 8)], 3.2, 1))
    return place(drop, scale=radius / 11)


def bowl(radius, depth, tones, filling, ornament=""):
    """A footed porcelain bowl about the middle of its gold rim. The filling may be heaped above the rim."""
    r, ry = radius, radius * 0.3
    body = f"M{-r} 0C{-r} {depth * 1.3} {r} {depth * 1.3} {r} 0A{r} {ry} 0 0 1 {-r} 0Z"
    foot = f"M{-r * 0.4} {depth - 14}l-6 15q{r * 0.4 + 6} 16 {r * 0.8 + 12} 0l-6-15Z"
    return (resting_shadow(6, depth + 4, r * 1.05, 17) + lathed(foot, GOLD)
            + ellipse(0, 0, r, ry, linear(tones.dark, tones.light)) + wire(f"M{-r} 0A{r} {ry} 0 0 1 {r} 0", 4)
            + filling + lathed(body, tones) + inside(body, glow(0, depth, r, depth * 0.4, tones.dark, 0.6), ornament)
            + shine([(-r * 0.86, depth * 0.3), (-r * 0.72, depth * 0.56), (-r * 0.46, depth * 0.78)], 5)
            + wire(f"M{-r} 0A{r} {ry} 0 0 0 {r} 0", 4.5))


def plate(rx, ry, tones):
    """A gold-rimmed dish with a beaded border."""
    beads = (circle((rx - 11) * math.cos(turn), (ry - 7) * math.sin(turn), 2, WHITE)
             for turn in (n * math.tau / 44 for n in range(44)))
    return group(ellipse(2, 11, rx, ry, radial((0.8, WOOD_SHADOW, 0.5), (1, WOOD_SHADOW, 0))),
                 ellipse(0, 6, rx - 4, ry - 1, tones.dark, tones.line, 1.4),
                 ellipse(0, 0, rx, ry, linear(tones.light, tones.mid, end=(0.4, 1))), beads,
                 ellipse(0, 1, rx - 20, ry - 13, linear(tones.light, (0.3, tones.pale), (1, WHITE)), tones.mid, 1.4),
                 wire(f"M{-rx} 0a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0", 3))


def folded_towel(tones):
    """A plump folded towel, 140 across, seen from the front and a little above."""
    outline = fluffy([(-50, -32), (0, -35), (50, -32), (66, -16), (70, 4), (62, 18), (0, 21), (-60, 18), (-70, 4),
                      (-65, -16)], 8)
    stripes = line("M30-36Q44-16 42 22M41-36Q55-16 53 22", WHITE if tones != CREAM else PINK.light, 4, opacity=0.85)
    return padded(outline, tones, glow(-8, -22, 60, 14, WHITE, 0.6), terry((-70, -36, 70, 20), tones, 8), stripes,
                  fold([(-48, 3), (0, 6), (72, 3)], 3.4, tones), depth=10)
