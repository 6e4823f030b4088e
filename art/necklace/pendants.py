"""Ten pendants. Each is drawn about (0, 0) and reaches up to y = -70, where it hangs from the bail."""

from art.kit.catalogue import asset, centred
from art.kit.curves import polar
from art.kit.jewels import DIAMOND, PEARL, ROSE_GOLD, gem, metal, pearl, set_gem, wire
from art.kit.motifs import BLADE, HEART, shine
from art.kit.palette import GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SILVER, SKY
from art.kit.patterns import rayed, ringed, strung
from art.kit.svg import both_sides, circle, group, place
from art.necklace.goldwork import chip, enamel, oval, resting, worn

# How far a pendant's centre hangs below the chain.
_DROP = 98


def _drop(x, y, tones, size):
    """A tear that dangles from (x, y)."""
    return place(wire(oval(3, 5), 2.4) + place(set_gem("pear", tones, size), 0, 6 + size / 2), x, y)


def _heart():
    halo = strung(chip(6.6), [(0, -34), (17, -50), (40, -51), (58, -33), (58, -5), (36, 27), (0, 58)], 13)
    return (both_sides(wire("M0-46C0-76 22-72 18-60", 4)) + wire("M0-70V-40", 5)
            + place(metal(HEART, bevel=1.8), 0, 0, 1.46) + both_sides(halo) + place(gem("heart", ROSE, 102), 0, -1))


def _teardrop():
    halo = strung(pearl(8.5), [(0, -64), (26, -34), (46, 4), (46, 36), (26, 59), (0, 66)], 11)
    scroll = wire("M4-66C24-76 42-64 38-50C35-41 24-45 28-53", 4)
    return both_sides(scroll + halo) + place(set_gem("pear", SKY, 100), 0, 4)


def _butterfly():
    upper = (enamel("M3-4C12-42 46-68 70-58C86-48 76-14 58-3C44 6 18 6 3 3Z", LILAC, 4.5)
             + place(set_gem("pear", PINK, 42), 38, -24, turn=-128) + place(chip(4.6), 66, -46))
    lower = (enamel("M3 2C30-4 62 8 58 34C56 48 46 52 44 66C34 58 22 58 14 44C8 34 4 18 3 2Z", SKY, 4.5)
             + place(set_gem("pear", MINT, 30), 31, 27, turn=-42))
    feeler = wire("M0-24C2-44 22-52 18-64C15-72 4-72 0-68", 3.2)
    body = place(set_gem("marquise", DIAMOND, 56), 0, 10, (0.6, 1)) + place(pearl(10), 0, -22)
    return both_sides(lower + upper + feeler) + body


def _crown():
    cap = enamel("M-52 20C-66-34-30-52 0-46C30-52 66-34 52 20Z", PINK, 3)
    points = metal("M-54 30L-72-30Q-50 2-38-6Q-34-16-36-40Q-22-8-14-18Q-4-34 0-58Q4-34 14-18Q22-8 36-40"
                   "Q34-16 38-6Q50 2 72-30L54 30Z", bevel=3)
    side = place(pearl(8), 72, -33) + place(pearl(8), 36, -44) + place(gem("oval", SKY, 19), 35, 10)
    band = metal("M-58 24Q0 34 58 24Q62 33 56 42Q0 54-56 42Q-62 33-58 24Z", bevel=3)
    return (both_sides(_drop(34, 47, LILAC, 17)) + _drop(0, 50, PINK, 22) + cap + points + both_sides(side) + band
            + strung(chip(5.4), [(-47, 34), (0, 38.5), (47, 34)], 8) + place(gem("heart", ROSE, 36), 0, 4)
            + place(pearl(10), 0, -61))


def _moon():
    crescent = "M14-68A68 68 0 1 0 66 22C40 48-8 42-20 4C-28-26-14-56 14-68Z"
    stones = (place(gem("round", tones, size), *polar(51, turn, (0, -2)))
              for turn, size, tones in ((318, 11, DIAMOND), (296, 18, SKY), (268, 24, LILAC), (236, 27, SKY),
                                        (204, 24, LILAC), (176, 18, SKY), (153, 11, DIAMOND)))
    return (wire("M8-66L22-36", 2.6) + metal(crescent, bevel=3.5) + group(stones)
            + place(set_gem("star", PINK, 56), 26, -10, turn=8))


