"""The treatment room: a tiled wall, an arched window on a garden, shelves, bamboo and a bubble bath."""

from art.kit.catalogue import TRUE_SCALE, Picture, asset
from art.kit.curves import along, taper
from art.kit.jewels import wire
from art.kit.motifs import bubble, flower, lathed, leaf, shine, sparkles, turned
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, SKY, WHITE, mix
from art.kit.scenery import cloud
from art.kit.svg import (blurred, both_sides, circle, ellipse, faded, glow, group, inside, line, linear, path, place,
                         radial, rect, shadowed)
from art.spa.materials import AQUA, WOOD, folded_towel, scattered, suds

MIDDLE = 384
SHOWN_AT = 1.26
WINDOW = "M164 980V330C164 200 270 132 384 92C498 132 604 200 604 330V980Z"


def wall():
    paint = linear("#8fe0d8", "#c4f5e8", "#a6e9de", "#7fd3d2")
    sprigs = (place(flower(MINT, 9, 4, CREAM), x + row % 2 * 36, y)
              for row, y in enumerate(range(24, 760, 52)) for x in range(24, 790, 72))
    scales = (circle(x + row % 2 * 24, y, 25, linear(AQUA.mid, mix(AQUA.light, AQUA.mid, (x * 7 + y) % 5 / 9)),
                     AQUA.pale, 2)
              for row, y in enumerate(range(1060, 770, -26)) for x in range(0, 790, 48))
    rail = rect(-5, 748, 780, 28, linear(WHITE, MINT.pale, MINT.light), AQUA.dark, 1.2) + wire("M0 762H768", 3)
    return (rect(-4, -4, 776, 1290, paint) + faded(group(sprigs), 0.3) + group(scales)
            + shadowed(rail, AQUA.line, 4, (0, 5)))


def blossom_branch():
    boughs = ([(610, 330), (540, 262), (470, 226), (392, 214)], [(540, 262), (506, 200), (452, 160)],
              [(160, 380), (206, 318), (270, 280)])
    spots = [(x, y, n) for bough in boughs for n, (x, y, _) in enumerate(along(bough, 7))]
    return group((path(taper(bough, 9, 0.05), "#b98a8a") for bough in boughs),
                 (place(leaf(MINT, 11), x - 9, y + (14 if n % 2 else -14), turn=n * 70) for x, y, n in spots),
                 (place(flower(PINK, 12 + n * 5 % 7), x, y + (-9 if n % 2 else 10), turn=n * 23) for x, y, n in spots))


def garden():
    clouds = (place(cloud(SKY), *spot) for spot in ((290, 216, 0.62), (574, 410, 0.6), (186, 440, 0.5)))
    ripples = (shine([(x, y), (x + 30 + chance * 30, y)], 3) for x, y, chance in scattered((150, 800, 600, 900), 44, 6))
    return (rect(150, 80, 470, 730, linear("#8fd0ff", "#d3efff", "#fff4e4", "#ffe6ef"))
            + glow(MIDDLE, 420, 280, 280, WHITE, 0.8) + group(clouds)
            + path("M150 690C200 600 240 620 300 700C420 740 520 580 620 650V810H150Z", linear("#cdc6f6", "#e8ecff"))
            + path("M150 740C230 690 320 760 400 760C480 760 560 690 620 720V810H150Z", linear("#a5e4bd", "#dcf8d8"))
            + rect(150, 790, 470, 190, linear("#c8f1fb", "#8fd8f0")) + group(ripples) + faded(blossom_branch(), 0.85))


def window():
    frame = line(WINDOW, AQUA.dark, 37) + line(WINDOW, linear(WHITE, MINT.pale), 34) + wire(WINDOW, 4)
    crest = (both_sides(place(leaf(MINT, 26), -40, 2, turn=-108) + place(leaf(LEAF, 20), -28, -20, turn=-56))
             + flower(PINK, 30))
    return (inside(WINDOW, garden(), blurred(line(WINDOW, AQUA.dark, 52, opacity=0.35), 6))
            + shadowed(frame + place(crest, MIDDLE, 88), AQUA.line, 7, (0, 6)))


def candle(height, tones):
    """Standing on (0, 0)."""
    flame = path("M0-30C3-20 9-14 8-7C6 2-6 2-8-7C-9-14-3-20 0-30Z",
                 radial(WHITE, LEMON.light, PEACH.mid, centre=(0.5, 0.75), radius=0.7))
    top = (ellipse(0, 0, 18, 5, tones.pale, tones.mid, 1) + glow(0, -14, 44, 48, LEMON.pale, 0.95)
           + line("M0 0V-7", WOOD.line, 1.6) + place(flame, 0, -4))
    return (lathed(f"M-18 {-height}V-4Q0 5 18-4V{-height}Z", tones, 1.2) + wire("M-18-13Q0-5 18-13", 3)
            + place(top, 0, -height))


