"""The six places of the garden. Each leaves room for its name board, which the hub hangs over it."""

from art.hub import emblems
from art.hub.joinery import GROUND, awning, door, ledge, shingles, wall, window
from art.kit.catalogue import asset, centred
from art.kit.jewels import set_gem, wire
from art.kit.motifs import bow, bubble, candy, flower, heart, shine, sparkle
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SHADOW, SILVER, SKY, WHITE
from art.kit.scenery import arch, bush, foliage
from art.kit.svg import (both_sides, circle, glow, group, inside, line, linear, path, place, radial, rect, rounded,
                         shadowed)
from art.kit.widgets import gold_edge, pearls

FOAM = SKY._replace(pale=WHITE, light=WHITE, mid=SKY.pale, dark=SKY.mid)


def _shrub(x, blooms=PINK):
    return place(bush(LEAF, blooms, x), x, GROUND + 6, 0.42)


def necklace_shop():
    """An open jewel box."""
    lid = rounded(-92, -94, 184, 130, 36)
    velvet = radial(LILAC.mid, LILAC.dark, "#4a2790", radius=0.7)
    return (path(rounded(-100, -102, 200, 140, 42), linear(LILAC.light, LILAC.mid), LILAC.line, 2) + path(lid, velvet)
            + gold_edge(lid, 4) + place(emblems.necklace(), 0, -76, 1.08)
            + wall(-100, 32, 200, LILAC) + door(0, PINK, 44)
            + both_sides(window(62, 82, 28, 26) + awning(66, 32, 84, PINK, 5) + _shrub(100))
            + place(sparkle(GOLD, 13), -72, 8) + place(sparkle(GOLD, 11), 70, -58))


def spa():
    """A bathtub brimming with foam."""
    tub = "M-104 4H104C104 56 88 90 52 90H-52C-88 90-104 56-104 4Z"
    foot = candy("M56 78C70 70 84 74 82 84C82 92 94 92 92 101H70C72 92 58 92 56 78Z", GOLD, 1.6)
    spray = group(line(f"M{46 + n * 5} {-74 + n * 2}l{n * 5 - 20} 36", SKY.mid, 2.6, stroke_dasharray="5 7")
                  for n in range(-2, 3))
    shower = (wire("M94 4V-80C94-112 60-112 54-90", 6)
              + place(candy("M-21 8C-19-14 19-14 21 8Q0 14-21 8Z", GOLD, 1.6), 50, -86, turn=22))
    foam = foliage(((-56, -38, 30), (-14, -30, 26), (-80, -10, 23), (-40, -8, 27), (72, -6, 22), (4, -6, 24),
                    (40, -4, 22)), FOAM)
    bubbles = (bubble(*spot) for spot in ((8, -76, 13), (-106, -38, 9), (108, -34, 9), (18, -102, 7), (-30, -30, 8)))
    return group(spray, shower, foam, place(emblems.duck(), 34, -24, 1.15), bubbles, candy(tub, SKY, 2.2),
                 shine([(-94, 22), (-86, 54), (-68, 76)], 7, 0.7), both_sides(foot),
                 rect(-112, -3, 224, 17, linear(WHITE, WHITE, SKY.light), SKY.line, 2, 8.5),
                 foliage(((-66, 4, 13), (-48, 8, 10)), FOAM), both_sides(window(54, 58, 26, 30)), door(0, PINK, 62),
                 place(emblems.lotus(), -92, 101, 0.8))


def shoe_house():
    """A cottage in a high-heeled shoe."""
    heel = "M62 18L104-4C102 30 90 50 90 98H76C76 60 74 40 62 18Z"
    upper = ("M-114 88C-114 68-88 54-66 44C-50 56-30 54-10 32C20 0 48-30 90-52C108-34 112-8 102 10C70 20 48 36 26 66"
             "C10 90-6 98-40 98H-96C-108 98-114 94-114 88Z")
    lining = "M-66 44C-30 20 20-40 90-52L40 30L-30 70Z"
    sole = "M-112 93Q-106 98-96 98H-40C-6 98 10 90 26 66C48 36 70 20 102 10"
    cottage = (wall(-44, -48, 100, LEMON, 62) + window(-16, -2, 28, 32)
               + shingles("M-64-38Q-44-56-38-90H62Q66-60 80-42Q8-30-64-38Z", MINT)
               + pearls([(-62, -37), (-20, -34), (30, -35), (70, -41)], 22, 3.2))
    dots = (circle(x, y, 3, WHITE, opacity=0.85) for x, y in ((-40, 80), (-16, 62), (-12, 84), (10, 44), (34, 30),
                                                              (30, 8), (88, -26), (90, -2), (-92, 84)))
    return group(path(lining, ROSE.line), cottage, wall(24, 20, 56, LEMON), door(54, MINT, 44),
                 candy(heel, GOLD, 2), candy(upper, ROSE, 2.4), dots, gold_edge(sole, 4),
                 gold_edge("M-66 44C-50 56-30 54-10 32C20 0 48-30 90-52", 2.6),
                 shine([(-104, 82), (-92, 68), (-76, 60)], 6),
                 place(set_gem("heart", SKY, 22), 62, -4), place(bow(PINK, 31), -64, 54, turn=-16), _shrub(102, LILAC))


