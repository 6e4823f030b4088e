"""Twenty ornate settings with a seat in the middle, and the twenty-six gems that fit any of them.

The slots turn their pictures every way, so a setting has no top: it is a rosette within a radius of 38.
"""

from art.kit.catalogue import asset, centred
from art.kit.jewels import DIAMOND, PEARL, ROSE_GOLD, cut_outline, gem, metal, pearl, wire
from art.kit.motifs import BLADE, HEART, SPARKLE, STAR
from art.kit.palette import GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SILVER, SKY, tones
from art.kit.patterns import rayed, ringed
from art.kit.svg import both_sides, circle, glow, group, line, place, radial
from art.necklace.goldwork import chip, enamel, oval, resting, worn
from art.necklace.layout import GEM_SCALE, SLOT_RIM, SLOT_SIZE

_GEM_SIZE = 102
# The popup shows a setting and its gem this much larger than the chain does.
PREVIEW_SCALE = 2.3


def _disc(radius, alloy):
    return metal(oval(radius, radius), alloy)


def _pearl_halo(alloy):
    return _disc(29, alloy) + ringed(pearl(2.8, alloy), 10, 33, 18) + ringed(pearl(8.2), 10, 27.5)


def _blossom(alloy):
    petal = enamel("M0-10C-24-16-20-38-5-36Q0-33 5-36C20-38 24-16 0-10Z", PINK, 2, alloy)
    return rayed(petal + place(chip(3), 0, -26), 5)


def _sun(alloy):
    ray = "M-8-16C-9-26-3-28 0-36C3-28 9-26 8-16Z"
    return (ringed(pearl(3.4, ROSE), 8, 32, 22.5) + rayed(enamel(oval(5, 9), PEACH, 1.4, alloy), 8, 21, 22.5)
            + rayed(enamel(ray, LEMON, 1.7, alloy), 8))


def _frost(alloy):
    return (rayed(wire("M0-16V-32M-7-30L0-23L7-30", 2.6, alloy), 6, 0, 30)
            + rayed(gem("kite", SKY, 22), 6, 26.5))


def _sweethearts(alloy):
    return rayed(place(enamel(HEART, ROSE, 8, alloy), scale=0.25), 6, 26) + ringed(pearl(3), 6, 33, 30)


def _filigree(alloy):
    curl = both_sides(wire("M0-17C0-28 5-35 12-33C19-30 16-21 10-23C7-24 8-28 11-28", 2.6, alloy))
    return rayed(curl, 4) + ringed(chip(4.6, MINT), 4, 31, 45) + ringed(pearl(3.4), 4, 33)


def _diamond_halo(alloy):
    return _disc(35, alloy) + ringed(gem("round", DIAMOND, 14.5), 11, 26.5)


def _wreath(alloy):
    blade = place(enamel(BLADE, LEAF, 8, alloy) + line("M0 40V-20", LEAF.pale, 5), scale=0.27, turn=58)
    return rayed(blade, 8, 26) + ringed(pearl(3.6, ROSE), 8, 23, 10)


def _starlet(alloy):
    return (ringed(pearl(5), 5, 28, 36) + place(enamel(STAR, LILAC, 4, alloy), 0, -1, 0.73)
            + ringed(chip(3), 5, 25.5))


def _daisy(alloy):
    return rayed(enamel(oval(6.4, 12), PEARL, 1.5, alloy), 12, 24.5) + ringed(pearl(2.6, LEMON), 20, 20)


def _cushion_frame(alloy):
    return (place(metal(cut_outline("cushion"), alloy, 3), scale=0.66) + rayed(gem("emerald", MINT, 14), 4, 23)
            + ringed(chip(6, PINK), 4, 26.5, 45))


def _lotus(alloy):
    petal = "M0-12C-17-18-11-30 0-37C11-30 17-18 0-12Z"
    return rayed(enamel(petal, SKY, 1.7, alloy), 7, 0, 180 / 7) + rayed(enamel(petal, LILAC, 1.7, alloy), 7, -2)


def _rainbow(alloy):
    drops = (place(place(gem("pear", colour, 20), 0, -26), turn=45 * n)
             for n, colour in enumerate((ROSE, PEACH, LEMON, LEAF, MINT, SKY, LILAC, PINK)))
    return _disc(27, alloy) + ringed(pearl(3.4, alloy), 8, 30, 22.5) + group(drops)


def _knot(alloy):
    return circle(0, 0, 25, MINT.dark) + rayed(wire(oval(10.5, 10.5), 3.2, alloy), 9, 24.5)


def _four_leaves(alloy):
    return (rayed(metal("M0-36L8-22H-8Z", alloy, 1.4), 4, 0, 45)
            + rayed(enamel(oval(15, 14), MINT, 2.6, alloy) + place(pearl(3.6), 0, -5), 4, 21))


def _swirl(alloy):
    vane = "M-9-14C-18-26-8-38 4-35C13-32 13-24 7-23Q5-19 8-14Z"
    return group(place(enamel(vane, PEARL if n % 2 else PINK, 1.6, alloy), turn=45 * n) for n in range(8))