def orchid():
    """A flowering stem in a pot that stands on (0, 0)."""
    stem = [(2, -50), (12, -130), (6, -200), (-24, -238), (-58, -226)]
    blooms = ((14, -132, 23), (-8, -164, 25), (20, -194, 24), (-6, -226, 22), (-40, -238, 17), (-60, -220, 11))
    return group(path(taper(stem, 6, 0.1), LEAF.dark),
                 (place(leaf(LEAF, 34), x, y, (0.7, 1), turn) for x, y, turn in ((-26, -70, -56), (30, -72, 52))),
                 (place(flower(LILAC, size, 5, PINK), x, y, turn=x * 3) for x, y, size in blooms),
                 lathed("M-22-56C-44-34-34-8-18 0H18C34-8 44-34 22-56Z", CREAM, 1.4), wire("M-23-56H23", 5),
                 place(flower(PINK, 11), 0, -27))


def phial(tones):
    """A stoppered bottle of bath oil, standing on (0, 0)."""
    return (lathed("M-7-62V-48C-30-40-30-8-14 0H14C30-8 30-40 7-48V-62Z", tones, 1.3) + wire("M-8-60H8", 5)
            + circle(0, -73, 9, turned(tones), tones.line, 1.2) + ellipse(0, -23, 11, 12, WHITE, GOLD.mid, 1.6)
            + place(leaf(LEAF, 8), 0, -23, turn=30))


def shelf(things):
    bracket = wire("M-44 14V44C-44 26-30 16-18 16", 3)
    board = rect(-78, 0, 156, 14, linear(WOOD.pale, WOOD.light, WOOD.dark), WOOD.line, 1.2, 6)
    return shadowed(both_sides(bracket) + board + things, AQUA.line, 5, (4, 6), 0.3)


def shelves():
    towels = group(place(folded_towel(tones), 0, -14 - 20 * n, 0.78 - 0.02 * n)
                   for n, tones in enumerate((SKY, CREAM, LILAC, PEACH)))
    candles = place(candle(74, PINK), 4) + place(candle(46, CREAM), -36) + place(candle(32, LILAC), 44)
    oils = place(phial(PINK), -26, 0, 1.2) + place(phial(SKY), 32, 0, 0.9)
    return group(place(shelf(things), x, y) for things, x, y in (
        (orchid(), 698, 500), (candles, 698, 680), (oils, 70, 500), (towels, 70, 680)))


def bamboo_spray():
    """Canes that lean in from the upper left corner."""
    joint = rect(-8, 0, 16, 66, turned(LEAF), LEAF.dark, 1.2, 4) + rect(-10, -3, 20, 6, LEAF.mid, LEAF.dark, 1, 3)
    cane = group(place(joint, 0, y) for y in range(-400, 0, 66))
    blade = place(leaf(LEAF, 38), 0, -38, (0.42, 1))
    tufts = (place(blade, x, y, size, turn + spread) for x, y, size, turn in
             ((18, 250, 0.9, 110), (40, 150, 1.1, 105), (96, 20, 1.2, 120), (170, -8, 1, 130), (4, 190, 0.8, 160))
             for spread in (-36, 0, 34))
    canes = place(cane, -22, 330, turn=18) + place(cane, -24, 200, 0.8, 36)
    return shadowed(group(canes, tufts), AQUA.line, 5, (4, 7), 0.25)


def bath():
    foam = [(x, y - 30 * abs(x - MIDDLE) / MIDDLE, 17 + chance * 15)
            for x, y, chance in sorted(scattered((-20, 915, 780, 975), 30, 3), key=lambda puff: puff[1])]
    tub = (rect(-60, 960, 888, 330, linear(PINK.light, (0.15, "#ffd9ea"), (1, PINK.light)), CREAM.line, 1.4, 60)
           + rect(-6, 940, 780, 36, linear(WHITE, CREAM.light, CREAM.dark), CREAM.line, 1.4, 18)
           + wire("M0 984H768", 3))
    spill = [(20, 934, 24), (56, 938, 22), (86, 940, 14), (40, 954, 15), (748, 934, 24), (712, 938, 20), (730, 954, 14)]
    return (suds(foam) + shadowed(tub, AQUA.line, 8) + suds(spill) + shine([(110, 950), (190, 949), (270, 950)], 4)
            + place(flower(PINK, 20), 84, 900) + place(flower(LILAC, 17), 690, 896))


def air():
    bubbles = ((128, 826, 24), (52, 810, 14), (168, 872, 12), (648, 812, 28), (716, 836, 15), (604, 868, 13),
               (140, 300, 17), (628, 190, 20), (588, 140, 11), (126, 540, 11), (640, 540, 13), (214, 130, 12))
    twinkles = sparkles((250, 96, 10), (530, 84, 12), (112, 716, 9), (660, 722, 9), (330, 250, 9), tones=LEMON)
    return group((bubble(*spot) for spot in bubbles), twinkles)


@asset("SV_Ipad.png")
def room():
    sprays = both_sides(place(bamboo_spray(), 0, -40, (1, 0.9)), MIDDLE)
    view = wall() + window() + sprays + shelves() + bath() + air()
    return Picture(view, (0, -1, 768, 1282), (1, TRUE_SCALE / SHOWN_AT))
