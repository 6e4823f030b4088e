"""Ten enamel charms, each within a radius of 38. On the chain they lie at the tilt of their slot."""

from art.kit.catalogue import asset, centred
from art.kit.jewels import DIAMOND, PEARL, pearl, set_gem, wire
from art.kit.motifs import BLADE, STAR, rose, shine
from art.kit.palette import GOLD, INK, LEAF, LEMON, LILAC, MINT, PINK, ROSE, SKY, WHITE
from art.kit.svg import both_sides, circle, ellipse, glow, group, inside, line, path, place
from art.necklace.goldwork import chip, enamel, oval, worn
from art.necklace.layout import SLOT_RIM, SLOT_SIZE, VELVET


def _smile(spread):
    eye = ellipse(spread, 0, 2.5, 3.2, INK) + circle(spread - 0.6, -1.2, 1, WHITE)
    return both_sides(glow(spread + 5, 6, 6, 4.5, ROSE.mid, 0.8) + eye) + line("M-3.5 5Q0 9 3.5 5", ROSE.line, 1.5)


def _leaf(x, y, turn, size=0.24):
    return place(enamel(BLADE, LEAF, 1.7 / size) + line("M0 40V-20", LEAF.pale, 5), x, y, size, turn)


def _bow():
    tail = enamel("M0-2C10 4 19 15 23 27L14 25L9 33C6 20 2 12-3 4Z", PINK, 2)
    loop = (enamel("M2-7C10-18 24-28 31-21C37-15 37 4 31 9C24 14 11 6 2 1Z", PINK)
            + path("M6-4Q18-11 24-6Q18 0 6-2Z", PINK.line, opacity=0.5) + shine([(12, -13), (21, -19), (29, -17)], 3))
    return both_sides(tail) + both_sides(loop) + place(set_gem("round", DIAMOND, 14), 0, -3)


def _butterfly():
    upper = enamel("M1-1C5-18 20-30 29-24C36-18 32-2 22 2C15 5 6 4 1 2Z", SKY) + place(chip(5, PINK), 20, -12)
    lower = enamel("M1 2C14-1 29 6 27 19C25 30 13 31 7 22C3 16 2 9 1 2Z", LILAC) + place(chip(4), 16, 16)
    feeler = wire("M0-12Q2-24 8-28", 1.5) + place(pearl(2.4, GOLD), 8, -28)
    body = (place(pearl(radius), 0, y) for y, radius in ((14, 3), (7, 4), (-1, 4.6), (-10, 5.4)))
    return group(both_sides(lower + upper + feeler), body)


def _star():
    return (place(enamel(STAR, LEMON, 4), scale=0.72) + shine([(-24, -9), (-10, -11), (-2, -26)], 3.4)
            + place(_smile(8), 0, 1))


def _ladybird():
    spots = group(place(chip(r, VELVET), x, y) for x, y, r in ((12, -4, 4.6), (19, 9, 4), (9, 19, 4.4)))
    case = enamel("M0-13C16-20 29-8 28 8C27 22 16 31 3 32Z", ROSE) + spots
    head = place(enamel(oval(15, 12), VELVET, 2), 0, -17)
    face = circle(6, -22, 3.4, WHITE) + circle(6, -22.4, 1.7, INK) + wire("M5-28Q7-34 13-33", 1.5)
    return (ellipse(0, 10, 12, 20, GOLD.dark) + head + both_sides(face + case)
            + shine([(-23, 4), (-21, -6), (-13, -12)], 3))


def _rose():
    leaves = _leaf(23, 9, 100, 0.27) + _leaf(14, 21, 148, 0.25)
    return both_sides(leaves) + place(rose(PINK, 28) + pearl(5), 0, -5)


def _strawberry():
    seeds = (place(pearl(2.1, LEMON), x, y) for y, row in ((-3, (-17, -6, 6, 17)), (8, (-12, 0, 12)), (19, (-6, 6)))
             for x in row)
    berry = enamel("M0-19C14-26 29-18 27-2C25 14 10 33 0 33C-10 33-25 14-27-2C-29-18-14-26 0-19Z", ROSE)
    calyx = wire("M0-22Q0-31 5-34", 3) + both_sides(_leaf(13, -21, 92, 0.2)) + _leaf(0, -16, 180, 0.17)
    return group(berry, seeds, calyx)


def _kitten():
    ear = enamel("M8-19L25-29Q30-18 26-4Z", PEARL) + path("M15-18L23-23Q25-17 24-11Z", PINK.mid)
    whiskers = line("M20 8L33 6M20 12L32 15", GOLD.dark, 1.3)
    return (both_sides(ear) + place(enamel(oval(29, 24), PEARL), 0, 2) + both_sides(whiskers) + place(_smile(11), 0, 3)
            + ellipse(0, 6, 2.6, 1.8, PINK.dark) + place(set_gem("heart", PINK, 13), 0, 28))


def _rainbow():
    arcs = (enamel(f"M{-r} 10V6A{r} {r} 0 0 1 {r} 6V10Z", tones, 1.5)
            for r, tones in ((32, ROSE), (25.5, LEMON), (19, MINT), (12.5, LILAC)))
    cloud = enamel("M8 22C-2 22-1 9 7 10C8 1 21 0 23 8C35 5 38 22 26 22Z", DIAMOND, 1.8)
    return group(arcs, both_sides(cloud), place(set_gem("star", LEMON, 20), 0, 19))


def _bee():
    body = oval(16, 21)
    wings = (place(enamel(oval(9, 15), DIAMOND, 1.8), 21, -6, turn=66)
             + place(enamel(oval(7, 11), SKY, 1.8), 21, 9, turn=112))
    stripes = inside(body, line("M-18-1Q0 6 18-1M-18 10Q0 17 18 10", VELVET.dark, 5))
    feeler = wire("M4-24Q6-32 11-32", 1.4) + place(pearl(2.6, PINK), 12, -32)
    return (both_sides(wings + feeler) + place(enamel(body, LEMON) + stripes + wire(body, 2.4), 0, 12)
            + place(enamel(oval(16, 14), LEMON, 2) + place(_smile(7), 0, -1, 0.85), 0, -12))


def _cupcake():
    cup = enamel("M-22 4H22L16 29Q0 34-16 29Z", MINT) + wire("M-11 8L-8 30M0 8V31M11 8L8 30", 1.2)
    icing = enamel("M-22 10C-34 6-29-7-20-7C-24-18-12-24 0-24C12-24 24-18 20-7C29-7 34 6 22 10Q15 14 8 10Q0 15-8 10"
                   "Q-15 14-22 10Z", PINK)
    sprinkles = (place(pearl(2.3, tones), x, y) for x, y, tones in (
        (-18, 2, SKY), (-5, 4, PEARL), (8, 3, LEMON), (20, 1, PEARL), (-9, -13, PEARL), (9, -14, SKY)))
    return group(cup, icing, line("M-19-7Q0 1 19-7", PINK.dark, 1.5), sprinkles,
                 place(set_gem("round", ROSE, 13), 0, -27))


CHARMS = dict(enumerate(
    (_bow, _butterfly, _star, _ladybird, _rose, _strawberry, _kitten, _rainbow, _bee, _cupcake), 1))


@asset("Use4tool{}.png", CHARMS)
def worn_charm(number):
    return centred(worn(CHARMS[number](), SLOT_RIM), *SLOT_SIZE)
