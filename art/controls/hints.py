"""The hand and the ring that show a child where to touch."""

from art.kit.catalogue import asset, centred
from art.kit.curves import polar, taper
from art.kit.motifs import bow, sparkle
from art.kit.palette import GOLD, LILAC, MINT, PINK, SHADOW, WHITE
from art.kit.svg import circle, group, inside, line, linear, path, place, shadowed

# A gloved hand whose fingertip is at (0, 0).
GLOVE = ("M-9 8C-9-4 9-4 9 8V33C13 27 24 29 25 38C30 33 40 36 40 45C46 41 54 45 54 54C54 72 52 82 44 94H2"
         "C-6 84-18 74-27 58C-32 48-21 42-14 50L-9 57Z")


@asset("Common_Indication_Hand.png")
def hand():
    """A hint is centred on its target, so the fingertip lies near the middle of the picture."""
    shade = path("M60 40C50 74 30 86-10 82V100H60Z", LILAC.light, opacity=0.7)
    creases = group(path(taper([(x, y), (x + 0.5, y + 8), (x - 1, y + 17)], 2.6, 0.1), PINK.line)
                    for x, y in ((9, 32), (25, 37), (40, 44)))
    cuff = path("M-1 90Q23 96 47 90L52 106Q23 115-6 106Z", linear(PINK.light, PINK.dark), PINK.line, 2.4)
    glove = (path(GLOVE, linear(WHITE, WHITE, LILAC.pale, end=(1, 1))) + inside(GLOVE, shade)
             + line(GLOVE, PINK.line, 2.8) + creases + cuff + place(bow(GOLD, 15), 23, 103))
    ripple = circle(0, 0, 17, "none", WHITE, 6) + circle(0, 0, 17, "none", PINK.mid, 3)
    return centred(ripple + shadowed(place(glove, 0, -2, 0.88, -28), SHADOW, 2, (1, 3)), 200, 210, shown_at=1)


@asset("Common_Indication_Round.png")
def ring():
    """Mint, to stand out against her skin."""
    strokes = ((WHITE, 10), (MINT.dark, 7), (MINT.mid, 3.6))
    band = group(circle(0, 0, 22, "none", colour, width) for colour, width in strokes)
    return centred(band + group(place(sparkle(GOLD, 9), *polar(22, turn)) for turn in (45, 225)), 56, 56, shown_at=1)
