"""The jeweller's boutique: lit cabinets and a curtained alcove, seen over a marble counter."""

from art.kit.catalogue import asset, backdrop
from art.kit.curves import taper
from art.kit.decor import swag, tiled_floor, vase_of_roses
from art.kit.jewels import DIAMOND, gem, metal, pearl, set_gem, wire
from art.kit.motifs import sparkles
from art.kit.palette import CREAM, GOLD, LEMON, LILAC, MINT, PINK, ROSE, SHADOW, SKY, WHITE, mix
from art.kit.scenery import arch
from art.kit.svg import blurred, both_sides, glow, group, inside, line, linear, path, place, rect
from art.kit.widgets import gilding, gold_edge, pearls
from art.necklace.goldwork import oval

_AXIS = 388
_FLOOR_Y = 850
_COUNTER_Y = 950


# The exhibits stand on (0, 0).
def _tiara(tones):
    scroll = wire("M0-14C8-44 26-34 20-22M18-14C30-34 44-22 42-12", 3) + place(pearl(4), 20, -37)
    return (rect(-48, -13, 96, 13, tones.mid, tones.dark, corner=7) + both_sides(scroll)
            + wire("M-42-12Q0-20 42-12", 4) + place(set_gem("pear", tones, 24), 0, -38))


def _ring_box(tones):
    satin = linear(tones.light, tones.mid, tones.dark)
    return (rect(-28, -68, 56, 46, satin, tones.line, 1.5, 13) + rect(-22, -62, 44, 38, CREAM.light, corner=9)
            + place(wire(oval(11, 11), 3.5), 0, -29) + place(gem("round", DIAMOND, 19), 0, -46)
            + rect(-30, -26, 60, 26, satin, tones.line, 1.5, 7) + wire("M-29-23H29", 2.4) + place(pearl(3.4), 0, -18))


def _earrings(tones):
    drop = wire("M26-68V-50", 1.6) + place(pearl(4), 26, -58) + place(set_gem("pear", tones, 24), 26, -38)
    return wire("M0-4V-72", 4) + both_sides(wire("M0-68Q18-80 36-68", 3) + drop) + metal("M-22 0Q0-16 22 0Z")


def _neck_form(tones):
    form = "M-11-88H11Q10-68 36-62Q40-30 16-8L24 0H-24L-16-8Q-40-30-36-62Q-10-68-11-88Z"
    return (path(form, linear(tones.light, tones.mid, end=(1, 1)), tones.dark, 1.5)
            + pearls([(-15, -70), (-17, -52), (0, -38), (17, -52), (15, -70)], 11, 3.6)
            + place(set_gem("heart", ROSE, 14), 0, -28))


def _cabinet(x, exhibits):
    outline = arch(x, 760, 140, 564)
    shelves = (glow(x, y - 50, 70, 62, WHITE, 0.9) + place(exhibit, x, y)
               + rect(x - 70, y, 140, 7, SKY.pale, SKY.light, 1.5)
               for y, exhibit in zip(range(340, 760, 136), exhibits))
    glass = path(f"M{x - 70} 430l140-120v46l-140 120ZM{x - 70} 500l140-120v14l-140 120Z", WHITE, opacity=0.25)
    return (path(outline, linear(LILAC.light, PINK.light), WHITE, 20) + inside(outline, shelves, glass)
            + gold_edge(outline, 4) + rect(x - 80, 764, 160, 90, CREAM.light, CREAM.dark, corner=4)
            + rect(x - 62, 780, 124, 52, CREAM.mid, GOLD.mid, corner=8) + place(pearl(6, GOLD), x, 806))


