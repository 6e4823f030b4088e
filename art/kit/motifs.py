"""Small glossy ornaments. Each is centred on (0, 0) and reaches about `radius` from it; move one with place()."""

from art.kit.curves import polar, polygon, taper
from art.kit.palette import GOLD, LEAF, LEMON, LILAC, PINK, ROSE, SKY, WHITE
from art.kit.svg import both_sides, circle, ellipse, faded, glow, group, inside, line, linear, path, place, radial

# Motifs and their outlines are drawn at this radius and then scaled.
UNIT = 50

HEART = ("M0 46C-14 34-50 12-50-15C-50-33-37-43-24-43C-13-43-4-37 0-26C4-37 13-43 24-43C37-43 50-33 50-15"
         "C50 12 14 34 0 46Z")
STAR = ("M-5-45Q0-53 5-45L17-22L43-17Q52-15 46-8L27 11L31 38Q32 47 23 43L0 31L-23 43Q-32 47-31 38L-27 11L-46-8"
        "Q-52-15-43-17L-17-22Z")
SPARKLE = "M0-50C3-14 10-4 42 0C10 4 3 14 0 50C-3 14-10 4-42 0C-10-4-3-14 0-50Z"
BLADE = "M0 50C-34 30-33-16 0-50C33-16 34 30 0 50Z"


def _sized(drawing, radius):
    return place(drawing, scale=radius / UNIT)


def _contour(radius):
    """A contour's width before scaling: relatively bolder on a small motif, so that it stays visible."""
    return min(5, 1.4 + 50 / radius)


def candy(outline, tones, width=2.5):
    """Any outline filled like a boiled sweet: lit from the upper left, with a coloured contour."""
    body = radial((0, tones.light), (0.55, tones.mid), (1, tones.dark), centre=(0.38, 0.28), radius=0.8)
    return path(outline, body, tones.line, width)


def turned(tones):
    """The paint of an upright round thing, lit from the left."""
    return linear((0, tones.dark), (0.14, tones.light), (0.28, tones.pale), (0.42, tones.light), (0.62, tones.mid),
                  (0.88, tones.dark), (1, tones.mid), end=(1, 0))


def lathed(outline, tones, width=1.6):
    """Any outline as a glossy thing turned on a lathe: a bottle, a handle or a vase."""
    return path(outline, turned(tones), tones.line, width)


def shine(points, width, opacity=0.85):
    """A streak of light on something glossy."""
    return path(taper(points, width), WHITE, opacity=opacity)


def sparkle(tones=GOLD, radius=UNIT):
    """A four-pointed twinkle with a white core and a halo."""
    return _sized(glow(0, 0, 34, 34, tones.light, 0.8) + place(path(SPARKLE, tones.pale), scale=0.45, turn=45)
                  + path(SPARKLE, radial((0.25, WHITE), (0.7, tones.pale), (1, tones.light))), radius)


def sparkles(*spots, tones=GOLD):
    """A sparkle at each (x, y, radius)."""
    return group(place(sparkle(tones, radius), x, y) for x, y, radius in spots)


def star(tones=GOLD, radius=UNIT):
    facets = (path(polygon([(0, 0), polar(60, turn), polar(34, turn + 36)]), tones.dark, opacity=0.3)
              for turn in range(0, 360, 72))
    return _sized(candy(STAR, tones, _contour(radius)) + inside(STAR, facets)
                  + shine([(-36, -12), (-14, -16), (-2, -39)], 5), radius)


def heart(tones=PINK, radius=UNIT):
    return _sized(candy(HEART, tones, _contour(radius))
                  + path(taper([(42, -12), (29, 13), (4, 35)], 6), tones.light, opacity=0.75)
                  + shine([(-40, -8), (-38, -27), (-19, -35)], 9, 0.9)
                  + ellipse(20, -32, 6, 3.5, WHITE, opacity=0.6), radius)


def pearl_dot(tones, radius):
    """A plain glossy bead."""
    body = radial((0, WHITE), (0.35, tones.light), (0.8, tones.mid), (1, tones.dark), centre=(0.36, 0.3), radius=0.75)
    return circle(0, 0, radius, body, tones.dark, min(1.5, radius / 6))


def bubble(x, y, radius):
    """A soap bubble about (x, y)."""
    film = radial((0.55, WHITE, 0.08), (0.8, SKY.light, 0.4), (0.92, PINK.light, 0.6), (1, WHITE, 0.95))
    ball = (circle(0, 0, 20, film, WHITE, min(2.4, 22 / radius), stroke_opacity=0.85)
            + shine([(-15, -3), (-11, -11), (-3, -15)], 4.4, 0.95) + shine([(15, 4), (11, 11), (4, 15)], 2, 0.7))
    return place(ball, x, y, radius / 20)


