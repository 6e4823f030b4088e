"""Pieces of the outdoors that the title, the garden and the overlays share."""

import random

from art.kit.curves import polar, taper
from art.kit.motifs import flower, heart, leaf, rose, sparkle, turned
from art.kit.palette import CHESTNUT, CREAM, GOLD, LEAF, LILAC, MINT, PINK, SKY, WHITE, mix
from art.kit.svg import both_sides, circle, ellipse, glow, group, inside, line, linear, path, place, radial, rect

CLOUD = ("M-78 30C-104 30-104-4-80-4C-82-26-56-34-42-22C-38-52 8-56 18-28C34-42 60-32 60-12C80-20 98-4 92 10"
         "C106 20 94 32 80 30C60 40 40 36 30 33C10 42-20 40-32 33C-46 39-66 37-78 30Z")


def cloud(tint=PINK):
    """About 200 by 90, white above and tinted below."""
    billows = group(glow(x, y, radius, radius * 0.75, WHITE)
                    for x, y, radius in ((-58, -2, 32), (-12, -16, 44), (38, -6, 34), (74, 6, 22)))
    return path(CLOUD, linear(WHITE, (0.4, tint.pale), (1, tint.light))) + inside(CLOUD, billows)


def rainbow(radius, band):
    """The upper half of a pastel ring about (0, 0)."""
    colours = ("#ff9ec4", "#ffc9a0", "#fff3a6", "#b5f2cf", "#a9dcff", "#c9b0ff")
    arcs = ((radius - n * band, colour) for n, colour in enumerate(colours))
    return group(line(f"M{-r} 0A{r} {r} 0 0 1 {r} 0", colour, band + 1) for r, colour in arcs)


def twinkles(box, count, seed, sizes=(5, 14)):
    """Sparkles strewn over box = (left, top, width, height)."""
    chance = random.Random(seed)
    left, top, width, height = box
    return group(place(sparkle(CREAM, chance.uniform(*sizes)), left + chance.random() * width,
                       top + chance.random() * height) for _ in range(count))


def scalloped(rx, ry, lobes, bulge=0.6):
    """The outline of an ellipse whose edge is a row of round lobes."""
    points = [(x * rx, y * ry) for x, y in (polar(1, 360 * (n + 0.5) / lobes) for n in range(lobes + 1))]
    arcs = ""
    for (x, y), (next_x, next_y) in zip(points, points[1:]):
        radius = bulge * ((next_x - x) ** 2 + (next_y - y) ** 2) ** 0.5
        arcs += f"A{radius:.1f} {radius:.1f} 0 0 1 {next_x:.1f} {next_y:.1f}"
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}{arcs}Z"


def foliage(clumps, tones, seed=0):
    """A leafy mass from (x, y, radius) clumps, listed from the back to the front."""
    chance = random.Random(seed)
    paint = radial((0, mix(tones.pale, tones.light, 0.6)), (0.4, tones.light), (0.75, tones.mid),
                   (1, mix(tones.mid, tones.dark, 0.7)), centre=(0.38, 0.22), radius=0.82)
    contour, faces = [], []
    for x, y, radius in clumps:
        outline = scalloped(radius, radius * 0.86, max(8, round(radius ** 0.5 * 1.9)))
        flecks = (place(path(taper([(-4, 0), (0, 2.4), (4, 0)], 1.7), tones.dark, opacity=0.4),
                        *polar(radius * chance.uniform(0.25, 0.72), turn), max(1, radius / 30))
                  for turn in range(70, 300, 45))
        contour.append(place(line(outline, tones.dark, 3), x, y))
        faces.append(place(group(path(outline, paint), flecks), x, y))
    return group(contour, faces)


def bush(tones=LEAF, blooms=PINK, seed=0):
    """A flowering shrub about 100 wide, standing on (0, 0)."""
    chance = random.Random(seed)
    spots = ((-33, -15), (-16, -32), (8, -38), (31, -20), (-6, -12), (16, -14))
    return (glow(3, 0, 62, 13, tones.line, 0.5)
            + foliage(((0, -27, 25), (-28, -15, 19), (28, -15, 19), (0, -12, 19)), tones, seed)
            + group(place(flower(blooms, chance.uniform(5.5, 8)), x, y, turn=chance.uniform(0, 70)) for x, y in spots))


