"""The title's play button and the hearts that rise beside the girl."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.kit.catalogue import asset, centred
from art.kit.jewels import pearl
from art.kit.motifs import bow, heart, sparkle, sparkles
from art.kit.palette import GOLD, LILAC, MINT, PINK, ROSE, SHADOW, WHITE
from art.kit.patterns import ringed
from art.kit.scenery import scalloped
from art.kit.svg import group, path, place, shadowed

# Tones, radius, x, y and lean. They float in the sky between her head and the palace.
HEARTS = ((ROSE, 36, 8, -146, 14), (PINK, 26, 58, -208, 22), (LILAC, 17, -26, -216, -14), (PINK, 13, 12, -80, -8))


@asset("M_play.png")
def play_button():
    frill = shadowed(path(scalloped(101, 101, 20), WHITE, PINK.mid, 2), SHADOW, 3, (0, 4), 0.45)
    beads = ringed(pearl(5, PINK), 20, 99)
    return centred(group(frill, beads, place(symbol_button(PINK, icons.play, 98), 0, 2), place(bow(MINT, 34), 0, 92),
                         place(sparkle(GOLD, 22), 62, -62)), 244, 250)


@asset("M_Love.png")
def hearts():
    glints = sparkles((52, -166, 13), (-4, -196, 10), (36, -92, 9))
    rising = (place(heart(tones, radius), x, y, turn=lean) for tones, radius, x, y, lean in HEARTS)
    return centred(group(rising, glints), 190, 480)
