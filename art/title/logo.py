"""The lettered logo. It flies together from five pictures, which are cut here from one drawing of the title view."""

from art.kit.catalogue import Picture, around, asset, centred
from art.kit.jewels import pearl, set_gem, wire
from art.kit.lettering import sign_text
from art.kit.motifs import butterfly, sparkle, sparkles
from art.kit.palette import GOLD, LILAC, MINT, PINK, SHADOW, SKY, TITLE_FONT, WHITE
from art.kit.scenery import posy, twinkles
from art.kit.svg import both_sides, glow, group, inside, line, linear, masked, path, place, radial, shadowed, text
from art.kit.widgets import gold_edge

CENTRE = (384, 190)
PLAQUE = ("M0-90C50-90 80-80 130-84C200-90 246-84 264-62C298-60 314-34 314-8C314 18 298 44 264 46C246 68 200 76 130 72"
          "C80 68 50 80 0 80C-50 80-80 68-130 72C-200 76-246 68-264 46C-298 44-314 18-314-8C-314-34-298-60-264-62"
          "C-246-84-200-90-130-84C-80-80-50-90 0-90Z")


def tiara():
    """About 170 wide, with its great jewel at (0, 0)."""
    scrolls = wire("M12 16C14-22 44-30 48-12C50-2 38 2 35-6M44 20C50-2 70-8 73 6C74 13 66 15 64 10"
                   "M22-8C22-30 6-32 0-50M48-14L54-30M72 4L82-10", 4.5)
    tips = group(place(pearl(radius), x, y) for x, y, radius in ((54, -32, 6), (83, -12, 5)))
    return (both_sides(scrolls + tips) + place(pearl(7.5), 0, -53) + wire("M-80 24Q0 8 80 24", 7)
            + set_gem("heart", PINK, 38))


def plaque():
    face = radial((0, LILAC.mid), (0.7, LILAC.dark), (1, LILAC.line), radius=0.62)
    lace = group(line(PLAQUE, colour, width, stroke_dasharray="0 19.05")
                 for colour, width in ((PINK.mid, 31), (WHITE, 28)))
    return (shadowed(lace + path(PLAQUE, face), SHADOW, 3, (0, 5), 0.4)
            + inside(PLAQUE, glow(0, -70, 300, 60, PINK.light, 0.5), twinkles((-300, -80, 600, 160), 40, 5, (3, 7)))
            + gold_edge(PLAQUE, 7))


def trimmings():
    """The ribbon under the name, with the tiara and the flowers."""
    tail = path("M96 58Q140 64 182 50L166 78L190 98Q140 110 96 102Z", linear(MINT.dark, MINT.mid, end=(1, 0)),
                MINT.line, 2)
    band = "M-118 35Q0 45 118 35Q128 59 118 83Q0 95-118 83Q-128 59-118 35Z"
    ribbon = both_sides(tail) + path(band, linear(MINT.light, MINT.mid, MINT.dark)) + gold_edge(band, 3)
    return (shadowed(ribbon + both_sides(place(posy(56), 240, 62, turn=-18)), SHADOW, 2, (0, 3))
            + place(tiara(), 2, -102) + place(butterfly(SKY, 30), 256, -78, turn=24))


def name():
    def letters(fill, stroke=None, width=0, drop=0):
        return text("Glimmerlane", -5, 18 + drop, 96, TITLE_FONT, fill, stroke, width)

    sugar = linear((0.1, WHITE), (0.45, PINK.pale), (0.68, PINK.light), (1, PINK.mid), start=(0, -56), end=(0, 24),
                   absolute=True)
    bevel = masked(letters(WHITE), letters(WHITE) + place(letters("#000"), 1.4, 2.6))
    glints = sparkles((-256, -42, 17), (122, -50, 13))
    return group(letters(LILAC.line, "#40196f", 15, 5), letters(GOLD.mid, GOLD.mid, 10, 2.5),
                 letters(PINK.line, PINK.line, 7), letters(sugar, sugar, 1), bevel, glints)


def subtitle():
    return place(sign_text("Makeover", 36, MINT), 0, 74.5)


def logo():
    """The whole logo about (0, 0), some 640 wide."""
    return plaque() + trimmings() + name() + subtitle()


def _cut(drawing, box):
    return Picture(place(drawing, *CENTRE), box)


@asset("titlebackground.png")
def plaque_picture():
    return _cut(plaque(), around((381, 190), 684, 224))


@asset("secondbackground.png")
def trimmings_picture():
    return _cut(trimmings(), around((377, 189), 610, 330))


@asset("Maintitle.png")
def name_picture():
    """Placed by its lower left corner."""
    return _cut(name(), (79, 257 - 146, 610, 146))


@asset("Glimmerlane.png")
def subtitle_picture():
    """Placed by its lower right corner."""
    return _cut(subtitle(), (492 - 216, 271 - 46, 216, 46))


@asset("light.png")
def twinkle():
    return centred(sparkle(GOLD, 20), 42, 42)
