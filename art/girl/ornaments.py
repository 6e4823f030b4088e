"""What the girl wears in her hair. All but the headband are drawn about (0, 0)."""

from art.kit.curves import taper
from art.kit.jewels import pearl, set_gem, wire
from art.kit.motifs import bow, candy, flower, leaf, shine, star
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, PINK, SKY
from art.kit.svg import both_sides, group, place, rounded
from art.kit.widgets import pearls


def blossoms(tones):
    """A large flower between two daisies."""
    return (both_sides(place(leaf(LEAF, 22), 34, -24, 1, 50) + place(flower(CREAM, 20, 8), 44, 8))
            + flower(tones, 38))


def star_slides():
    return group(place(wire("M0 0L-62 -8", 7) + star(tones, size), 0, y)
                 for tones, size, y in ((PINK, 20, 40), (LEMON, 26, 0)))


def scrunchie(tones):
    puffs = (place(candy(rounded(-13, -17, 26, 34, 13), tones, 2), x, x * x / 260, 1, x / 3)
             for x in (-57, 57, -39, 39, -20, 20, 0))
    return group(puffs) + star(LEMON, 22)


def tiara():
    scrolls = wire("M0-84C30-62 44-30 22-8M22-8C40-50 66-52 68-50C76-30 70-10 58 0M58 0C74-24 98-22 104-18"
                   "C106-4 102 8 96 16", 6)
    tips = place(pearl(8), 68, -54) + place(pearl(7), 105, -22)
    gems = place(set_gem("round", SKY, 14), 54, -22) + place(set_gem("round", PINK, 11), 88, -4)
    return (both_sides(scrolls + tips + gems) + wire("M-112 24Q0-26 112 24", 11, GOLD)
            + pearls([(-104, 21), (-54, 4), (0, -1), (54, 4), (104, 21)], 17, 5)
            + place(set_gem("pear", PINK, 46), 0, -40) + place(pearl(10), 0, -88))


def headband(tones):
    """In bust space."""
    course = [(184, 372), (206, 282), (280, 212), (380, 190), (480, 212), (554, 282), (576, 372)]
    return (candy(taper(course, 36), tones) + shine([(222, 254), (280, 204), (370, 181)], 5, 0.7)
            + pearls(course[1:-1], 19, 6) + place(bow(tones, 62), 506, 222, 1, 36))
