"""The velvet display bust, on its gilded stand."""

from art.kit.catalogue import asset
from art.kit.curves import spaced, taper
from art.kit.jewels import metal, pearl, set_gem, wire
from art.kit.motifs import bow
from art.kit.palette import GOLD, PINK, SHADOW
from art.kit.svg import blurred, both_sides, circle, ellipse, glow, group, inside, line, linear, path, place
from art.kit.widgets import gilding, pearls
from art.necklace.layout import BUST_AT, VELVET, placed_at

# The neck stands a little to the right of the chest's middle, as the ends of the chains do.
_NECK_X, _CHEST_X = 398, 391

_FORM = ("M331 104C336 140 338 190 331 216C322 248 268 268 214 288C172 304 150 330 152 378C156 470 188 590 246 690"
         "C290 766 346 822 391 842C436 822 492 766 536 690C594 590 626 470 630 378C632 330 610 304 572 290"
         "C524 272 474 250 465 218C458 190 460 140 465 104Z")


def _velvet():
    """Velvet is darkest where it faces the eye and catches the light at its edges."""
    collarbones = (path(taper([(_CHEST_X + side * x, y) for x, y in ((26, 338), (84, 322), (160, 326))], 13),
                        VELVET.light, opacity=0.6) for side in (-1, 1))
    modelling = group(path(taper([(366, 110), (366, 200), (346, 280)], 30), VELVET.light, opacity=0.8),
                      path(taper([(444, 100), (440, 200), (470, 290)], 34), VELVET.line, opacity=0.55),
                      collarbones, path(taper([(350, 286), (395, 322), (442, 286)], 16), VELVET.dark, opacity=0.45))
    creases = (path(taper([(_NECK_X + side * x, y) for x, y in ((65, 196), (68, 228), (65, 252), (54, 274))], 3, 0.4),
                    VELVET.line, opacity=0.8) for side in (-1, 1))
    return (path(_FORM, linear(VELVET.mid, (0.45, VELVET.mid), (1, VELVET.dark), end=(0.35, 1)))
            + inside(_FORM, glow(350, 450, 190, 170, VELVET.light, 0.6), glow(560, 640, 170, 260, VELVET.line, 0.55),
                     blurred(modelling, 8), blurred(line(_FORM, VELVET.line, 54, opacity=0.45), 14),
                     blurred(line(_FORM, VELVET.pale, 12, opacity=0.7), 5))
            + line(_FORM, VELVET.line, 2.5) + group(creases))


def _embroidery():
    """A vine stitched along the left edge, tone on tone so that it never vies with the necklace."""
    sprig = (line("M-22 0C-10-9 8 9 22 0M-4-1C4-16 20-16 18-7C17-2 10-4 12-8", VELVET.pale, 1.8)
             + path(taper([(-18, -4), (-16, -12), (-8, -18)], 6), VELVET.pale) + circle(4, 9, 2, VELVET.pale))
    course = [(180, 400), (200, 510), (240, 622), (296, 718), (356, 786)]
    return group((place(sprig, x, y, turn=heading) for x, y, heading in spaced(course, 44)), opacity=0.45)


def _cap():
    knob = metal("M-26-12C-10-16-7-22-7-28H7C7-22 10-16 26-12Z") + place(set_gem("round", PINK, 30), 0, -42)
    return (metal("M-70-4Q0-28 70-4V10Q0 32-70 10Z", bevel=3) + ellipse(0, -4, 70, 14, gilding(), GOLD.line, 1.8)
            + place(knob, 0, 8) + pearls([(-64, 6), (-34, 13), (0, 15), (34, 13), (64, 6)], 13, 4.4))


def _stand():
    foot = "M-20 0C-20 24-30 34-56 44C-92 54-122 58-122 70C-122 94 122 94 122 70C122 58 92 54 56 44C30 34 20 24 20 0Z"
    turned = linear(GOLD.dark, GOLD.light, GOLD.pale, GOLD.mid, GOLD.dark, GOLD.light, GOLD.dark, end=(1, 0))
    return (glow(6, 88, 176, 30, SHADOW, 0.5) + path("M-128 70V82C-128 108 128 108 128 82V70Z", turned, GOLD.line)
            + ellipse(0, 70, 128, 20, GOLD.light, GOLD.line) + path(foot, turned, GOLD.line)
            + path("M-15-60H15V0H-15Z", turned, GOLD.line) + ellipse(0, 2, 32, 12, turned, GOLD.line)
            + pearls([(-120, 83), (-66, 93), (0, 95.5), (66, 93), (120, 83)], 23, 4.2))


def display_bust():
    """In scene coordinates."""
    piping = wire("M152 378C156 470 188 590 246 690C290 766 346 822 391 842", 5) + place(pearl(8), 153, 376)
    return group(place(_stand(), _CHEST_X, 862), _velvet(), both_sides(_embroidery() + piping, _CHEST_X),
                 place(_cap(), _NECK_X, 100), place(bow(PINK, 44), _CHEST_X, 848))


@asset("view4Base.png")
def bust_picture():
    return placed_at(BUST_AT, display_bust(), 884, 1468)
