"""The furniture of every scene: buttons, item tiles and panels.

Each is centred on (0, 0) in true proportions, and the size given includes its shadow, so
`centred(tile(108, 125, item), 108, 125)` and `centred(round_button(PINK, icon, 44), 88, 88)` cut nothing off.
"""

from art.kit.curves import polar, taper
from art.kit.motifs import pearl_dot
from art.kit.palette import CREAM, GOLD, LILAC, PINK, SHADOW, WHITE, mix
from art.kit.patterns import strung
from art.kit.svg import blurred, circle, ellipse, glow, group, inside, line, linear, path, place, radial, rect, rounded

# As large as a tile of the studio's side panels can be between the arrows and the edge of the screen.
STUDIO_TILE = (116, 150)


def gilding():
    """The paint of polished gold, for a fill or a stroke."""
    return linear((0, GOLD.pale), (0.22, GOLD.light), (0.48, GOLD.mid), (0.62, GOLD.light), (0.82, GOLD.mid),
                  (1, GOLD.dark), start=(0.2, 0), end=(0.8, 1))


def gold_edge(outline, width=5):
    """A polished gold band along an outline."""
    return line(outline, GOLD.line, width + 2.2) + line(outline, gilding(), width)


def pearls(points, count, radius):
    """A string of pearls on the smooth curve through the points."""
    return strung(pearl_dot(CREAM, radius), points, count)


def embossed(outline, tones, width=3):
    """An outline as a button's icon: white enamel, raised from a face of the given tones."""
    return (place(path(outline, tones.line, tones.line, width, opacity=0.55), 0, width * 0.8)
            + path(outline, linear(WHITE, (0.5, WHITE), (1, mix(tones.pale, tones.light, 0.5))), tones.line, width,
                   paint_order="stroke"))


def round_button(tones=PINK, icon="", radius=44):
    """A candy dome in a beaded gold rim. `icon` is drawn about (0, 0), within about half the radius."""
    dome = radial((0, tones.light), (0.45, tones.mid), (1, tones.dark), centre=(0.5, 0.78), radius=0.78)
    beads = (circle(*polar(42.3, turn), 1.5, GOLD.pale, GOLD.dark, 0.5) for turn in range(0, 360, 15))
    gloss = path("M-31-10C-29-26-15-35 0-35C15-35 29-26 31-10C18-17-18-17-31-10Z",
                 linear((0, WHITE, 0.8), (1, WHITE, 0.12)))
    button = group(circle(0, 3, 48, radial((0.85, SHADOW, 0.45), (1, SHADOW, 0))),
                   circle(0, 0, 46, gilding(), GOLD.line, 1.4), beads,
                   circle(0, 0, 38.4, dome, tones.line, 1.6), gloss,
                   path(taper([polar(34, turn) for turn in (120, 150, 180, 210)], 3), tones.pale, opacity=0.75),
                   place(ellipse(0, 0, 5.5, 2.6, WHITE), -21, -24, turn=-42))
    return place(place(button, scale=radius / 50) + icon, 0, -radius / 50)


def tile(width, height, content="", tones=PINK):
    """A gold-framed card for an item. `content` is drawn about (0, 0) and clipped 8 inside each edge."""
    left, top, w, h = 6 - width / 2, 5 - height / 2, width - 12, height - 13
    corner = min(w, h) * 0.22
    outline = rounded(left, top, w, h, corner)
    face = radial((0, WHITE), (0.5, tones.pale), (1, tones.light), centre=(0.5, 0.42), radius=0.7)
    glint = taper([(left + corner * x, top + corner * y) for x, y in ((0, 1.8), (0.3, 0.3), (1.8, 0))], 2.6)
    return (blurred(rect(left - 1, top + 3, w + 2, h + 1, SHADOW, corner=corner, opacity=0.45), 1.6)
            + path(outline, face) + inside(outline, line(outline, tones.mid, 11, opacity=0.35), content)
            + gold_edge(outline, 4) + path(glint, WHITE, opacity=0.9))


def quilting(width, height, tones, step=44):
    """Padded satin with a stud at each crossing, covering the given size."""
    columns, rows = int(width / step / 2) + 2, int(height / step) + 2
    knots = [((column + row % 2 / 2) * step, row * step / 2)
             for row in range(-rows, rows + 1) for column in range(-columns, columns + 1)]
    half = step / 2
    seams = "".join(f"M{x - half} {y + half}L{x} {y}L{x + half} {y + half}" for x, y in knots)
    return group((glow(x, y + half * 0.8, half * 0.7, half * 0.6, WHITE, 0.3) for x, y in knots),
                 line(seams, tones.dark, 1.2, opacity=0.22), (circle(x, y, 1.9, tones.pale) for x, y in knots))


def panel(width, height, tones=LILAC, corner=30):
    """A quilted tray in a gold frame, for tiles and tools to lie on. Its face begins 12 inside each edge."""
    left, top, w, h = 8 - width / 2, 6 - height / 2, width - 16, height - 17
    outline = rounded(left, top, w, h, corner)
    satin = linear(tones.light, mix(tones.light, tones.mid, 0.75))
    return (blurred(rect(left - 2, top + 3, w + 4, h + 3, SHADOW, corner=corner, opacity=0.4), 2)
            + path(outline, satin)
            + inside(outline, quilting(width, height, tones), blurred(line(outline, tones.dark, 14, opacity=0.5), 4))
            + rect(left + 9, top + 9, w - 18, h - 18, "none", WHITE, 1.6, max(corner - 9, 0), stroke_dasharray="6 6",
                   opacity=0.8)
            + gold_edge(outline, 6))