def flower(tones=PINK, radius=UNIT, petals=5, eye=LEMON):
    """An open blossom; with many petals it is a daisy."""
    half = min(26, 125 / petals)
    outline = f"M0 0C{-half} -14 {-half * 1.15} -47 -4 -49Q0 -47 4 -49C{half * 1.15} -47 {half} -14 0 0Z"
    petal = (path(outline, linear(tones.pale, (0.3, tones.light), (0.68, tones.mid), (1, tones.dark)), tones.dark,
                  _contour(radius) * 0.8)
             + path(taper([(0, -14), (0, -34)], 2.6), tones.dark, opacity=0.45)
             + shine([(-half * 0.55, -28), (-half * 0.5, -38), (-4, -44)], 3.4, 0.8))
    stamens = (circle(*polar(15, turn), 2.2, eye.pale) for turn in range(18, 378, 36))
    corolla = (place(petal, turn=360 * n / petals) for n in range(petals))
    return _sized(group(corolla, stamens, pearl_dot(eye, 11)), radius)


def rose(tones=ROSE, radius=UNIT):
    """A rose seen from above: rings of cupped petals round a curled bud."""
    width = _contour(radius) * 0.7
    petal = (path("M0 4C-24-4-36-24-26-37C-19-46-8-45 0-50C8-45 19-46 26-37C36-24 24-4 0 4Z",
                  linear(tones.light, (0.35, tones.mid), (0.75, tones.dark)), tones.line, width, stroke_opacity=0.75)
             + path(taper([(-22, -35), (0, -44), (22, -35)], 3.4), tones.pale, opacity=0.85))
    rings = (place(petal, scale=size, turn=start + 360 * n / count)
             for size, count, start in ((1, 5, 0), (0.76, 5, 36), (0.52, 4, 10)) for n in range(count))
    bud = (circle(0, 0, 14, radial(tones.dark, tones.mid, tones.light), tones.line, width * 0.7)
           + line("M1 1C-4 2-5-5 1-6C9-6 10 5 2 8C-6 10-12 3-10-5", tones.line, width * 0.9))
    return _sized(group(rings, bud), radius)


def leaf(tones=LEAF, radius=UNIT):
    """Its tip points up and its stalk is at (0, radius)."""
    veins = group(path(taper([(0, y), (10, y - 8), (reach, y - 19)], 2.4, 0.2), tones.pale, opacity=0.6)
                  for y, reach in ((32, 19), (13, 19), (-6, 14)))
    return _sized(path(BLADE, linear(tones.light, tones.mid, tones.dark, end=(1, 0.7)), tones.line, _contour(radius))
                  + both_sides(veins) + path(taper([(0, 48), (0, -40)], 4, 0.15), tones.pale, opacity=0.8), radius)


def leafy_rose(tones, radius):
    """A rose between two leaves."""
    return both_sides(place(leaf(LEAF, radius * 0.7), radius, radius * 0.45, turn=115)) + rose(tones, radius)


def bow(tones=PINK, radius=UNIT):
    """A ribbon bow with two tails."""
    width = _contour(radius) * 0.85
    tail = path("M2-6C16 2 28 18 35 35L23 32L17 43C12 26 6 14-2 2Z", linear(tones.dark, tones.mid, tones.light),
                tones.line, width)
    loop = (candy("M3-13C14-28 34-41 44-34C52-27 52-2 45 7C37 15 16 6 3-3Z", tones, width)
            + path("M6-9C16-15 27-16 32-11C28-4 16-4 6-6Z", tones.line, opacity=0.5)
            + shine([(15, -20), (29, -30), (41, -29)], 5, 0.8)
            + path(taper([(20, 1), (34, 5), (43, 1)], 3), tones.light, opacity=0.8))
    knot = (candy("M-8-17Q0-21 8-17Q12-8 8 1Q0 5-8 1Q-12-8-8-17Z", tones, width)
            + ellipse(-2, -13, 4, 2.2, WHITE, opacity=0.8))
    return _sized(both_sides(tail) + both_sides(loop) + knot, radius)


def butterfly(tones=LILAC, radius=UNIT, spots=PINK):
    width = _contour(radius) * 0.85
    paint = linear(tones.pale, tones.light, tones.mid, tones.dark, start=(0, 0.5), end=(1, 0.5))
    eye_spot = linear(spots.pale, spots.mid, end=(1, 0))
    lower = (path("M2 2C20-2 40 6 38 23C36 38 21 44 12 34C6 27 3 14 2 2Z", paint, tones.line, width)
             + path("M8 9C20 8 31 14 29 24C26 33 14 29 8 9Z", eye_spot))
    upper = (path("M2-2C8-24 28-43 43-39C53-35 50-14 40-4C31 4 14 5 2 3Z", paint, tones.line, width)
             + path("M8-3C14-18 27-31 36-28C42-22 34-4 8-3Z", eye_spot)
             + group(circle(x, y, r, WHITE) for x, y, r in ((42, -32, 2.6), (44, -24, 2), (41, -16, 1.6))))
    feeler = line("M1-16C3-26 7-32 12-34", tones.line, width * 0.8) + circle(12, -34, 2.4, tones.line)
    body = (ellipse(0, 7, 4, 18, linear(tones.dark, tones.line, end=(1, 0))) + circle(0, -13, 5, tones.line)
            + faded(ellipse(-1, 2, 1.2, 8, WHITE), 0.5))
    return _sized(both_sides(lower + upper + feeler) + body, radius)
