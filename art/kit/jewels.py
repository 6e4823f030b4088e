"""Faceted gems, pearls and polished metal, lit from the upper left. Gems and pearls are centred on (0, 0)."""

import math

from art.kit.curves import lerp, polar, polygon, smooth
from art.kit.palette import GOLD, WHITE, Tones, mix
from art.kit.svg import circle, ellipse, glow, group, inside, line, linear, path, place, radial

DIAMOND = Tones("#ffffff", "#eef8ff", "#c4def8", "#93a9e2", "#6672b4")
PEARL = Tones("#ffffff", "#fffaf4", "#f6e4e6", "#d3b2cc", "#a07ca4")
ROSE_GOLD = Tones("#fff5ee", "#ffd3c0", "#f5a48e", "#cf6f68", "#933f48")


def _ring(radii, stretch=1):
    points = (polar(radius, 360 * i / len(radii)) for i, radius in enumerate(radii))
    return [(x * stretch, y) for x, y in points]


def _symmetric(right):
    """A whole girdle from its right half, which runs from the top of the axis to the bottom."""
    return right + [(-x, y) for x, y in right[-2:0:-1]]


# Girdles within a radius of 50, clockwise. A brilliant is curved but for the corners listed by index.
_BRILLIANTS = {
    "round": (_ring([50] * 16), ()),
    "oval": (_ring([50] * 16, 0.76), ()),
    "cushion": (_ring([45, 47.5, 53, 47.5] * 4), ()),
    "pear": (_symmetric([(0, -50), (13, -36), (24, -20), (32, -4), (36, 13), (33, 29), (25, 41), (13, 48), (0, 50)]),
             (0,)),
    "marquise": (_symmetric([(0, -50), (12, -39), (20, -27), (25, -14), (27, 0), (25, 14), (20, 27), (12, 39),
                             (0, 50)]), (0, 8)),
    "heart": (_symmetric([(0, -27), (11, -39), (27, -42), (43, -33), (50, -15), (46, 4), (34, 21), (18, 36), (0, 48)]),
              (0, 8)),
    "trillion": (_ring([54, 42, 37, 42] * 3), (0, 4, 8)),
    "flower": (_ring([50, 45, 33, 45] * 5), range(2, 20, 4)),
}
_STEP_CUTS = {
    "emerald": [(22, -48), (36, -34), (36, 34), (22, 48), (-22, 48), (-36, 34), (-36, -34), (-22, -48)],
    "square": [(34, -43), (43, -34), (43, 34), (34, 43), (-34, 43), (-43, 34), (-43, -34), (-34, -43)],
    "hexagon": _ring([50] * 6),
    "kite": [(0, -50), (38, 0), (0, 50), (-38, 0)],
    "star": _ring([52, 28] * 5),
}


def cut_outline(cut):
    """The outline of a gem of size 100, for drawing a setting that fits it."""
    if cut in _STEP_CUTS:
        return polygon(_STEP_CUTS[cut])
    girdle, corners = _BRILLIANTS[cut]
    return smooth([point for i, point in enumerate(girdle) for _ in range(1 + (i in corners))], closed=True)


def _facet(points, tones, bias, facing=1):
    """A flat face, the brighter the more it lies towards the light (or away from it, for `facing` -1)."""
    x, y = (sum(axis) for axis in zip(*points))
    lit = facing * (-0.6 * x - 0.8 * y) / (math.hypot(x, y) or 1)
    depth = min(max(2.25 - 0.9 * lit + 1.35 * bias, 0), 3.85)
    colour = mix(tones[int(depth)], tones[int(depth) + 1], depth % 1)
    return path(polygon(points), colour, tones.pale, 0.7, stroke_opacity=0.35)


def _shrunk(points, factor):
    return [lerp((0, 0), point, factor) for point in points]


def _edges(points):
    return zip(points, points[1:] + points[:1])


def _table(corners, tones):
    """The flat top, through which the facets underneath show as rays."""
    rays = (_facet([(0, 0), end, lerp(a, b, 0.5)], tones, bias, -0.7)
            for a, b in _edges(corners) for end, bias in ((a, -0.45), (b, 0.4)))
    sheen = linear((0, WHITE, 0.6), (0.48, tones.light, 0.25), (0.5, tones.mid, 0.2), (1, tones.mid, 0), end=(0.8, 1))
    return group(rays) + path(polygon(corners), sheen, tones.pale, 1.3, stroke_opacity=0.9)