def _coronet(alloy):
    lily = metal("M-5-16C-14-22-13-30-8-29Q-5-28-4-25Q-5-31 0-36Q5-31 4-25Q5-28 8-29C13-30 14-22 5-16Z", alloy, 1.4)
    return circle(0, 0, 27, ROSE.dark, ROSE.line, 1) + rayed(lily, 6) + ringed(chip(3.2, ROSE), 6, 32, 30)


def _honeycomb(alloy):
    return (place(enamel(cut_outline("hexagon"), SKY, 4.5, alloy), scale=0.68)
            + rayed(wire("M0-18V-32", 1.6, alloy), 6) + ringed(pearl(4.6), 6, 32) + ringed(chip(3), 6, 23.5, 30))


def _seashells(alloy):
    shell = (enamel("M-4-15L-14-27Q-14-33-8-33Q-5-38 0-36Q5-38 8-33Q14-33 14-27L4-15Z", PEACH, 1.6, alloy)
             + line("M-2-18L-7-32M0-18V-34M2-18L7-32", PEACH.line, 0.9, opacity=0.7))
    return ringed(pearl(5, MINT), 5, 26, 36) + rayed(shell, 5)


def _compass(alloy):
    return (wire(oval(28, 28), 3.4, alloy) + rayed(gem("marquise", LILAC, 22), 4, 26)
            + rayed(gem("marquise", PINK, 19), 4, 25, 45) + ringed(pearl(3.2), 8, 28, 22.5))


STONES = dict(enumerate((
    (_pearl_halo, GOLD), (_blossom, GOLD), (_sun, GOLD), (_frost, SILVER), (_sweethearts, GOLD),
    (_filigree, GOLD), (_diamond_halo, ROSE_GOLD), (_wreath, GOLD), (_starlet, GOLD), (_daisy, GOLD),
    (_cushion_frame, GOLD), (_lotus, SILVER), (_rainbow, GOLD), (_knot, ROSE_GOLD), (_four_leaves, GOLD),
    (_swirl, ROSE_GOLD), (_coronet, GOLD), (_honeycomb, SILVER), (_seashells, GOLD), (_compass, GOLD)), 1))

_RUBY, _SAPPHIRE, _EMERALD = tones("#f0284f"), tones("#3a6df0"), tones("#17bd72")
_AMETHYST, _AMBER, _AQUA, _FUCHSIA = tones("#a046ee"), tones("#ff9420"), tones("#1fcfe0"), tones("#f53cb8")

GEMS = dict(enumerate((
    ("round", _RUBY), ("heart", PINK), ("cushion", _SAPPHIRE), ("emerald", _EMERALD), ("star", LEMON),
    ("flower", _AMETHYST), ("pear", _AQUA), ("round", DIAMOND), ("hexagon", _AMBER), ("oval", _FUCHSIA),
    ("trillion", MINT), ("square", LILAC), ("heart", _RUBY), ("marquise", _SAPPHIRE), ("flower", PINK),
    ("kite", _EMERALD), ("cushion", PEACH), ("star", _FUCHSIA), ("hexagon", SKY), ("pear", _AMETHYST),
    ("oval", LEAF), ("trillion", _AMBER), ("emerald", ROSE), ("square", _AQUA), ("marquise", _FUCHSIA),
    ("kite", LILAC)), 1))


def _seat(alloy):
    """A dish of mother-of-pearl with a small twinkle inlaid, which looks finished with or without a gem."""
    nacre = radial(PEARL.pale, (0.35, PINK.pale), (0.7, LILAC.light), (1, LILAC.dark), centre=(0.58, 0.62), radius=0.66)
    return (circle(0, 0, 16.5, nacre) + glow(5, 7, 9, 6, MINT.light, 0.7) + place(metal(SPARKLE, alloy, 4), scale=0.18)
            + wire(oval(16.5, 16.5), 3, alloy))


def stone(number):
    surround, alloy = STONES[number]
    return surround(alloy) + _seat(alloy)


def seated_gem(number):
    """A gem at the size that it has on a stone."""
    return gem(*GEMS[number], _GEM_SIZE * GEM_SCALE)


@asset("Use3tool{}.png", STONES)
def worn_stone(number):
    return centred(place(worn(stone(number), SLOT_RIM), scale=0.98), *SLOT_SIZE)


@asset("UseStone{}.png", STONES)
def held_stone(number):
    return centred(resting(place(stone(number), scale=PREVIEW_SCALE)), 188, 192)


@asset("popupthumb{}.png", GEMS)
def gem_thumbnail(number):
    return centred(resting(gem(*GEMS[number], _GEM_SIZE), 2), 116, 116)


@asset("popupUsethumb{}.png", GEMS)
def gem_preview(number):
    return centred(resting(place(seated_gem(number), scale=PREVIEW_SCALE), 2), 88, 88)
