"""The tools of the two wash pages: bowls of foam and honey, their brushes, the shower and the towel."""

from art.kit.catalogue import asset
from art.kit.curves import polar, taper
from art.kit.jewels import wire
from art.kit.motifs import bow, bubble, flower, heart, lathed, leaf, shine
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, LILAC, MINT, PINK, ROSE, SILVER, SKY, WHITE
from art.kit.svg import (both_sides, circle, ellipse, group, inside, line, linear, masked, path, place, radial, rect,
                         shadowed)
from art.spa.frames import aimed, sprite
from art.spa.materials import (AQUA, HONEY, WOOD_SHADOW, bowl, droplet, fluffy, fold, folded_towel, padded,
                               resting_shadow, suds, terry)

BRUSH_ANCHOR = (0.8, 0.2)


@asset("SV_redcream.png")
def foam_bowl():
    foam = suds([(-14, -40, 22), (14, -30, 22), (-38, -18, 20), (42, -10, 20), (-8, -12, 25), (-50, 0, 15), (22, 2, 22),
                 (-24, 6, 19), (0, 14, 14)])
    hearts = group(place(heart(PINK, size), x, y) for x, y, size in ((-34, 38, 8), (0, 45, 12), (34, 38, 8)))
    bubbles = bubble(-48, -52, 11) + bubble(-26, -76, 7) + bubble(-22, -18, 8) + bubble(-66, -30, 6)
    return sprite(place(bowl(70, 72, ROSE, foam, hearts) + bubbles, -36, 14), 230, 176)


@asset("SV_yellowcream.png")
def honey_bowl():
    honey = (ellipse(0, 3, 68, 18, radial(HONEY.light, HONEY.mid, HONEY.dark))
             + line("M-40 4C-36-8 30-9 34 2C34 12-20 13-20 4C-18-2 10-2 12 3", HONEY.pale, 2.4, opacity=0.8))
    drip = (path("M-56 12Q-36 20-10 21C-10 34-18 30-20 36C-19 54-33 54-32 36C-32 26-40 26-42 32C-46 38-52 32-52 24Z",
                 linear(HONEY.light, HONEY.mid, HONEY.dark), HONEY.line, 1.3)
            + shine([(-28, 28), (-28, 38), (-27, 45)], 3))
    daisy = both_sides(place(leaf(LEAF, 10), 22, 2, turn=100)) + flower(CREAM, 16, 9)
    dish = place(citrus(28), -42, -16) + bowl(72, 72, LILAC, honey, place(daisy, 14, 46)) + drip
    return sprite(place(dish, -2, -20), 250, 150)


def citrus(radius):
    segments = (place(path("M0-5L-13-37Q0-43 13-37Z", linear(LEMON.mid, LEMON.light)), turn=turn)
                for turn in range(0, 360, 45))
    return place(group(circle(0, 0, 48, LEMON.pale, LEMON.dark, 6), segments), scale=radius / 50)


def bristles(outline, tones, spread, root):
    hairs = (path(taper([(n * 1.6, root), (n * spread * 0.6, root * 0.3), (n * spread, -44)], 2), tones.dark,
                  opacity=0.6) for n in range(-5, 6))
    return path(outline, linear(WHITE, tones.light, tones.mid), tones.line, 1.6) + inside(outline, hairs)


@asset("SV_redbrush.png")
def foam_brush():
    head = bristles("M-12 30C-30 10-34-20-18-30Q0-38 18-30C34-20 30 10 12 30Z", PINK, 6, 30)
    foam = suds([(-16, -24, 12), (2, -30, 14), (18, -21, 11), (-4, -16, 10)]) + bubble(-26, -38, 6)
    handle = (lathed("M-10 44C-8 60-16 84-13 104C-11 120 11 120 13 104C16 84 8 60 10 44Z", ROSE)
              + shine([(-5, 62), (-8, 86), (-6, 108)], 3.4) + place(heart(CREAM, 6), 1, 94))
    ferrule = lathed("M-14 26Q0 22 14 26L11 48Q0 52-11 48Z", GOLD) + line("M-12 40Q0 44 12 40", GOLD.dark, 1.2)
    brush = aimed(head + foam + handle + ferrule, (-30, 62), 25)
    return sprite(shadowed(brush, WOOD_SHADOW, 2, (2, 2)), 210, 176, BRUSH_ANCHOR)


