"""The twenty toe ornaments. Each is drawn about (0, 0) within a radius of 50."""

from art.kit.curves import taper
from art.kit.jewels import DIAMOND, gem, metal, pearl, set_gem, wire
from art.kit.motifs import bow, butterfly, candy, flower, leaf, rose, shine, star
from art.kit.palette import CREAM, GOLD, INK, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SHADOW, SKY, WHITE
from art.kit.patterns import rayed
from art.kit.svg import both_sides, circle, ellipse, glow, group, line, linear, path, place, shadowed


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def _face(y):
    """Bright eyes and rosy cheeks over a small nose at (0, y)."""
    side = (glow(24, y + 4, 11, 8, PINK.mid, 0.8) + ellipse(15, y - 7, 4.6, 6, INK) + circle(14, y - 9, 1.9, WHITE)
            + line(f"M0 {y + 2}q3 8 9 3", CREAM.line, 2))
    return both_sides(side) + ellipse(0, y, 4, 3, PINK.dark)


def _jewelled_bow():
    return bow(MINT) + place(set_gem("heart", PINK, 24), 0, -8)


def _rose():
    return both_sides(place(leaf(LEAF, 23), 31, 20, turn=115)) + place(rose(ROSE, 39), 0, -4)


def _daisy():
    return flower(LEMON, 48, 12, PEACH)


def _heart_jewel():
    return set_gem("heart", ROSE, 74)


def _twin_stars():
    return place(star(GOLD, 42), -6, -4) + place(star(SKY, 20), 30, 28, turn=20)


def _pompom():
    def fluff(reach, count, colour):
        return rayed(path(taper([(0, 22 - reach), (3, 10 - reach), (0, -reach)], 4.5), colour), count)

    coats = ((46, 53, PINK.dark), (44, 41, PINK.mid), (36, 31, PINK.light), (26, 17, PINK.pale))
    return (candy(_disc(0, 0, 36), PINK) + group(place(fluff(*coat), -n, -n * 1.6) for n, coat in enumerate(coats))
            + glow(-6, -8, 24, 24, PINK.pale, 0.9))


def _crown():
    tips = ((-42, -18), (0, -36), (42, -18))
    return (metal("M-33 30L-42-18Q-24 8-17-2Q-8-12 0-36Q8-12 17-2Q24 8 42-18L33 30Q0 40-33 30Z", bevel=4)
            + wire("M-33 29Q0 39 33 29", 7) + group(place(pearl(7.5), *tip) for tip in tips)
            + place(gem("oval", ROSE, 28), 0, 10) + both_sides(place(gem("round", SKY, 14), 23, 16)))


def _strawberry():
    seeds = (ellipse(x, y, 2, 3.2, LEMON.light) for y, row in ((-6, (-24, -8, 8, 24)), (9, (-17, 0, 17)),
                                                               (23, (-9, 9)), (35, (0,))) for x in row)
    leaves = (place(place(leaf(LEAF, 15), 0, -14), 0, -31, turn=turn) for turn in (-95, 95, -145, 145, 0))
    return group(candy("M0-30C24-40 42-24 37-2C32 22 14 46 0 46C-14 46-32 22-37-2C-42-24-24-40 0-30Z", ROSE),
                 seeds, shine([(-28, -18), (-31, -4), (-25, 12)], 6), leaves)


def _cherries():
    fruit = candy(_disc(0, 0, 23), ROSE) + shine([(-15, 2), (-12, -10), (-2, -15)], 6)
    return (wire("M-22 4Q-14-26 6-40Q20-20 23 10", 4, LEAF) + place(leaf(LEAF, 19), 24, -36, turn=100)
            + place(fruit, -23, 16) + place(fruit, 22, 22))


def _ladybird():
    side = (line("M6-36q4-10 13-10", INK, 2.5) + circle(19, -46, 3.2, INK)
            + candy("M0-18C22-28 40-12 39 10C38 30 22 44 6 44C1 26 0 4 0-18Z", ROSE)
            + group(circle(x, y, r, INK) for x, y, r in ((16, -6, 6), (28, 12, 5), (15, 27, 5.5)))
            + circle(8, -31, 4.6, WHITE) + circle(8, -31, 2.2, INK))
    return (ellipse(0, 10, 24, 33, INK) + ellipse(0, -24, 21, 16, INK) + both_sides(side)
            + shine([(-32, 6), (-28, -9), (-16, -17)], 6))