def _brilliant_facets(girdle, tones):
    rim, table, stars = _shrunk(girdle, 1.07), _shrunk(girdle[::2], 0.56), _shrunk(girdle[1::2], 0.77)
    faces = []
    for i, star in enumerate(stars):
        after = (i + 1) % len(stars)
        faces += [_facet([table[i], stars[i - 1], rim[2 * i], star], tones, 0.1),
                  _facet([table[i], star, table[after]], tones, -0.75),
                  _facet([rim[2 * i], rim[2 * i + 1], star], tones, 0.75),
                  _facet([rim[2 * i + 1], rim[2 * after], star], tones, -0.35)]
    return group(faces) + _table(table, tones)


def _step_facets(girdle, tones):
    steps = ((1, 0.77, 0.35), (0.77, 0.54, -0.35))
    faces = (_facet(_shrunk([a, b], outer) + _shrunk([b, a], inner), tones, bias + (0.3 if i % 2 else -0.3))
             for outer, inner, bias in steps for i, (a, b) in enumerate(_edges(girdle)))
    return group(faces) + _table(_shrunk(girdle, 0.54), tones)


def glint(radius):
    """The four-pointed flash of light on a polished thing."""
    rays = path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", WHITE)
    return place(glow(0, 0, 6, 6, WHITE, 0.8) + rays, scale=radius / 10)


def gem(cut, tones, size):
    """A faceted gem, `size` across at its longest; `cut` names a brilliant or a step cut. A pear points up."""
    outline = cut_outline(cut)
    if cut in _STEP_CUTS:
        facets = _step_facets(_STEP_CUTS[cut], tones)
    else:
        facets = _brilliant_facets(_BRILLIANTS[cut][0], tones)
    stone = inside(outline, facets, glow(14, 24, 24, 18, tones.pale, 0.4))
    contour = line(outline, tones.line, max(2.2, 80 / size))
    return place(stone + contour + place(glint(16), -14, -19) + circle(15, 17, 2.4, WHITE), scale=size / 100)


def pearl(radius, tones=PEARL):
    """A lustrous ball: a pearl, or a bead of glass or metal in other tones."""
    body = radial((0, tones.pale), (0.3, tones.light), (0.6, tones.mid), (0.86, tones.dark), (1, tones.mid),
                  centre=(0.38, 0.32), radius=0.7)
    ball = (circle(0, 0, 50, body, tones.line, max(2.5, 45 / radius)) + glow(14, 31, 24, 12, tones.pale, 0.8)
            + place(ellipse(0, 0, 14, 9, WHITE), -17, -22, turn=-35))
    return place(ball, scale=radius / 50)


def metal_fill(tones=GOLD):
    """A fill with the bright and dark bands that polished metal reflects."""
    return linear((0, tones.light), (0.18, tones.pale), (0.42, tones.mid), (0.6, tones.dark), (0.78, tones.light),
                  (1, tones.dark), start=(0.2, 0), end=(0.8, 1))


def metal(outline, tones=GOLD, bevel=2):
    """A polished plate in the shape of the path `outline`, with a rounded edge `bevel` wide."""
    shade = place(line(outline, tones.dark, bevel * 1.4), -bevel * 0.4, -bevel * 0.5)
    shine = place(line(outline, tones.pale, bevel * 0.7), bevel * 0.6, bevel * 0.8)
    return path(outline, metal_fill(tones)) + inside(outline, shade, shine) + line(outline, tones.line, bevel * 0.6)


def wire(d, width, tones=GOLD):
    """Round polished wire along the path `d`."""
    layers = ((tones.dark, 1, 0), (tones.mid, 0.68, 0.1), (tones.light, 0.42, 0.17), (tones.pale, 0.2, 0.22))
    return line(d, tones.line, width + min(2.2, width * 0.55)) + group(
        place(line(d, colour, width * share), -width * lift * 0.7, -width * lift) for colour, share, lift in layers)


def set_gem(cut, tones, size, setting=GOLD):
    """A gem of the given size in a metal rim, which adds about a quarter to it."""
    return place(wire(cut_outline(cut), 22, setting), scale=size / 100) + gem(cut, tones, size * 0.97)
