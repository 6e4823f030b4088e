"""The photo's background: a rose terrace at dusk, above a lake with a castle."""

import random

from art.kit.catalogue import asset, backdrop
from art.kit.curves import polar, smooth, spaced
from art.kit.decor import garland, tiled_floor
from art.kit.modelling import solid, strokes, symmetric
from art.kit.motifs import butterfly, sparkles
from art.kit.palette import GOLD, LEMON, LILAC, MINT, PEACH, PINK, SHADOW, SKY, WHITE, Tones, mix
from art.kit.scenery import arch
from art.kit.svg import (blurred, both_sides, circle, ellipse, faded, glow, group, line, linear, path, place, radial,
                         rect)

CENTRE = 384
SHORE_Y = 690
FLOOR_Y = 900

_MARBLE = Tones("#ffffff", "#fff4f8", "#f4e0f4", "#c3a2dc", "#9070b8")
_FAR = Tones("#fdeeff", "#ecd2fa", "#d5b2f2", "#a985dc", "#8c68c8")


def _sky():
    chance = random.Random(3)
    dusk = linear((0, "#3a2c8f"), (0.28, "#6f52c8"), (0.55, "#c084e0"), (0.78, "#ffaed0"), (1, "#ffe2bd"))
    stars = (circle(chance.uniform(0, 768), 480 * chance.random() ** 1.4, chance.uniform(0.7, 1.9), WHITE,
                    opacity=chance.uniform(0.4, 1)) for _ in range(150))
    bright = sparkles((150, 260, 13), (250, 130, 9), (390, 120, 12), (660, 380, 9), (120, 410, 8), (500, 150, 7),
                      tones=LEMON)
    moon = (glow(0, 0, 120, 120, LEMON.pale, 0.45)
            + path("M8-44A45 45 0 1 0 44 14A37 37 0 0 1 8-44Z", linear(WHITE, LEMON.light)))
    return rect(0, 0, 768, SHORE_Y + 1, dusk) + group(stars, bright) + place(moon, 596, 262, (-1, 1))


def _cloud():
    puffs = ((-70, 6, 22), (-38, -6, 32), (4, -14, 38), (46, -2, 28), (78, 8, 18))
    fill = linear((0, PINK.pale, 0.85), (1, PINK.light, 0), start=(0, -50), end=(0, 28), absolute=True)
    return blurred(path("".join(f"M{x - r} {y}a{r} {r} 0 1 1 0 1Z" for x, y, r in puffs), fill), 2)


def _tower(x, half, height):
    top = -height
    roof = (f"M{x - half - 4} {top}Q{x - 3} {top - half * 1.5} {x} {top - half * 3.4}"
            f"Q{x + 3} {top - half * 1.5} {x + half + 4} {top}Z")
    windows = group(glow(x, y + 6, 10, 12, LEMON.light, 0.7) + path(arch(x, y + 12, 6, 12), LEMON.pale)
                    for y in range(top + 12, -24, 38))
    flag = path(f"M{x} {top - half * 3.4}v-13q8 0 15 5q-8 3-15 3", PINK.mid, _FAR.line, 0.8)
    return (rect(x - half, top, 2 * half, height, linear(_FAR.pale, _FAR.light, _FAR.dark, end=(1, 0)), _FAR.line, 0.8)
            + flag + path(roof, linear(PINK.light, PINK.mid, LILAC.dark, end=(1, 0)), _FAR.line, 0.8) + windows)


def _castle():
    towers = ((0, 15, 160), (-28, 11, 122), (30, 12, 108), (-58, 12, 72), (60, 11, 66))
    battlements = "M-56 0V-46" + "h7v-6h7v6" * 8 + "V0Z"
    return (glow(0, -80, 150, 150, LEMON.pale, 0.5) + group(_tower(*tower) for tower in towers[:3])
            + path(battlements, linear(_FAR.light, _FAR.mid), _FAR.line, 0.8)
            + group(_tower(*tower) for tower in towers[3:]) + path(arch(0, 0, 22, 32), LEMON.light, _FAR.line, 1))


def _landscape():
    chance = random.Random(8)
    far = path("M0 620Q70 560 160 610T340 630T520 610T768 570V692H0Z", linear("#c79be6", "#f0bce0"))
    near = path("M0 650Q110 620 230 672T460 684Q540 640 620 636T768 650V694H0Z", linear("#9c7ad6", "#b58fe0"))
    ripples = [[(x - w, y), (x, y), (x + w, y)] for x, y, w in
               ((chance.uniform(0, 768), chance.uniform(700, 880), chance.uniform(14, 50)) for _ in range(60))]
    lake = rect(0, SHORE_Y, 768, FLOOR_Y - SHORE_Y, linear("#ffd3d6", "#c9a8f0", "#8b8ae6"))
    return (far + place(_castle(), 612, 646) + near + lake + glow(612, 730, 70, 44, LEMON.pale, 0.7)
            + strokes(ripples, 2.4, WHITE, 0.55))


def _balustrade():
    baluster = solid([symmetric([(0, 790), (11, 790), (11, 790), (6, 802), (7, 820), (14, 850), (11, 868), (6, 876),
                                 (12, 886), (12, 886), (0, 886)])], _MARBLE, 3, contour=0.6)
    rails = (rect(-5, y, 778, height, linear(WHITE, _MARBLE.mid, _MARBLE.dark), _MARBLE.line, 1.2)
             for y, height in ((772, 20), (882, 20)))
    return group(place(baluster, x) for x in range(4, 768, 40)) + group(rails)


