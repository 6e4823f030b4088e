"""The garden seen from above: lawns, a stream, and the path that links the six places."""

import random

from art.hub.emblems import lotus
from art.kit.catalogue import asset, backdrop
from art.kit.curves import along, length, polygon, smooth, taper
from art.kit.motifs import butterfly, flower, rose, shine
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SKY, WHITE
from art.kit.patterns import strung
from art.kit.scenery import bush, castle, cloud, rainbow, twinkles
from art.kit.svg import (both_sides, circle, ellipse, faded, glow, group, inside, line, linear, masked, path, place,
                         radial, rect)

# The paved court in front of each shop.
COURTS = ((529, 1040), (159, 965), (619, 781), (219, 714), (598, 530), (305, 428))
PATHS = (
    ((335, 1310), (345, 1190), (335, 1090), (318, 1010), (350, 935), (425, 880), (440, 800), (425, 735), (470, 660),
     (478, 570), (440, 490), (452, 400), (478, 320), (452, 255), (470, 208)),
    ((328, 1050), (410, 1052), (529, 1050)), ((322, 1020), (250, 990), (159, 975)),
    ((436, 830), (510, 800), (619, 790)), ((430, 765), (340, 752), (219, 724)),
    ((478, 590), (520, 552), (598, 540)), ((440, 482), (390, 450), (305, 436)),
)
WATER = ("M-20 1030C80 1020 150 1056 230 1076C320 1098 400 1104 480 1118C560 1130 600 1100 680 1092"
         "C730 1088 770 1096 790 1104V1250C720 1276 600 1268 540 1226C500 1196 470 1172 400 1162"
         "C300 1150 240 1138 170 1112C100 1088 50 1080-20 1088Z")


def _distance():
    hills = "M0 170Q90 110 200 160T420 160T620 140T768 130V300H0Z"
    return group(rect(0, 0, 768, 260, linear("#8fcdfb", "#cfe6ff", "#ffe3f1")),
                 faded(place(rainbow(250, 9), 470, 270), 0.8),
                 (place(cloud(), x, y, size) for x, y, size in ((210, 70, 0.7), (690, 60, 0.8), (330, 150, 0.6))),
                 twinkles((0, 0, 768, 130), 14, 2), path(hills, linear("#b9e9dc", "#93dcc0")),
                 place(castle(), 470, 205, 0.54))


def _lawn():
    outline = "M0 215Q150 175 330 205Q470 195 600 205Q700 190 768 200V1280H0Z"
    chance = random.Random(4)

    def anywhere():
        return chance.uniform(0, 768), chance.uniform(225, 1280)

    tuft = group(path(taper([(x, 0), (x * 1.6, -5), (x * 3, abs(x) - 10)], 2.4, 0.1), LEAF.dark) for x in (-2, 0, 2))
    patches = [glow(*anywhere(), 130, 60, colour, 0.4) for colour in (LEMON.light, MINT.mid) * 14]
    return group(path(outline, linear("#d3f5b4", (0.3, "#aee89a"), (1, "#8adb92"))), inside(outline, patches),
                 group((place(tuft, *anywhere()) for _ in range(240)), opacity=0.4),
                 (place(flower(tones, 5.5), *anywhere(), (1, 0.8)) for tones in (CREAM, CREAM, PINK, LEMON) * 40))


def _half_width(y):
    """A path narrows with distance."""
    return min(8 + (y - 200) / 22, 15 + y / 75)


def _stations(points, spacing):
    return along(points, round(length(points) / spacing))


def _paving():
    def layer(colour, margin):
        lanes = (circle(x, y, _half_width(y) + margin, colour) for points in PATHS for x, y, _ in _stations(points, 3))
        return group(lanes, (ellipse(x, y, 132 + margin, 33 + margin, colour) for x, y in COURTS))

    return group(place(faded(layer(LEAF.dark, 6), 0.4), 0, 3), layer("#e39db0", 5), layer(WHITE, 3.5),
                 layer("#f8cdc8", 0), masked(_cobbles(), layer(WHITE, -1)))


