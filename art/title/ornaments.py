"""The title's play button and the balloons behind the girl."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.kit.catalogue import asset, centred
from art.kit.curves import polar
from art.kit.jewels import pearl
from art.kit.motifs import bow, heart, sparkle
from art.kit.palette import GOLD, LILAC, MINT, PINK, ROSE, SHADOW, WHITE
from art.kit.scenery import scalloped
from art.kit.svg import group, line, path, place, shadowed

# Tones, radius, x, y and lean. The girl hides the picture's left half, so they all float on the right.
BALLOONS = ((LILAC, 42, 168, -112, 16), (MINT, 36, 172, -6, 26), (ROSE, 50, 112, -178, 6))


@asset("M_play.png")
def play_button():
    frill = shadowed(path(scalloped(101, 101, 20), WHITE, PINK.mid, 2), SHADOW, 3, (0, 4), 0.45)
    beads = (place(pearl(5, PINK), *polar(99, turn)) for turn in range(0, 360, 18))
    return centred(group(frill, beads, place(symbol_button(PINK, icons.play, 98), 0, 2), place(bow(MINT, 34), 0, 92),
                         place(sparkle(GOLD, 22), 62, -62)), 244, 250)


def _balloon(tones, radius, x, y, lean):
    knot_x, knot_y = polar(-radius * 0.92, lean, (x, y))
    string = line(f"M{knot_x} {knot_y}C{knot_x - 10} {knot_y + 70} 70 130 0 225", WHITE, 2)
    knot = path(f"M0 {radius * 0.85}l6 11h-12Z", tones.mid, tones.line, 1.5)
    return string + place(knot + heart(tones, radius), x, y, turn=lean)


@asset("M_Love.png")
def balloons():
    return centred(group(_balloon(*balloon) for balloon in BALLOONS), 440, 460)
