"""The nine belts: straps over the instep, from the far wall of a shoe to the near one."""

from art.kit.curves import along, smooth
from art.kit.jewels import DIAMOND, gem, pearl, set_gem, wire
from art.kit.motifs import HEART, bow, flower, heart, leaf, star
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SHADOW, SKY, WHITE
from art.kit.svg import circle, group, inside, line, linear, path, place, shadowed
from art.shoes.cobbling import gloss, joined, stitches

# Each station of a belt's middle line, with the direction of its upper edge there.
_STATIONS = (((226, 640), (0.47, -0.88)), ((256, 636), (0.42, -0.9)), ((287, 652), (0.62, -0.76)),
             ((309, 680), (0.82, -0.56)), ((322, 710), (0.92, -0.4)))
_FASTENING = (320, 704)


def _track(offset=0):
    """The line of a belt, moved towards its upper edge."""
    return [(x + dx * offset, y + dy * offset) for (x, y), (dx, dy) in _STATIONS]


def _strung(item, count, offset=0):
    """`item(n)` at each of `count` places along the belt, turned to follow it."""
    return group(place(item(n), x, y, turn=heading) for n, (x, y, heading) in enumerate(along(_track(offset), count)))


def _band(upper, lower, tones, *details):
    """A strap between two edges, with a rounded end."""
    (x, y), (u, v) = upper[-1], lower[-1]
    tip = ((x + u) / 2 + (v - y) * 0.4, (y + v) / 2 + (x - u) * 0.4)
    outline = joined([*upper, tip, *lower[::-1]])
    paint = linear(tones.dark, (0.25, tones.light), (0.55, tones.mid), (1, tones.dark), end=(1, 0.5))
    return path(outline, paint) + inside(outline, *details) + line(outline, tones.line, 3)


def _strap(width, tones, *details):
    return _band(_track(width / 2), _track(-width / 2), tones, *details)


def buckled(tones=MINT):
    buckle = place(wire(HEART, 15), 308, 680, 0.46, -30) + wire("M300 668L312 686", 4)
    return _strap(32, tones, stitches(_track(10)), stitches(_track(-10)), gloss(_track(1)[:3], 5, 0.7)) + buckle


def _pearls():
    return (_strung(lambda _: pearl(9), 9, 9) + _strung(lambda _: pearl(9), 8, -9)
            + place(set_gem("oval", PINK, 36), *_FASTENING, turn=-20))


def _ribbon():
    return (_strap(28, SKY, _strung(lambda _: circle(0, 0, 4, WHITE), 9), gloss(_track(8)[:3], 4))
            + place(bow(SKY, 46), 308, 686, turn=-24))


def _crossed():
    def slanted(start):
        return [[_track(start * (1 - n / 2) + edge)[n] for n in range(5)] for edge in (8, -8)]

    straps = (_band(*slanted(start), LILAC) for start in (17, -17))
    studs = (place(pearl(6, GOLD), *_track(side)[-1]) for side in (17, -17))
    return group(straps, studs, place(set_gem("round", PINK, 20), *_track()[2]))


def _chain():
    def link(n):
        return wire("M-9 0H9", 6) if n % 2 else wire("M-11 0a11 9 0 1 0 22 0a11 9 0 1 0-22 0", 5)

    charms = place(heart(ROSE, 16), 286, 688) + place(star(SKY, 15), 252, 666) + place(star(MINT, 15), 314, 728)
    return wire("M254 640v16M287 656v24", 3) + charms + _strung(link, 11)


def _daisies():
    leaves = _strung(lambda n: place(leaf(LEAF, 16), 0, 15 if n % 2 else -15, turn=140 if n % 2 else 40), 7)
    return wire(smooth(_track()), 7, LEAF) + leaves + _strung(lambda n: flower((LEMON, PINK)[n % 2], 19, 8, PEACH), 5)


def _jewelled():
    return _strap(34, GOLD) + _strung(lambda n: gem("square", MINT, 27) if n % 2 else gem("round", DIAMOND, 20), 7)


def _lace():
    def scallop(side):
        return lambda _: circle(0, 0, 9.5, WHITE, CREAM.line, 1.6) + circle(0, side * 3, 2.4, PINK.mid)

    return (_strung(scallop(-1), 10, 15) + _strung(scallop(1), 8, -15) + _strap(20, PINK, stitches(_track()))
            + place(pearl(12), *_FASTENING))


def _rainbow():
    stripes = (line(smooth([*_track(offset), (340 + offset, 750)]), tones.mid, 8.5)
               for offset, tones in zip(range(16, -17, -8), (ROSE, PEACH, LEMON, MINT, SKY)))
    return _strap(40, LILAC, stripes, gloss(_track(4)[:3], 5, 0.7)) + place(star(GOLD, 27), *_FASTENING, turn=-12)


BELTS = (buckled, _pearls, _ribbon, _crossed, _chain, _daisies, _jewelled, _lace, _rainbow)


def belt(number):
    return shadowed(BELTS[number - 1](), SHADOW, 2, (0, 3))
