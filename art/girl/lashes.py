"""Her natural lashes (0) and the ten mascara looks, in bust space."""

from art.girl.eyes import LOWER_LID, UPPER_LID, lash, on_sides, roots
from art.kit.curves import polar, taper
from art.kit.jewels import DIAMOND, gem
from art.kit.motifs import heart, pearl_dot, star
from art.kit.palette import GOLD, INK, LILAC, MINT, PINK, SKY, WHITE
from art.kit.svg import circle, group, path, place, radial

_LASH_LINE = [(x, y - 3) for x, y in UPPER_LID]
_CURL = 48


def _fan(count, first, shortest, longest, lean=0):
    """(root, heading, length) of upper lashes from the fraction `first` of the lid to its outer end."""
    return [(root, lean + 42 - 160 * (first + (0.9 - first) * t), shortest + (longest - shortest) * t * (2 - 1.2 * t))
            for t, root in roots(_LASH_LINE, count, first, 0.9)]


def _upper(fan, width, paint=INK):
    return group(path(lash(root, heading, length, width, _CURL), paint) for root, heading, length in fan)


def _lower(count, length, width, paint=INK):
    return group(path(lash((x, y + 1), 180 + 48 * t, length * (0.65 + 0.35 * t), width, 18), paint)
                 for t, (x, y) in roots(LOWER_LID, count, 0.42, 0.92))


def _on_tips(fan, ornament):
    return group(place(ornament, *polar(length / 2, heading + _CURL, polar(length * 0.55, heading, root)))
                 for root, heading, length in fan)


def _dipped(tones):
    """Dark at the lid and coloured towards the tips."""
    return radial((0.55, INK), (0.7, tones.dark), (1, tones.mid), centre=(297, 434), radius=78, absolute=True)


def _wing(paint):
    return path("M310 386C280 377 260 402 225 390C232 408 242 422 253 428C260 404 280 390 310 390Z", paint)


def _natural():
    return _upper(_fan(5, 0.6, 15, 25), 3.8)


def _long():
    return _upper(_fan(11, 0.3, 16, 34), 3.2) + _lower(6, 9, 1.8)


def _doll():
    clumps = (_upper(_fan(5, 0.33, 24 * size, 32 * size, lean + 10), 4.8)
              for lean, size in ((-16, 0.8), (0, 1), (16, 0.75)))
    return group(clumps) + _lower(5, 12, 3.2)


def _cat():
    return (_wing(INK) + _upper(_fan(6, 0.62, 20, 33, 6), 4)
            + path(taper([(292, 449), (266, 441), (247, 421)], 4.6, 0.7), INK))


def _feathery():
    return _upper(_fan(26, 0.2, 12, 28), 2.8) + _upper(_fan(13, 0.3, 19, 34, 12), 2) + _lower(13, 11, 1.6)


def _sapphire():
    crossed = (_upper(_fan(8, 0.33, 22, 35, lean), 3.6, _dipped(SKY)) for lean in (-8, 24))
    return group(crossed) + _lower(6, 13, 3, SKY.dark)


def _violet():
    flick = path(taper([(300, 450), (268, 443), (246, 427), (230, 420)], 4.6, 0.6), LILAC.dark)
    return _wing(LILAC.line) + flick + _upper(_fan(9, 0.36, 21, 33, 8), 4.4, _dipped(LILAC))


def _dewdrops():
    fan = _fan(7, 0.33, 22, 33, 8)
    return _upper(fan, 3.6) + _on_tips(fan, pearl_dot(GOLD, 3.4)) + _lower(5, 10, 2.4, GOLD.dark)


def _sweetheart():
    fan = _fan(9, 0.33, 20, 32, 6)
    return _upper(fan, 4.4, _dipped(PINK)) + _on_tips(fan[4::2], heart(PINK, 6)) + _lower(5, 11, 2.8, PINK.dark)


def _peacock():
    fan = _fan(4, 0.6, 27, 32, 20)
    eye_spot = circle(0, 0, 5, MINT.mid, MINT.line, 1) + circle(0, 0, 2.6, SKY.line, GOLD.light, 1.2)
    return (_upper(fan, 9, _dipped(MINT)) + _upper(_fan(10, 0.28, 14, 24), 3) + _on_tips(fan, eye_spot)
            + _lower(7, 11, 2.4, MINT.line))


def _starlight():
    fan = _fan(9, 0.33, 19, 33, 4)
    stones = (place(gem("round", DIAMOND, 5 + 2 * t), x, y - 1) for t, (x, y) in roots(_LASH_LINE, 8, 0.25, 0.9))
    return (_upper(fan, 3.8) + group(stones) + _on_tips(fan[-2:-1], star(GOLD, 7)) + place(star(GOLD, 5), 250, 444)
            + circle(262, 451, 2, WHITE, GOLD.mid, 0.8))


_LOOKS = (_natural, _long, _doll, _cat, _feathery, _sapphire, _violet, _dewdrops, _sweetheart, _peacock, _starlight)


def lashes(k=0):
    return on_sides(_LOOKS[k]())