def _blossom():
    petal = enamel("M0-10C-34-24-36-62-12-68Q-4-69 0-62Q4-69 12-68C36-62 34-24 0-10Z", PINK, 3.6)
    inlay = place(gem("pear", ROSE, 27), 0, -40, turn=180)
    return (rayed(place(enamel(BLADE, LEAF, 6), scale=0.44), 5, 52, 36) + rayed(petal + inlay, 5)
            + ringed(pearl(5.6), 11, 21) + set_gem("round", LEMON, 28))


def _shell():
    rib = "M0 40L-16-46C-16-72 16-72 16-46Z"
    ribs = (place(place(enamel(rib, tones, 3) + shine([(-7, -30), (-8, -50), (0, -58)], 4), 0, -40), 0, 34, size, turn)
            for spread, size, tones in ((60, 0.76, MINT), (41, 0.88, SKY), (21, 0.96, MINT), (0, 1, SKY))
            for turn in sorted({-spread, spread}))
    hinge = metal("M-32 26Q0 14 32 26L24 48Q0 56-24 48Z", bevel=3)
    return group(_drop(0, 54, MINT, 20), ribs, hinge, place(pearl(22), 0, 20))


def _key():
    bit = metal("M4 42H32V52H22V59H32V70H4Z", ROSE_GOLD, 2.6)
    wing = group(place(enamel("M0 0C8-14 30-16 48-8C40 6 14 10 0 0Z", PEARL, 2.4, ROSE_GOLD), 26, -26, size, turn)
                 for turn, size in ((38, 0.66), (8, 0.88), (-24, 1.1)))
    return (both_sides(wing) + bit + wire("M0 4V72", 11, ROSE_GOLD) + wire("M-10 18H10M-8 28H8", 6, ROSE_GOLD)
            + place(pearl(8), 0, 78) + wire("M0-70V-46", 5, ROSE_GOLD)
            + place(set_gem("heart", LILAC, 66, ROSE_GOLD), 0, -28))


def _swan():
    body = ("M-44-40C-46-68-6-76 0-50C4-30-28-12-28 6C-20-6 30 10 72-6C72 36 42 58 0 58C-40 58-60 34-54 6"
            "C-48-18-18-34-18-47C-19-54-28-52-29-42Q-34-34-44-40Z")
    feather = "M0 0C4-20 36-26 66-18C58 4 22 18 0 0Z"
    wing = (place(enamel(feather, tones, 2.8), -14, 30, size, turn)
            for turn, size, tones in ((-44, 1.25, PINK), (-24, 1.32, LILAC), (-4, 1.2, PINK), (18, 0.95, PEARL)))
    face = enamel("M-43-44L-53-24L-32-38Z", PEACH, 1.8) + circle(-33, -52, 2.8, LILAC.line)
    return (wire("M0-70L-8-60", 4) + _drop(0, 60, SKY, 19) + enamel(body, PEARL, 3.6) + group(wing) + face
            + place(set_gem("round", SKY, 25), -12, 28))


def _snowflake():
    arm = (wire("M0 0V-68M-17-54L0-40L17-54", 6, SILVER) + both_sides(place(chip(5.4), 18, -55))
           + place(set_gem("kite", SKY, 25, SILVER), 0, -62))
    return (rayed(arm, 6) + rayed(set_gem("marquise", LILAC, 28, SILVER), 6, 38, 30)
            + set_gem("hexagon", SKY, 48, SILVER))


PENDANTS = dict(enumerate(
    (_heart, _teardrop, _butterfly, _crown, _moon, _blossom, _shell, _key, _swan, _snowflake), 1))
_BAIL_METALS = {_key: ROSE_GOLD, _snowflake: SILVER}


def pendant(number):
    """A pendant with its bail, whose middle is at (0, -_DROP)."""
    tones = _BAIL_METALS.get(PENDANTS[number], GOLD)
    bail = metal("M-13-14C-13-25 13-25 13-14C13 0 8 12 5 20Q0 24-5 20C-8 12-13 0-13-14Z", tones, 2.4)
    return (place(wire(oval(7, 8), 4, tones), 0, -73) + PENDANTS[number]()
            + place(bail + place(chip(5.6), 0, -7), 0, -_DROP))


@asset("Use2tool{}.png", PENDANTS)
def worn_pendant(number):
    """The sprite stands on the chain's lowest point, so the bail is at the picture's centre."""
    return centred(resting(worn(place(pendant(number), 0, _DROP + 6)), 4), 184, 420)
