"""What covers the screen between two scenes: the loading overlay and the round fade."""

from art.kit.catalogue import asset, backdrop, centred
from art.kit.curves import polar, polygon
from art.kit.lettering import sign_text
from art.kit.motifs import butterfly, heart, pearl_dot, star
from art.kit.palette import CREAM, GOLD, LILAC, MINT, PINK, SKY, WHITE
from art.kit.patterns import ringed
from art.kit.scenery import cloud, twinkles
from art.kit.svg import circle, disc, glow, group, linear, outside, path, place, radial, rect

FADE_SIZE = 256
FADE_HOLE = 56

# Motif, tones, radius, x, y and turn.
FLOATING = ((heart, PINK, 30, 110, 250, -18), (star, GOLD, 26, 640, 200, 12), (butterfly, SKY, 40, 676, 350, 24),
            (star, GOLD, 17, 270, 170, -10), (heart, MINT, 19, 490, 210, 14), (butterfly, PINK, 32, 84, 740, -26),
            (heart, PINK, 23, 690, 730, 16), (star, GOLD, 18, 66, 470, 8))


def dream_sky():
    """A 768 by 1280 sunburst between banks of cloud: bright in the middle, deep enough below it for white words."""
    rays = (path(polygon([(384, 640), polar(900, turn, (384, 640)), polar(900, turn + 10, (384, 640))]), WHITE)
            for turn in range(-5, 355, 20))
    banks = ((110, 90, 1.3), (400, 50, 0.9), (690, 80, 1.2), (130, 1190, 2), (660, 1180, 2.1), (390, 1250, 2.6),
             (40, 1280, 2), (740, 1285, 2))
    return group(rect(0, 0, 768, 1280, linear("#b9a0fa", "#f39bd6", "#e673be", "#a466dc")), group(rays, opacity=0.1),
                 glow(384, 620, 400, 360, PINK.pale, 0.9), twinkles((20, 100, 728, 780), 36, 3),
                 (place(motif(tones, radius), x, y, turn=turn) for motif, tones, radius, x, y, turn in FLOATING),
                 (place(cloud(LILAC), x, y, size) for x, y, size in banks))


@asset("Loading_Background.png")
def loading_background():
    return backdrop(dream_sky())


@asset("Loading_text.png")
def loading_text():
    return centred(place(sign_text("Loading", 68, PINK), 0, 26), 290, 124, shown_at=1)


@asset("LoadingScreenDot.png")
@asset("Loading_dot_1.png")
def loading_dot():
    return centred(circle(0, 0, 11, PINK.line) + pearl_dot(CREAM, 8.5), 24, 25, shown_at=1)


@asset("RoundFade.png")
def round_fade():
    """The game stretches this picture's edge over the rest of the screen, so the edge is one flat colour."""
    half = FADE_SIZE / 2
    field = rect(-half, -half, FADE_SIZE, FADE_SIZE,
                 radial((0.5, PINK.pale), (0.9, "#ffa6d0"), centre=(0, 0), radius=half, absolute=True))
    rim = radial((0.78, GOLD.dark), (0.83, GOLD.pale), (0.92, GOLD.mid), (1, GOLD.dark))
    beads = ringed(pearl_dot(CREAM, 5.6), 30, FADE_HOLE + 8)
    hole = disc(0, 0, FADE_HOLE)
    return centred(outside([hole], field, circle(0, 0, FADE_HOLE + 16, rim), beads), FADE_SIZE, FADE_SIZE)
