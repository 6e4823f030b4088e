"""Haberdashery: lace, frills, fur, ribbons, petals, beads and fringes."""

import math
import random

from art.kit.curves import lerp, polar, polygon, smooth, spaced, taper
from art.kit.jewels import pearl
from art.kit.modelling import limb_edges, panel, solid, stroke, strokes
from art.kit.palette import WHITE
from art.kit.svg import circle, ellipse, group, line, path, place, radial, shadowed


def repeated(motif, points, gap):
    """A motif that hangs from (0, 0), set all along a line drawn from left to right."""
    return group(place(motif, x, y, turn=heading) for x, y, heading in spaced(points, gap))


def lifted(drawing, tones, height=3):
    """A layer that casts a shadow on the cloth of the given tones beneath it."""
    return shadowed(drawing, tones.line, height * 0.7, (0, height), 0.5)


def lace(points, tones, size=6):
    scallop = (path("M-6-1V3A6 6 0 0 0 6 3V-1Z", tones.pale) + line("M-6 3A6 6 0 0 0 6 3", tones.dark, 0.8)
               + ellipse(0, 2.5, 1.3, 1.8, tones.mid) + group(circle(*polar(4.2, a, (0, 3)), 0.7, tones.mid)
                                                              for a in (115, 158, 202, 245)))
    return repeated(place(scallop, scale=size / 6), points, size * 1.8) + line(smooth(points), WHITE, size / 4)


def frill(points, tones, depth=10):
    """A gathered ruffle that hangs from a line."""
    flute = (path("M-4 0L-6 9Q0 15 6 9L4 0Z", radial(tones.pale, tones.light, tones.mid, centre=(0.45, 0.7),
                                                     radius=0.8))
             + line("M-4.6 3L-6 9Q0 15 6 9", tones.line, 0.7))
    return repeated(place(flute, scale=(depth / 13, depth / 11)), points, depth * 0.68)


def beads(points, radius=2.4, gap=2):
    return group(place(pearl(radius), x, y) for x, y, _ in spaced(points, radius * gap))


def fur(points, width, tones):
    """A soft roll of fur along a line."""
    chance = random.Random(width)
    spine = spaced(points, width / 6)
    tufts, hairs = [], []
    for x, y, _ in spine:
        for angle in (chance.uniform(0, 360) for _ in range(7)):
            tufts.append(taper([polar(width * 0.2, angle - 25, (x, y)), polar(width * 0.42, angle, (x, y)),
                                polar(width * 0.58, angle + 16, (x, y))], width * 0.3, 0.3))
        root = polar(chance.uniform(0, width * 0.3), chance.uniform(0, 360), (x, y))
        hairs.append([root, polar(width * 0.13, 200, root), polar(width * 0.26, 175, root)])
    core = [f"M{x - width * 0.43:.1f} {y:.1f}a{width * 0.43} {width * 0.43} 0 1 1 0 0.1Z" for x, y, _ in spine]
    return (solid(core + tufts, tones, width / 6, tones.light, 0.45) + strokes(hairs[::2], 1, tones.dark, 0.7)
            + strokes(hairs[1::2], 1.4, tones.pale))


def streamer(points, tones, width):
    """A length of ribbon that widens to a swallow tail."""
    joints = [(x, y, width * (0.45 + 0.55 * n / (len(points) - 1))) for n, (x, y) in enumerate(points)]
    one, other = limb_edges(joints)
    notch = lerp(points[-1], points[-2], width * 0.5 / math.dist(*points[-2:]))
    outline = smooth([*one, one[-1], notch, notch, other[-1], *other[::-1]], closed=True)
    return panel(outline, tones, stroke(points, width / 3, tones.light), depth=width / 6)


def petal(tones, length, width):
    """A pointed petal that hangs from (0, 0)."""
    outline = smooth([(-width * 0.12, 0), (-width * 0.42, length * 0.35), (-width * 0.46, length * 0.68), (0, length),
                      (0, length), (width * 0.46, length * 0.68), (width * 0.42, length * 0.35), (width * 0.12, 0)],
                     True)
    veins = [[(0, length * t), (side * width * 0.17, length * (t + 0.1)), (side * width * 0.27, length * (t + 0.22))]
             for t in (0.25, 0.42, 0.58) for side in (-1, 1)]
    fill = radial((0.25, tones.dark), (0.6, tones.mid), (0.9, tones.light), (1, tones.pale), centre=(0.5, 0),
                  radius=1.05)
    return (path(outline, fill, tones.line, 1.1) + strokes(veins, width / 45, tones.pale, 0.6)
            + stroke([(0, length * 0.1), (1, length * 0.5), (0, length * 0.93)], width / 26, tones.pale, 0.8))


def fringe(points, tones, length=16, gap=5):
    """Tassels that hang straight down from a line."""
    tassel = (path(polygon([(-1.2, 0), (1.2, 0), (2.6, length), (0, length - 1.5), (-2.6, length)]), tones.light,
                   tones.line, 0.6) + line(f"M0 4V{length - 2}", tones.mid, 0.7)
              + circle(0, 1.5, 1.8, tones.mid, tones.line, 0.6))
    return group(place(tassel, x, y, turn=n * 5 % 3 * 4 - 4) for n, (x, y, _) in enumerate(spaced(points, gap)))
