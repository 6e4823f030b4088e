"""Her natural lashes (0) and the ten mascara looks, in bust space."""

from art.girl.eyes import LOWER_LID, UPPER_LID, lash, on_sides, roots
from art.kit.curves import polar, taper
from art.kit.jewels import DIAMOND, gem
from art.kit.motifs import heart, pearl_dot, star
from art.kit.palette import CHESTNUT, GOLD, INK, LILAC, MINT, PINK, SKY, WHITE
from art.kit.svg import circle, group, linear, path, place, radial
from art.kit.widgets import gilding

_LASH_LINE = [(x, y - 3) for x, y in UPPER_LID]
_CURL = 48
_ABOUT_EYE = {"centre": (297, 434), "radius": 78, "absolute": True}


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
    return radial((0.55, INK), (0.7, tones.dark), (1, tones.mid), **_ABOUT_EYE)


def _wing(paint):
    return path("M310 386C280 379 262 404 230 393C236 408 244 420 253 427C260 404 280 390 310 390Z", paint)


def _natural():
    return _upper(_fan(5, 0.6, 15, 25), 3.8)


def _long():
    return _upper(_fan(11, 0.3, 16, 34), 3.2) + _lower(6, 9, 1.8)


def _fawn():
    """Soft brown lashes that sweep outwards."""
    sweep = (_upper(_fan(14, 0.3, 14 * size, 32 * size, lean), 4.4, paint)
             for size, lean, paint in ((1.08, -6, CHESTNUT.mid), (0.8, -18, CHESTNUT.line)))
    return group(sweep) + _lower(8, 8, 2, CHESTNUT.dark)


def _cat():
    return (_wing(INK) + _upper(_fan(7, 0.58, 18, 31, -4), 3.6)
            + path(taper([(286, 449), (266, 441), (249, 424)], 3.4, 0.7), INK))


def _feathery():
    return _upper(_fan(26, 0.2, 12, 28), 2.8) + _upper(_fan(13, 0.3, 19, 34, 12), 2) + _lower(13, 11, 1.6)


def _sapphire():
    crossed = (_upper(_fan(8, 0.33, 22, 35, lean), 3.6, _dipped(SKY)) for lean in (-8, 24))
    return group(crossed) + _lower(6, 13, 3, SKY.dark)


def _violet():
    flick = path(taper([(300, 450), (268, 443), (246, 427), (230, 420)], 4.6, 0.6), LILAC.dark)
    return _wing(LILAC.line) + flick + _upper(_fan(9, 0.36, 21, 33, 8), 4.4, _dipped(LILAC))


def _golden():
    flick = path(taper([(326, 388), (298, 379), (270, 385), (250, 398), (231, 396)], 7, 0.6), gilding(), GOLD.dark, 0.7)
    fan = _upper(_fan(13, 0.3, 17, 32, 4), 3.6, radial((0.68, INK), (0.8, GOLD.dark), (0.95, GOLD.mid), **_ABOUT_EYE))
    beads = (place(pearl_dot(GOLD, size), x, y) for x, y, size in ((243, 429, 3.6), (251, 439, 3), (261, 446, 2.4)))
    return flick + fan + group(beads)


def _sweetheart():
    return (_upper(_fan(13, 0.3, 18, 33, 6), 4, _dipped(PINK)) + _lower(4, 9, 2.4, PINK.dark)
            + place(heart(PINK, 8), 247, 440, turn=-20) + place(heart(PINK, 4.6), 261, 453, turn=-20))


def _butterfly():
    """The outer lashes spread into a wing."""
    lobes = (("M262 402C246 398 232 384 234 368C252 366 270 378 276 392Z", (248, 380)),
             ("M254 412C242 418 230 414 226 402C234 393 250 395 260 402Z", (238, 404)))
    wing = (path(lobe, linear(MINT.light, MINT.mid, SKY.dark, end=(1, 1)), MINT.line, 1.4) + circle(*spot, 2.8, WHITE)
            for lobe, spot in lobes)
    return group(wing) + _upper(_fan(12, 0.28, 16, 24), 3.6, _dipped(MINT)) + _lower(6, 9, 2.2, MINT.line)


def _starlight():
    fan = _fan(9, 0.33, 19, 33, 4)
    stones = (place(gem("round", DIAMOND, 5 + 2 * t), x, y - 1) for t, (x, y) in roots(_LASH_LINE, 8, 0.25, 0.9))
    return (_upper(fan, 3.8) + group(stones) + _on_tips(fan[-2:-1], star(GOLD, 7)) + place(star(GOLD, 5), 250, 444)
            + circle(262, 451, 2, WHITE, GOLD.mid, 0.8))


_LOOKS = (_natural, _long, _fawn, _cat, _feathery, _sapphire, _violet, _golden, _sweetheart, _butterfly, _starlight)


def lashes(k=0):
    return on_sides(_LOOKS[k]())