def _kitten():
    ear = candy("M10-24Q24-42 38-42Q44-26 38-6Z", PEACH) + path("M20-23Q27-33 34-34Q36-26 34-17Z", PINK.light)
    head = candy("M0-29C26-29 44-12 44 9C44 30 22 38 0 38C-22 38-44 30-44 9C-44-12-26-29 0-29Z", PEACH)
    marks = line("M0-27v11M9-26l-2 8M-9-26l2 8", PEACH.dark, 3.5) + glow(0, 18, 30, 20, WHITE)
    return both_sides(ear) + head + marks + _face(12) + both_sides(line("M33 12l16-4M33 18l16 3", PEACH.line, 1.6))


def _bunny():
    fur = linear(WHITE, (0.6, WHITE), (1, CREAM.dark))
    ear = place(ellipse(0, 0, 12, 27, fur, CREAM.line, 2.5) + ellipse(0, 0, 6, 19, PINK.mid), 18, -24, turn=14)
    return both_sides(ear) + ellipse(0, 18, 37, 30, fur, CREAM.line, 2.5) + _face(23) + place(bow(LILAC, 16), 21, -4)


def _rainbow():
    arcs = (wire(f"M{-r} 16a{r} {r + 4} 0 0 1 {2 * r} 0", 8, tones)
            for r, tones in ((39, ROSE), (31, LEMON), (23, MINT), (15, LILAC)))
    cloud = path("M14 32C2 32 2 16 14 15C16 3 34 2 38 13C53 12 53 32 40 32Z", linear(WHITE, WHITE, SKY.light),
                 SKY.dark, 2)
    return group(arcs) + both_sides(cloud)


def _snowflake():
    arm = wire("M0 0V-44M-12-37L0-26L12-37", 6, SKY) + place(pearl(5), 0, -45)
    return rayed(arm, 6) + gem("hexagon", DIAMOND, 34)


def _shell():
    rib = candy("M0 34L-12-28C-12-46 12-46 12-28Z", MINT, 2) + shine([(-3, -34), (-2, 0)], 4, 0.7)
    fan = (place(place(rib, 0, -34), 0, 34, 1 - abs(turn) / 260, turn) for turn in (-54, 54, -36, 36, -18, 18, 0))
    return candy("M-17 24H17L20 42H-20Z", MINT) + group(fan) + place(pearl(14), 0, 22)


def _brooch():
    return rayed(place(pearl(8.5), 0, -39), 14) + set_gem("cushion", SKY, 52)


def _moon():
    return (candy("M8-45C-50-42-58 36 0 45C18 47 34 38 42 22C-2 36-28-14 8-45Z", LEMON)
            + shine([(-16, -30), (-31, -10), (-30, 14)], 6) + place(set_gem("star", LILAC, 38), 20, -8))


def _cupcake():
    case = "M-33 8H33L24 44Q0 50-24 44Z"
    cream = "M-34 14C-48 6-40-10-28-10C-32-24-16-28-10-29H10C16-28 32-24 28-10C40-10 48 6 34 14Q0 24-34 14Z"
    sprinkles = (place(line("M-3 0h6", tones.light, 3.4), x, y, turn=x * 7)
                 for x, y, tones in ((-26, 4, SKY), (-8, 9, LEMON), (10, 7, MINT), (27, 3, LEMON), (10, -16, SKY)))
    return group(candy(case, SKY), line("M-18 16l4 28M0 16v30M18 16l-4 28", SKY.pale, 3), candy(cream, PINK),
                 path(taper([(-28, -10), (0, -3), (28, -10)], 4), PINK.dark), sprinkles,
                 shine([(-22, -14), (-17, -21), (-7, -23)], 6), place(pearl(11, ROSE), 0, -35))


def _crystal_flower():
    return rayed(place(set_gem("pear", LILAC, 36), 0, -28, turn=180), 6) + set_gem("round", LEMON, 22)


ORNAMENTS = (_jewelled_bow, _rose, butterfly, _heart_jewel, _daisy, _twin_stars, _pompom, _crown, _strawberry, _kitten,
             _brooch, _rainbow, _cherries, _snowflake, _bunny, _shell, _ladybird, _moon, _cupcake, _crystal_flower)


def on_toe(drawing):
    """Pins an ornament to the toe of the left shoe."""
    return shadowed(place(drawing, 200, 774, 1.02, 16), SHADOW, 3, (2, 4), 0.4)
