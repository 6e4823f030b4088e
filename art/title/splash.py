"""The game's first sight: the splash and the app's icon."""

from art.controls.overlays import dream_sky
from art.girl.portrait import framed_portrait, portrait
from art.girl.shape import AXIS
from art.kit.catalogue import asset, backdrop, centred
from art.kit.motifs import heart, sparkle
from art.kit.palette import GOLD, LILAC, PINK, ROSE
from art.kit.svg import group, inside, path, place, radial, rounded
from art.kit.widgets import gold_edge
from art.title.logo import logo


@asset("Splash.png")
def splash():
    return backdrop(dream_sky() + place(framed_portrait(), 384, 500, 1.2) + place(logo(), 384, 930))


@asset("Icon.png")
def icon():
    outline = rounded(-122, -122, 244, 244, 54)
    girl = place(place(portrait(happy=True), -AXIS, -440), 0, 5, 0.385, -5)
    return centred(group(path(outline, radial(PINK.pale, PINK.light, PINK.mid, LILAC.mid, radius=0.72)),
                         inside(outline, girl), gold_edge(outline, 8), place(heart(ROSE, 25), 92, 92, turn=16),
                         place(sparkle(GOLD, 26), -92, -86), place(sparkle(GOLD, 14), 100, -66)), 256, 256)
