"""The shoe boutique: cabinets of shoes under an awning, and the pouffe on which the design stands."""

import math
from itertools import cycle

from art.kit.catalogue import asset, backdrop
from art.kit.curves import taper
from art.kit.decor import hat_box, tiled_floor, vase_of_roses
from art.kit.motifs import bow, heart, sparkles
from art.kit.palette import CREAM, GOLD, LEMON, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, mix
from art.kit.svg import blurred, ellipse, glow, group, inside, line, linear, path, place, radial, rect, shadowed
from art.kit.widgets import gold_edge, pearls
from art.shoes.models import MODELS
from art.shoes.pictures import whole

MIDDLE = 400
FLOOR_Y = 690
SHELF_YS = (262, 388, 514)


def _wall():
    stripes = (rect(x, 0, 24, FLOOR_Y, WHITE, opacity=0.3) for x in range(4, 768, 48))
    panels = (rect(x, 572, 104, 84, LILAC.pale, LILAC.mid, 2, 10, opacity=0.6) + place(heart(PINK, 11), x + 52, 614)
              for x in range(-36, 768, 128))
    return group(rect(0, 0, 768, FLOOR_Y, linear(mix(PINK.light, PINK.mid, 0.3), PINK.light)), stripes,
                 rect(0, 546, 768, FLOOR_Y - 546, linear(LILAC.light, mix(LILAC.light, LILAC.mid, 0.5))), panels,
                 rect(-4, 538, 776, 14, linear(WHITE, CREAM.dark), CREAM.line, 1.2),
                 rect(-4, FLOOR_Y - 18, 776, 18, linear(WHITE, CREAM.dark), CREAM.line, 1.2))


def _shoe(number):
    """A shoe in stock. Like all that goes on a shelf, it stands on (0, 0)."""
    return place(whole(MODELS[number - 1]()), 0, -33, 0.26, 20)


def _gifts(lower, upper):
    return hat_box(lower, 76, 42) + place(hat_box(upper, 54, 32), 0, -42) + place(bow(PINK, 20), 0, -76)


def _posy():
    return place(vase_of_roses(SKY), scale=0.48)


def _cabinet(x, width, rise, rows):
    """An arched alcove centred on x, with a row of things on each shelf."""
    left, right, spring = x - width / 2, x + width / 2, 110 + rise
    niche = f"M{left} 538V{spring}A{width / 2} {rise} 0 0 1 {right} {spring}V538Z"
    shelves = []
    for y, things in zip(SHELF_YS, rows):
        shelves += [glow(x, y - 50, width * 0.55, 64, WHITE, 0.75),
                    rect(left, y + 8, width, 26, linear((0, MINT.line, 0.3), (1, MINT.line, 0))),
                    rect(left, y - 16, width, 18, linear(MINT.pale, WHITE)),
                    rect(left, y, width, 10, linear(GOLD.pale, GOLD.mid), GOLD.dark, 1)]
        shelves += [place(thing, x + (n - (len(things) - 1) / 2) * 106, y - 6) for n, thing in enumerate(things)]
    depth = blurred(line(niche, MINT.dark, 30, opacity=0.45), 9)
    frame = line(niche, CREAM.line, 17) + line(niche, CREAM.light, 14) + gold_edge(niche, 3)
    return path(niche, MINT.light) + inside(niche, depth, shelves) + shadowed(frame, SHADOW, 4, (0, 4), 0.25)


def _cabinets():
    left = [[_posy()], [_shoe(5)], [_gifts(SKY, LEMON)]]
    boxes = [hat_box(*box) for box in ((PINK, 84, 52), (LEMON, 70, 36), (SKY, 84, 44), (LILAC, 72, 34))]
    middle = [[_shoe(2), _shoe(6), _shoe(1)], [_gifts(LILAC, PINK), _shoe(7), _shoe(5), _posy()], boxes]
    # The hue slider hangs in front of the lower shelves on the right.
    right = [[_shoe(4)], [], []]
    return _cabinet(60, 150, 75, left) + _cabinet(MIDDLE - 16, 430, 120, middle) + _cabinet(708, 150, 75, right)


def _awning():
    paints = cycle((linear(PINK.dark, PINK.mid, PINK.light), linear(CREAM.dark, CREAM.light, WHITE)))
    flaps = group(path(f"M{x} -4h64v52a32 28 0 0 1-64 0Z", paint, PINK.dark, 1.5)
                  for x, paint in zip(range(-32, 768, 64), paints))
    return shadowed(flaps, SHADOW, 6, (0, 8), 0.3)


def _pouffe():
    """A round seat of ivory satin over a pleated skirt; its top holds the soles of every model."""
    x, y, rx, ry, drop = MIDDLE, 790, 318, 146, 84

    def rim(degrees, down=0):
        return (x - rx * math.cos(math.radians(degrees)), y + ry * math.sin(math.radians(degrees)) + down)

    def pleat(start):
        (a, b), (c, d) = rim(start), rim(start + 7.5)
        return path(f"M{a} {b}L{c} {d}v{drop}Q{(a + c) / 2} {(b + d) / 2 + drop + 16} {a} {b + drop}Z",
                    linear(PINK.dark, PINK.light, PINK.mid, end=(1, 0)), PINK.dark, 1.2)

    top = ellipse(x, y, rx, ry, radial((0, WHITE), (0.62, CREAM.light), (0.88, CREAM.mid), (1, CREAM.dark),
                                       centre=(0.5, 0.46), radius=0.54), CREAM.line, 2)
    gathers = (path(taper([rim(turn), (x + (rim(turn)[0] - x) * 0.84, y + (rim(turn)[1] - y) * 0.8)], 5, 0.1),
                    CREAM.dark, opacity=0.7) for turn in range(0, 360, 12))
    garlands = (pearls([rim(turn, 6), rim(turn + 15, 46), rim(turn + 30, 6)], 14, 5) for turn in range(15, 150, 30))
    return group(glow(x, y + drop + 30, rx + 70, ry + 40, SHADOW, 0.8), (pleat(n * 7.5) for n in range(24)), garlands,
                 top, gathers, gold_edge(f"M{x - rx} {y}a{rx} {ry} 0 0 0 {2 * rx} 0a{rx} {ry} 0 0 0 {-2 * rx} 0", 7),
                 (place(bow(GOLD, 20), *rim(turn, 10)) for turn in range(15, 180, 30)))


@asset("P5_Background.png")
def boutique():
    floor = tiled_floor(FLOOR_Y, MIDDLE, PEACH.pale, PEACH.light)
    distance = rect(0, 0, 768, FLOOR_Y, PINK.pale, opacity=0.22) + glow(MIDDLE, 540, 340, 200, WHITE, 0.55)
    twinkles = sparkles((146, 130, 16), (160, 590, 20), (222, 566, 11), (384, 160, 15), (616, 150, 12), (684, 580, 16))
    room = blurred(group(_wall(), floor, _cabinets()), 1.1)
    return backdrop(group(rect(0, 0, 768, 1280, PINK.light), room, distance, _awning(), _pouffe(), twinkles))