def _alcove():
    outline = arch(_AXIS, _FLOOR_Y, 416, 754)
    lattice = "".join(f"M{x} 90l520 780M{x + 520} 90l-520 780" for x in range(-392, 620, 52))
    return (path(outline, linear(MINT.light, MINT.pale, MINT.light), WHITE, 28)
            + inside(outline, line(lattice, WHITE, 2, opacity=0.6), glow(_AXIS, 430, 260, 360, WHITE, 0.85),
                     blurred(line(outline, MINT.dark, 30, opacity=0.35), 12))
            + gold_edge(outline, 5) + line(arch(_AXIS, _FLOOR_Y, 446, 769), PINK.mid, 2, opacity=0.6))


def _room():
    stripes = (rect(x, 0, 24, _FLOOR_Y, WHITE, opacity=0.28) for x in range(-8, 768, 48))
    return group(rect(-20, -20, 808, 890, linear(PINK.light, mix(PINK.light, PINK.pale, 0.5))), stripes, _alcove(),
                 tiled_floor(_FLOOR_Y, _AXIS, CREAM.light, LILAC.light),
                 _cabinet(76, (_tiara(SKY), _earrings(MINT), _ring_box(LILAC), _neck_form(PINK))),
                 _cabinet(700, (_neck_form(SKY), _ring_box(ROSE), _tiara(PINK), _earrings(LILAC))))


def _valance():
    return group((place(swag(PINK), _AXIS + x, -8, (1, 0.8)) for x in (-291, -97, 97, 291)),
                 (place(set_gem("flower", LILAC, 26), _AXIS + x, 22) for x in (-194, 0, 194)))


def _casket():
    satin = linear(PINK.light, PINK.mid, PINK.dark)
    hoard = (place(gem(cut, tones, 30), x, y, turn=x) for cut, tones, x, y in (
        ("emerald", MINT, -34, -52), ("round", SKY, 32, -52), ("pear", LEMON, -12, -58), ("heart", ROSE, 9, -54)))
    return group(glow(4, 0, 84, 14, SHADOW, 0.45), rect(-54, -112, 108, 70, satin, PINK.line, 1.6, 22),
                 rect(-45, -103, 90, 60, linear(LILAC.mid, LILAC.pale), GOLD.mid, 3, 16), hoard,
                 rect(-58, -46, 116, 44, satin, PINK.line, 1.6, 9), wire("M-57-44H57M-55-4H55", 4),
                 place(set_gem("heart", LILAC, 17), 0, -25),
                 pearls([(22, -48), (38, -38), (42, -10), (56, 8), (84, 10)], 12, 5))


def _counter():
    veins = (path(taper([(x, y), (x + 60, y + 22), (x + 110, y + 26), (x + 190, y + 60)], 4), LILAC.mid, opacity=0.22)
             for x, y in ((-30, 990), (150, 1050), (230, 956), (480, 1030), (560, 962)))
    loose = (glow(x + 2, y + size * 0.42, size * 0.7, 6, SHADOW, 0.4) + place(gem(cut, tones, size), x, y, turn=turn)
             for cut, tones, size, x, y, turn in (("round", SKY, 24, 236, 1092, 0), ("heart", PINK, 26, 552, 1090, 14),
                                                  ("oval", LILAC, 20, 590, 1074, 70)))
    return group(rect(0, _COUNTER_Y, 768, 330, linear(CREAM.mid, (0.2, WHITE), (0.55, CREAM.mid), (1, CREAM.dark))),
                 veins, rect(-4, _COUNTER_Y - 5, 776, 8, gilding(), GOLD.dark, 1),
                 place(_casket(), 164, 1040), loose,
                 place(glow(4, 0, 50, 11, SHADOW, 0.4) + vase_of_roses(MINT), 626, 1024, 0.92))


@asset("view4Background.png")
def boutique():
    twinkles = sparkles((250, 270, 15), (286, 214, 9), (530, 250, 17), (556, 318, 9), (216, 330, 8), (210, 790, 11),
                        (572, 812, 13))
    return backdrop(rect(0, 0, 768, 1280, PINK.light) + blurred(_room(), 1.1)
                    + group(twinkles, _valance(), _counter()))