def _cobbles():
    chance = random.Random(5)
    colours = ("#ffe9df", "#ffe9df", "#fff3ea", "#ffe0e4")
    return group(rect(x + y // 12 % 2 * 11, y, 20, 10, chance.choice(colours), corner=4.5)
                 for y in range(192, 1280, 12) for x in range(0, 768, 22))


def _swan():
    body = ("M-20-6C-30-22-12-34-20-42C-24-44-27-41-30-40C-32-54-10-56-9-42C-8-32-18-22-11-14C0-20 18-16 34-26"
            "C36-4 22 8 0 8C-10 8-16 2-20-6Z")
    return (ellipse(2, 7, 40, 7, "none", WHITE, 1.6, opacity=0.7) + path("M-29-46L-39-38L-28-39Z", PEACH.dark)
            + path(body, linear(WHITE, WHITE, LILAC.light), LILAC.mid, 1.4) + circle(-23, -46, 1.4, LILAC.line)
            + path("M-5-5C0-22 14-26 26-32Q26-24 22-20Q24-14 18-10Q12 2-5-5Z", WHITE, LILAC.mid, 1.2))


def _stream():
    chance = random.Random(6)
    ripples = (shine([(x, y), (x + 14, y + 3), (x + 30, y)], 2.4, 0.7)
               for x, y in ((chance.uniform(0, 768), chance.uniform(1030, 1260)) for _ in range(90)))
    return group(line(WATER, LEAF.dark, 17, opacity=0.35), line(WATER, "#fff3dc", 11),
                 path(WATER, linear("#9be6f7", "#6cc6f5")),
                 inside(WATER, place(line(WATER, SKY.dark, 12, opacity=0.35), 0, 3), ripples),
                 place(_swan(), 668, 1180, 1.15),
                 (place(lotus(), x, y, size) for x, y, size in ((578, 1180, 0.7), (730, 1226, 0.6), (664, 1234, 0.5),
                                                               (140, 1080, 0.5))))


def _bridge():
    """Seen along its length, arching over the stream."""
    planks = (path(f"M{-38 - swell} {y}Q0 {y - 9} {38 + swell} {y}v11Q0 {y + 2} {-38 - swell} {y + 11}Z",
                   linear(PEACH.pale, PEACH.light), PEACH.line, 1.1)
              for y, swell in zip(range(-48, 50, 11), (0, 2, 4, 5, 6, 6, 5, 4, 2)))
    posts = along([(38, -44), (46, -6), (41, 52)], 5)
    rail = smooth([(x, y - 22) for x, y, _ in posts])
    fence = group((rect(x - 3.5, y - 22, 7, 24, WHITE, PINK.line, 1.1, 2) for x, y, _ in posts),
                  line(rail, PINK.line, 8), line(rail, PINK.light, 5.5),
                  (circle(x, y - 25, 5, GOLD.light, GOLD.line, 1) for x, y, _ in posts[::2]))
    return group(glow(6, 8, 74, 50, SKY.line, 0.55), planks, both_sides(fence))


def _rose_bed():
    """A heart of roses inside a low hedge. The bed lies flat, while what grows in it stands up."""
    half = along([(0, -17), (20, -28), (42, -22), (46, -3), (24, 16), (0, 30)], 13)
    rim = sorted(((side * x, y) for x, y, _ in half for side in (-1, 1)), key=lambda point: point[1])
    leaves = radial((0, LEAF.light), (0.6, LEAF.mid), (1, LEAF.dark), centre=(0.4, 0.3), radius=0.75)
    blooms = ((-22, -20, PINK), (22, -20, PINK), (-30, -8, ROSE), (30, -8, ROSE), (0, -9, ROSE), (-14, -1, PINK),
              (14, -1, PINK), (0, 9, ROSE))
    return group(glow(3, 8, 66, 36, LEAF.line, 0.6), both_sides(path(polygon([(x, y) for x, y, _ in half]), LEAF.line)),
                 (circle(x, y, 7, leaves, LEAF.line, 0.9) for x, y in rim),
                 (place(rose(tones, 11), x, y) for x, y, tones in blooms))


def _fence(points, count):
    picket = path("M-4 0V-20L0-26L4-20V0Z", WHITE, CREAM.line, 1)
    rail = place(line(smooth(points), CREAM.mid, 3), 0, -12)
    return rail + strung(picket, points, count)


def _planting():
    shrubs = ((385, 222, 0.5, PINK), (556, 220, 0.5, LILAC), (250, 488, 0.6, PINK),
              (738, 1066, 0.75, PINK), (40, 1275, 1.2, PINK), (140, 1290, 1, LILAC),
              (530, 1302, 0.7, LEMON))
    flutterers = ((PINK, 715, 270, 20), (SKY, 150, 470, -20), (LILAC, 48, 1172, 15), (LEMON, 385, 660, -15))
    return group(_fence([(0, 228), (150, 208), (350, 220)], 26), _fence([(590, 220), (690, 212), (768, 216)], 14),
                 (place(bush(MINT, blooms, x), x, y, size) for x, y, size, blooms in shrubs),
                 (place(_rose_bed(), x, y, 0.92) for x, y in ((704, 982), (120, 392), (225, 1235))),
                 (place(butterfly(tones, 15), x, y, turn=turn) for tones, x, y, turn in flutterers))


@asset("LS_bg.png")
def garden():
    return backdrop(_distance() + _lawn() + _paving() + _stream() + place(_bridge(), 339, 1124) + _planting())
