"""Ten chains. Each can be strung along any curve: round the bust, through the popup, or small on a thumbnail."""

from art.kit.catalogue import asset
from art.kit.curves import along, length, polar, smooth
from art.kit.jewels import DIAMOND, PEARL, ROSE_GOLD, gem, metal, pearl, set_gem, wire
from art.kit.motifs import BLADE, HEART, STAR, flower, shine
from art.kit.palette import GOLD, LEAF, LEMON, LILAC, MINT, PINK, ROSE, SILVER, SKY, WHITE
from art.kit.svg import blurred, circle, group, inside, line, outside, place, upon
from art.necklace.goldwork import chip, enamel, oval, resting, worn
from art.necklace.layout import CHAIN_AT, DRAPE, NECK, VELVET, placed_at

# Links and beads are this much larger when worn, so that they still show on the small dress-up figure.
_BOLDNESS = 1.18


def _stations(spine, pitch):
    """An odd number of (x, y, heading), about `pitch` apart."""
    fine = [(x, y) for x, y, _ in along(spine, 60)]
    return along(spine, round(length(fine) / pitch / 2) * 2 + 1)


def _threaded(spine, pitch, pattern, upright=False):
    """Repeats the list of drawings `pattern` outwards from the middle; x runs along the chain unless `upright`."""
    stations = _stations(spine, pitch)
    return group(place(pattern[abs(i - len(stations) // 2) % len(pattern)], x, y, turn=0 if upright else heading)
                 for i, (x, y, heading) in enumerate(stations))


def _beside(spine, distance):
    return [polar(distance, heading, (x, y)) for x, y, heading in along(spine, 24)]


def _cable(spine):
    return (_threaded(spine, 19, [wire(oval(15, 10.5), 6), ""])
            + _threaded(spine, 19, ["", wire("M-9 0H9", 7.5)]))


def _pearls(spine):
    return (wire(smooth(spine), 3) + _threaded(spine, 17, ["", pearl(6, GOLD)], upright=True)
            + _threaded(spine, 17, [pearl(14.5), ""], upright=True))


def _ribbon(spine):
    lace = circle(0, 0, 6, WHITE, PINK.light, 1.2) + circle(0, 0, 2, PINK.light)
    hems = (_threaded(_beside(spine, side), 11, [lace]) for side in (-12, 12))
    satin = (line(smooth(spine), colour, width) for colour, width in ((PINK.line, 22), (PINK.dark, 20), (PINK.mid, 14)))
    sheen = line(smooth(_beside(spine, 3)), PINK.light, 3.5, stroke_dasharray="46 9 8 22")
    return group(hems, satin, sheen, _threaded(spine, 42, [pearl(5)], upright=True))


def _riviere(spine):
    stones = [set_gem("round", SKY, 25, SILVER), set_gem("round", DIAMOND, 19, SILVER)]
    return wire(smooth(spine), 6, SILVER) + _threaded(spine, 27, stones, upright=True)


def _daisies(spine):
    sprig = place(enamel(BLADE, LEAF, 6), 0, -7, 0.2, 30) + place(enamel(BLADE, LEAF, 6), 0, 7, 0.2, 150)
    blooms = [flower(PINK, 19), "", flower(DIAMOND, 18, 9), ""]
    return wire(smooth(spine), 5) + _threaded(spine, 22, ["", sprig]) + _threaded(spine, 22, blooms)


def _rope(spine):
    twist = "M-17 10C-9 17 0 12 5 4C8-2 11-7 17-10C9-17 0-12-5-4C-8 2-11 7-17 10Z"
    strands = [metal(twist, tones, 1.8) + shine([(-9, 5), (-1, -3), (7, -10)], 3) for tones in (GOLD, SILVER)]
    return line(smooth(spine), GOLD.dark, 18) + _threaded(spine, 14, strands)


def _sweets(spine):
    beads = [drawing for tones in (ROSE, LEMON, MINT, SKY, LILAC) for drawing in (pearl(13.5, tones), "")]
    spacer = wire("M0-7V7", 5.5, DIAMOND)
    return _threaded(spine, 16, ["", spacer]) + _threaded(spine, 16, beads, upright=True)


def _hearts(spine):
    full = place(enamel(HEART, ROSE, 10, ROSE_GOLD), scale=0.36)
    open_work = place(wire(HEART, 22, ROSE_GOLD), scale=0.25)
    return (_threaded(spine, 18, ["", wire(oval(8, 5), 3.6, ROSE_GOLD)])
            + _threaded(spine, 18, [full, "", open_work, ""]))


def _laurel(spine):
    blade = place(metal(BLADE, bevel=6) + inside(BLADE, line("M0 50V-28", GOLD.line, 4)), 0, -13, 0.29)
    pair = place(blade, turn=52) + place(blade, turn=128)
    return (wire(smooth(spine), 5) + _threaded(spine, 24, [pair])
            + _threaded(spine, 48, [gem("round", MINT, 16)], upright=True))


def _starlight(spine):
    strands = (_threaded(_beside(spine, side), 10, [pearl(5.6, tones)], upright=True)
               for side, tones in ((-9, PINK), (9, SKY), (0, PEARL)))
    clasp = place(metal(STAR, bevel=5), scale=0.44) + chip(5.5, LILAC)
    return group(strands, _threaded(spine, 72, [clasp], upright=True))


CHAINS = dict(enumerate(
    (_cable, _pearls, _ribbon, _riviere, _daisies, _rope, _sweets, _hearts, _laurel, _starlight), 1))


def loop(number, scale):
    """A short loop of a chain for an icon; before scaling its lowest point is (0, 50) and its ends are high above."""
    spine = [(-58, -130), (-58, -50), (-50, 4), (-29, 39), (0, 50), (29, 39), (50, 4), (58, -50), (58, -130)]
    return place(CHAINS[number](spine), scale=scale)


@asset("Use1tool{}.png", CHAINS)
def worn_chain(number):
    """Its ends pass into the shade of the neck and behind it."""
    chain = place(CHAINS[number]([(x / _BOLDNESS, y / _BOLDNESS) for x, y in DRAPE]), scale=_BOLDNESS)
    shade = upon(chain, blurred(line(NECK, VELVET.line, 16, opacity=0.7), 6))
    return placed_at(CHAIN_AT, outside([NECK], resting(worn(chain), 4), shade), 420, 466)