def makeup_studio():
    """A powder case between two towers, a lipstick and a brush."""
    return (wall(-72, -42, 144, PEACH) + shingles("M-80-36Q-66-56-62-84H62Q66-56 80-36Z", LILAC)
            + both_sides(window(46, 82, 20, 26)) + door(0, LILAC, 44)
            + place(shadowed(emblems.palette_pans(), SHADOW, 2, (0, 3)), 0, -2, 0.98)
            + place(emblems.lipstick(), -93, GROUND + 2) + place(emblems.powder_brush(), 92, GROUND + 2, (1, 0.92))
            + window(-93, 66, 20, 30))


def _snapshot(motif):
    return (rect(-17, -20, 34, 40, WHITE, SILVER.line, 1.3, 2) + rect(-13, -16, 26, 26, linear(SKY.light, PINK.pale))
            + place(motif, 0, -3))


def photo_booth():
    """A camera on top of a curtained booth."""
    body = rounded(-100, -84, 200, 104, 22)
    booth = arch(-62, GROUND, 46, 68)
    curtain = path("M0 28H24V98H15C16 86 20 78 19 70C8 62 2 46 0 28Z", linear(ROSE.mid, ROSE.dark, end=(1, 0)),
                   ROSE.line, 1)
    return (wall(-92, 16, 184, PINK) + path(booth, linear(GOLD.mid, LEMON.pale))
            + inside(booth, place(both_sides(curtain), -62, 0)) + gold_edge(booth, 3) + ledge(-90, GROUND - 2, 56)
            + rect(-80, -97, 28, 16, linear(ROSE.light, ROSE.dark), ROSE.line, 1.6, 5)
            + path("M-40-82L-28-106H28L40-82Z", linear(WHITE, MINT.light), MINT.line, 2) + candy(body, MINT)
            + inside(body, rect(-100, -84, 200, 28, linear(WHITE, CREAM.mid))) + gold_edge("M-99-56H99V-55H-99Z", 2)
            + line(body, MINT.line, 2.4) + place(heart(PINK, 8), 0, -95) + place(heart(PINK, 14), -72, -20)
            + rect(56, -78, 30, 16, LEMON.light, GOLD.line, 1.4, 4) + place(sparkle(GOLD, 30), 80, -80)
            + place(shadowed(emblems.lens(), MINT.line, 2, (0, 3), 0.5), 0, -36)
            + place(_snapshot(heart(ROSE, 10)), 14, 82, turn=-10) + place(_snapshot(flower(LEMON, 11)), 52, 83, turn=9)
            + _shrub(94))


def boutique():
    """A shop with a gown in its great window."""
    glass = arch(-34, GROUND - 8, 124, 152)
    gable = arch(-34, GROUND, 144, 172)
    display = radial(LILAC.pale, LILAC.mid, LILAC.dark, radius=0.7)
    return (wall(-100, -30, 204, LEMON) + shingles("M-114-24Q-96-50-92-88H96Q100-50 118-24Z", PINK)
            + ledge(-97, -94, 198) + path(gable, linear(WHITE, CREAM.mid, end=(1, 0)), CREAM.line, 2)
            + path(glass, display) + gold_edge(glass, 3) + place(emblems.gown(), -34, -42, 1.04)
            + ledge(-110, GROUND - 7, 152) + door(71, LILAC, 62) + awning(73, 4, 68, MINT, 5)
            + place(bow(MINT, 20), -70, -60, turn=-32)
            + pearls([(42, -18), (58, -10), (73, -17), (88, -10), (104, -18)], 13, 2.8) + _shrub(-102, LILAC))


SHOPS = (necklace_shop, spa, shoe_house, makeup_studio, photo_booth, boutique)


@asset("LS_Level{}.png", range(1, len(SHOPS) + 1))
def shop(level):
    return centred(glow(0, GROUND + 1, 126, 15, SHADOW, 0.55) + SHOPS[level - 1](), 256, 232)