def _column():
    shaft = linear(_MARBLE.dark, _MARBLE.pale, _MARBLE.mid, _MARBLE.dark, end=(1, 0))
    blocks = (rect(-half, y, 2 * half, height, shaft, _MARBLE.line, 1.2, 4)
              for y, half, height in ((330, 26, 500), (316, 38, 16), (332, 32, 10), (812, 33, 14), (826, 40, 104),
                                      (924, 46, 16)))
    flutes = line("".join(f"M{x} 350V804" for x in (-16, -5, 6, 17)), _MARBLE.dark, 2, opacity=0.6)
    return (glow(0, 940, 70, 16, SHADOW, 0.4) + group(blocks) + flutes + rect(-26, 842, 52, 68, "none", GOLD.mid, 2, 6)
            + garland([(-20, 340), (20, 420), (-18, 520), (18, 620), (-14, 720)], 15))


def _bower():
    half = [polar(346, angle, (CENTRE, 370)) for angle in range(-82, 83, 4)]
    return (line(smooth(half), _MARBLE.line, 30) + line(smooth(half), _MARBLE.mid, 27) + line(smooth(half), GOLD.mid, 3)
            + garland(half, 23))


def _wisteria(length):
    chance = random.Random(length)
    return group(ellipse(chance.uniform(-1, 1) * 15 * (1.05 - y / length), y, 5.5, 7,
                         mix(LILAC.mid, PINK.pale, y / length), LILAC.dark, 0.5) for y in range(length, 0, -2))


def _lantern(tones, drop):
    globe = ellipse(0, 0, 23, 21, radial(WHITE, LEMON.pale, tones.light, tones.mid, radius=0.58), tones.dark, 1)
    ribs = group(ellipse(0, 0, rx, 21, "none", tones.mid, 0.9, opacity=0.7) for rx in (8, 17))
    caps = group(rect(-8, y, 16, 5, GOLD.mid, GOLD.line, 0.8, 2) for y in (-24, 19))
    halo = glow(0, 0, 62, 62, LEMON.light, 0.55)
    return line(f"M0 0V{drop}", GOLD.light, 1.4) + place(halo + globe + ribs + caps, 0, drop)


def _fairy_lights(points):
    return line(smooth(points), GOLD.light, 1.2) + group(
        glow(x, y + 4, 13, 13, LEMON.light, 0.8) + circle(x, y + 4, 3.4, WHITE) for x, y, _ in spaced(points, 26))


def _dance_floor():
    petals = group(place(path("M0-60Q52-160 0-262Q-52-160 0-60Z", tones.light, GOLD.mid, 3), turn=n * 22.5)
                   for n, tones in enumerate((PINK, LILAC) * 8))
    medallion = (circle(0, 0, 316, _MARBLE.light, GOLD.mid, 8) + circle(0, 0, 274, PINK.pale, GOLD.mid, 4)
                 + faded(petals, 0.75) + circle(0, 0, 295, "none", LILAC.mid, 14, stroke_dasharray="0.1 28"))
    return (tiled_floor(FLOOR_Y, CENTRE, "#ead6f8", "#c6a6ec") + place(medallion, CENTRE, 1044, (1, 0.36))
            + glow(CENTRE, 1040, 330, 120, LEMON.pale, 0.5))


def _rose_bed():
    return (glow(30, 1270, 240, 150, SHADOW, 0.5) + garland([(-10, 1130), (50, 1190), (120, 1240), (210, 1284)], 30)
            + garland([(0, 1214), (50, 1262), (110, 1300)], 36))


def _drifting():
    chance = random.Random(12)
    petals = (place(path("M0-7C8-6 9 4 0 8C-7 4-7-4 0-7Z", PINK.mid, PINK.dark, 0.6), chance.uniform(120, 650),
                    chance.uniform(940, 1260), (1, 0.6), chance.uniform(-40, 40)) for _ in range(22))
    fireflies = (glow(x, y, 10, 10, LEMON.light, 0.9) + circle(x, y, 1.8, WHITE)
                 for x, y in ((chance.uniform(70, 700), chance.uniform(480, 960)) for _ in range(22)))
    return (group(petals, fireflies) + place(butterfly(SKY, 17), 122, 560, turn=-25)
            + place(butterfly(PEACH, 19), 660, 1130, turn=20))


@asset("P6_Background.png")
def terrace():
    clouds = group(place(_cloud(), x, y, size) for x, y, size in ((130, 520, 1.2), (660, 470, 1), (400, 580, 1.5)))
    hanging = (group(place(_wisteria(length), x, y)
                     for x, y, length in ((20, 0, 190), (58, 0, 140), (98, 0, 104), (140, 0, 64)))
               + _fairy_lights([(70, 240), (170, 196), (230, 70)])
               + _fairy_lights([(230, 70), (310, 104), (CENTRE, 40)]))
    lanterns = place(_lantern(PINK, 190), 122, 150) + place(_lantern(MINT, 190), 668, 170)
    sides = both_sides(place(_column(), 40) + _rose_bed(), CENTRE)
    return backdrop(_sky() + clouds + _landscape() + _dance_floor() + _balustrade() + both_sides(hanging, CENTRE)
                    + lanterns + _bower() + sides + _drifting())