def blossom_tree(tones, blooms, seed=0):
    """Standing on (0, 0), about 340 high and 290 wide."""
    trunk = ("M-34 0C-16-10-13-40-14-76C-18-110-40-130-62-160L-44-170C-30-150-16-134-6-122L-8-190H12L10-124"
             "C24-136 36-152 46-172L62-160C42-128 18-108 15-76C14-40 18-10 36 0Q0 10-34 0Z")
    bark = linear((0.35, CHESTNUT.pale), (0.65, mix(CHESTNUT.mid, LILAC.mid, 0.3)), end=(1, 0))
    crown = ((0, -276, 60), (-62, -244, 52), (62, -244, 52), (-94, -188, 42), (94, -188, 42), (0, -218, 48),
             (-42, -166, 46), (44, -168, 46))
    spots = ((-8, -298), (44, -268), (-66, -254), (-16, -232), (84, -226), (-102, -190), (30, -200), (-48, -170),
             (98, -176), (36, -150))
    return group(glow(0, 0, 100, 17, MINT.line, 0.5), path(trunk, bark, CHESTNUT.mid, 3), foliage(crown, tones, seed),
                 (place(flower(blooms, 13 + n % 3 * 2), x, y, turn=n * 25) for n, (x, y) in enumerate(spots)))


def posy(reach):
    """A rose between blossoms and leaves, spreading `reach` to each side."""
    side = (place(leaf(MINT, 15), 45, 6, turn=100) + place(leaf(LEAF, 14), 27, -19, turn=48)
            + place(leaf(LEAF, 12), 22, 19, turn=135) + place(flower(LILAC, 15), 29, 2))
    return place(both_sides(side) + rose(PINK, 23), scale=reach / 60)


def arch(x, bottom, width, height):
    """The outline of a round-headed door or window."""
    half = width / 2
    return f"M{x - half} {bottom}v{half - height}a{half} {half} 0 0 1 {width} 0V{bottom}Z"


def _turret(x, width, height, roof):
    half, top = width / 2, -height
    eaves, peak = half + 6, top - width * 1.55
    cone = (f"M{x - eaves} {top}Q{x - half * 0.3} {top - width * 0.6} {x} {peak}"
            f"Q{x + half * 0.3} {top - width * 0.6} {x + eaves} {top}Q{x} {top + 10} {x - eaves} {top}Z")
    tiles = group(circle(x + (column + row % 2 / 2) * 9, top - row * 8, 5, "none", roof.dark, 0.7, opacity=0.35)
                  for row in range(10) for column in range(-4, 4))
    pennant = place(path("M0-20q8-3 12 1t12 1q-6 7-12 5t-12 3Z", PINK.mid) + line("M0 0v-21", GOLD.dark, 1.4), x, peak)
    windows = (path(arch(x, y, width * 0.3, width * 0.56), linear(GOLD.pale, GOLD.light), CREAM.line, 1.2)
               for y in range(top + round(width * 0.95), -20, 58))
    return group(rect(x - half, top, width, height, turned(CREAM), CREAM.line, 1.2),
                 rect(x - half - 2, top + 2, width + 4, 9, PINK.light, CREAM.line, 1, 3), windows, pennant,
                 path(cone, linear(roof.light, roof.mid, roof.dark, end=(1, 0)), roof.dark, 1.2), inside(cone, tiles))


def castle():
    """A fairy-tale palace about 270 wide and 340 high, standing on (0, 0)."""
    battlements = group(rect(x, -80, 10, 12, CREAM.light, CREAM.line, 1) for x in range(-101, 100, 16))
    wall = rect(-104, -70, 208, 70, linear(CREAM.light, CREAM.mid, CREAM.dark), CREAM.line, 1.2)
    gatehouse = (path("M-36 0V-92L0-124L36-92V0Z", linear(WHITE, CREAM.mid), CREAM.line, 1.2)
                 + line("M-41-89L0-126L41-89", PINK.mid, 7) + place(heart(PINK, 12), 0, -86)
                 + path(arch(0, 0, 38, 58), linear(LILAC.mid, LILAC.dark), GOLD.mid, 3)
                 + line("M0 0V-56", GOLD.light, 1.2))
    towers = ((-40, 30, 190, SKY), (44, 30, 176, SKY), (0, 50, 226, PINK), (-72, 36, 136, LILAC), (74, 36, 128, LILAC))
    return group(ellipse(0, 0, 150, 9, LILAC.dark, opacity=0.2), (_turret(*tower) for tower in towers), battlements,
                 wall, (_turret(x, 40, 84, PINK) for x in (-112, 112)), gatehouse)
