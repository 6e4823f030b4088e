"""The particles' pictures: strips of square frames, each drawn about (0, 0) within a radius of 46."""

from art.kit.catalogue import Picture, asset
from art.kit.curves import polar, taper
from art.kit.motifs import SPARKLE, bubble, butterfly, flower, heart, sparkle, star
from art.kit.palette import CREAM, GOLD, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SKY, WHITE
from art.kit.svg import circle, ellipse, faded, glow, group, line, linear, path, place

FRAME = 100
PARTY = (PINK, LEMON, MINT, SKY, LILAC)
WINGS = ((LILAC, PINK), (PINK, LEMON), (SKY, MINT), (LEMON, PEACH))


def strip(frames, pixels=96):
    drawing = group(place(frame, FRAME * (i + 0.5), FRAME / 2) for i, frame in enumerate(frames))
    return Picture(drawing, (0, 0, FRAME * len(frames), FRAME), (pixels / FRAME, pixels / FRAME))


def glossy(outline, tones):
    return path(outline, linear(tones.pale, tones.mid, tones.dark, end=(0.5, 1)), tones.dark, 2.5)


def twinkle(tones):
    """A white-hot sparkle in a coloured halo, so that it shows on pale scenery as well as on dark."""
    rim = place(path(SPARKLE, tones.mid, tones.mid, 6), scale=0.86)
    return glow(0, 0, 38, 38, tones.mid, 0.8) + rim + sparkle(tones, 42)


def droplet(length):
    """A drop drawn out along the shower's direction."""
    shoulder = length - 24
    outline = f"M0 {-length}C4 -8 12 {shoulder} 12 {length - 12}a12 12 0 0 1 -24 0C-12 {shoulder} -4 -8 0 {-length}Z"
    water = linear((0, SKY.light, 0.3), (0.6, SKY.light, 0.85), (1, SKY.mid, 0.95))
    shine = ellipse(-3, length - 16, 3.5, 8, WHITE)
    return place(path(outline, water, SKY.dark, 2, stroke_opacity=0.4) + shine, turn=40)


def petal(tones):
    outline = "M0 42C-34 18 -36 -24 -11 -41L0 -30L11 -41C36 -24 34 18 0 42Z"
    veins = group(path(taper([(0, 36), (x * 0.7, 10), (x, -16)], 2.5), tones.pale) for x in (-12, 0, 12))
    return glossy(outline, tones) + faded(veins, 0.7)


def streamer(tones):
    curl = "M-10 -40C24 -34 22 -14 0 -14C-22 -14 -22 12 0 12C22 12 22 36 -8 40"
    return line(curl, tones.dark, 12) + line(curl, linear(tones.light, tones.mid, tones.light, tones.mid), 8)


def paper(tones):
    return glossy("M-24 -17Q0 -7 24 -17L26 12Q2 22 -22 12Z", tones)


def specks(colour):
    return group(circle(*polar(12 + 7 * (i % 5), 137.5 * i), 1.4 + i % 3 * 0.6, colour) for i in range(11))


STRIPS = {
    "sparkles": lambda: strip([*map(twinkle, (GOLD, GOLD, PINK, SKY, LILAC)), star(GOLD, 32), star(PINK, 28)]),
    "confetti": lambda: strip([*map(paper, PARTY), *map(streamer, PARTY), star(GOLD, 44), star(GOLD, 36),
                               heart(PINK, 36), twinkle(GOLD)], 64),
    "water": lambda: strip([droplet(46), droplet(40), droplet(30), bubble(0, 0, 16)], 48),
    "mist": lambda: strip([glow(0, 0, 46, 46, WHITE, 0.7), glow(0, 0, 42, 42, WHITE, 0.45) + specks(WHITE)], 64),
    "glow": lambda: strip([twinkle(GOLD), twinkle(LEMON), glow(0, 0, 40, 40, GOLD.light) + specks(WHITE)], 64),
    "powder": lambda: strip([*(glow(0, 0, 46, 46, tones.light, 0.7) + specks(WHITE) for tones in (PINK, LILAC)),
                             glow(0, 0, 46, 46, PINK.light, 0.6) + sparkle(PINK, 30)]),
    "hearts": lambda: strip([heart(tones, 40) for tones in (PINK, ROSE, PINK, LILAC)]),
    "petals": lambda: strip([petal(PINK), place(petal(PINK), scale=(0.6, 1)), petal(PEACH), petal(ROSE),
                             flower(PINK, 44), flower(CREAM, 44, petals=10)], 64),
    "stars": lambda: strip([star(GOLD, 40), star(LEMON, 32), twinkle(GOLD), twinkle(SKY), twinkle(LILAC)]),
    "butterflies": lambda: strip([*(butterfly(tones, 44, spots) for tones, spots in WINGS),
                                  bubble(0, 0, 42), bubble(0, 0, 28)]),
}


@asset("Particle_{}.png", STRIPS)
def texture(name):
    return STRIPS[name]()