@asset("SV_yellowbrush.png")
def honey_brush():
    head = bristles("M-10 40L-38-14Q0-44 38-14L10 40Z", CREAM, 10, 40)
    honey = (path("M-39-14Q0-47 39-14C38-2 30 4 25-4C20-10 16-2 14 6C10 14 2 12 1 2C-2-8-10-8-14-2C-20 6-34 2-39-14Z",
                  linear(HONEY.light, HONEY.mid, HONEY.dark), HONEY.line, 1.4)
             + shine([(-28, -14), (-12, -23), (8, -24)], 4))
    handle = (lathed("M-8 62C-13 90-12 130-6 168Q0 178 6 168C12 130 13 90 8 62Z", LEMON)
              + shine([(-4, 74), (-6, 110), (-3, 156)], 3) + place(flower(PINK, 9), 0, 96))
    ferrule = lathed("M-13 36Q0 30 13 36L8 66Q0 69-8 66Z", SILVER) + line("M-9 58Q0 61 9 58", SILVER.dark, 1.2)
    brush = aimed(head + honey + handle + ferrule, (-34, 112), 19)
    return sprite(shadowed(brush, WOOD_SHADOW, 2, (2, 2)), 170, 200, BRUSH_ANCHOR)


def shower_head():
    """Its rose is about (0, 0) and faces down and to the left; its handle ends at (66, 190)."""
    handle = "M6-40C50-52 78-16 82 40C85 90 82 140 78 184H54C52 130 56 90 52 52C49 28 38 20 20 22Z"
    jets = (circle(*polar(radius, turn), 2.6, AQUA.line) for radius, step in ((0, 360), (13, 60), (26, 30))
            for turn in range(0, 360, step))
    rose = (circle(0, -12, 46, linear(AQUA.light, AQUA.dark, end=(1, 0)), AQUA.line, 2)
            + circle(0, 0, 46, linear(GOLD.pale, GOLD.mid, GOLD.dark, end=(1, 1)), GOLD.line, 2)
            + circle(0, 1, 36, radial(WHITE, SILVER.light, SILVER.mid), GOLD.line, 1.4) + group(jets))
    enamel = linear(AQUA.light, (0.6, AQUA.light), (0.8, AQUA.mid), (1, AQUA.dark), end=(1, 0))
    return (path(handle, enamel, AQUA.line, 2)
            + shine([(36, -32), (60, -8), (68, 44)], 7) + shine([(61, 100), (60, 136), (60, 172)], 4)
            + wire("M54 78Q68 84 82 78", 4) + place(heart(PINK, 8), 69, 108) + place(rose, 0, 0, (1, 0.68), 48)
            + lathed("M51 180H81L77 202H55Z", GOLD))


@asset("SV_shower.png")
def shower_on_stand():
    stand = (lathed("M-40 18C-36 4-16 2-15-18H15C16 2 36 4 40 18C30 32-30 32-40 18Z", GOLD)
             + shine([(-30, 17), (-16, 8), (-9, -6)], 4) + wire("M-15-18Q0-13 15-18", 4))
    drips = place(droplet(7), -54, -30) + place(droplet(5), -36, -8)
    return sprite(place(shower_head(), -28, -76, 0.86) + place(stand, 29, 96) + drips, 152, 208)


@asset("SV_moving_shower.png")
def shower_in_hand():
    course = "M40 196C40 250 60 290 116 320"
    hose = wire(course, 15, SILVER) + line(course, SILVER.dark, 14, stroke_dasharray="1.5 5", stroke_linecap="butt")
    fading = rect(0, 190, 140, 124, linear(WHITE, (0.5, WHITE), (1, "#000000")))
    return sprite(masked(hose, fading) + place(shower_head(), -26, 0), 210, 320, (0.35, 0.8))


@asset("SV_towel.png")
def towel_stack():
    pile = group(place(folded_towel(tones), 0, 36 - 28 * n, 1 - 0.035 * n)
                 for n, tones in enumerate((MINT, CREAM, PINK)))
    return sprite(resting_shadow(0, 54, 78, 16) + pile + place(bow(LILAC, 22), -8, -34), 160, 116)


@asset("SV_Towel-use.png")
def towel_in_hand():
    back = fluffy([(-66, -96), (0, -104), (72, -92), (92, -20), (94, 70), (84, 104), (10, 106), (-60, 90), (-76, 0)])
    front = fluffy([(-76, -92), (-10, -106), (64, -98), (74, -40), (72, 30), (70, 78), (0, 88), (-74, 90), (-88, 64),
                    (-82, -10)])
    border = "M-96 56Q-10 66 80 46"
    details = (terry((-92, -110, 80, 96), PINK, 9), line(border, WHITE, 15, opacity=0.9),
               line(border, GOLD.mid, 2, stroke_dasharray="5 5"), fold([(-52, -94), (-58, -40), (-52, 30)], 4, PINK),
               fold([(40, -96), (50, -50), (46, 10)], 4, PINK), place(bow(LILAC, 30), -4, -8))
    towel = (padded(back, PINK._replace(light=PINK.mid), terry((-80, -100, 96, 110), PINK))
             + padded(front, PINK, *details))
    return sprite(shadowed(place(towel, 8, -160, turn=-8), WOOD_SHADOW, 4, (2, 4), 0.3), 248, 232, (0.5, 0))


@asset("phase4_Water_Drop_animation.png")
def water_drop():
    """The wide margin lets the towel catch a drop that any part of it covers."""
    return sprite(droplet(9) + circle(13, 16, 3, SKY.light, SKY.dark, 0.8), 116, 150)
