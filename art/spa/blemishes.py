"""What the treatment clears away: smudges, spots, pimples, tired eyes and stray brow hairs. Her freckles stay."""

from functools import partial

from art.girl.face import EYE_HOLES
from art.girl.locks import points
from art.girl.shape import AXIS, HEAD
from art.kit.catalogue import asset, centred
from art.kit.curves import smooth, taper
from art.kit.palette import CHESTNUT, ROSE, SKIN, WHITE
from art.kit.svg import blurred, both_sides, circle, ellipse, glow, group, inside, outside, path, place, radial
from art.spa.frames import in_character_layer

FACE_BOUNDS = (216, 250, 544, 630)
MUD = "#a3663a"
TIRED = "#8a5f96"

# Where each smudge is, its size and its turn.
SMUDGES = ((272, 520, 1.05, 24), (488, 512, 0.8, -32), (440, 308, 0.9, 12), (322, 584, 0.55, 38), (306, 318, 0.5, -24))
SPOTS = "262,480 284,492 272,506 298,514 302,540 504,478 494,498 444,504 480,516 358,302 384,316 372,336 418,598"
FRECKLES = "348,474 358,466 360,481 370,472 382,464 391,473 402,467 401,482 413,475 338,484 423,485"

# The lean of each stray hair, from the outer end of the brow on the left to the outer end of the other.
HAIR_LEANS = (-38, -16, -4, 20, -20, 6, 18, 40)


def smudge():
    """A muddy thumb swipe with a few splashes."""
    blot = smooth(points("-34,-4 -22,-18 -4,-14 14,-21 32,-10 26,2 35,12 14,19 -4,14 -24,18"), closed=True)
    streaks = (path(taper([(-36 + y, y), (0, y - 3), (38 - abs(y), y)], 6), MUD, opacity=0.22) for y in (-10, 0, 10))
    splashes = (circle(x, y, r, MUD, opacity=0.6)
                for x, y, r in ((-30, -25, 3), (42, -16, 2.4), (22, 28, 3.4), (34, 26, 1.8)))
    return blurred(path(blot, MUD, opacity=0.5), 2.6) + blurred(group(streaks), 0.8) + group(splashes)


@asset("SV_dirty-mask.png")
def dirt():
    dullness = outside([EYE_HOLES], glow(AXIS, 450, 220, 200, MUD, 0.13))
    smudges = (place(smudge(), x, y, size, turn) for x, y, size, turn in SMUDGES)
    return in_character_layer(inside(HEAD, dullness, smudges), (378, 444), FACE_BOUNDS)


@asset("SV_face_dot.png")
def spots():
    marks = (glow(x, y, 8, 8, SKIN.line, 0.35) + circle(x, y, 2 + n % 3 * 0.6, "#c8775c", opacity=0.65)
             for n, (x, y) in enumerate(points(SPOTS)))
    return in_character_layer(group(marks), (380, 449), FACE_BOUNDS)


@asset("nose-dot.png")
def freckles():
    dots = (circle(x, y, 1.3 + n % 2 * 0.4, SKIN.line, opacity=0.5) for n, (x, y) in enumerate(points(FRECKLES)))
    return in_character_layer(group(dots), (387, 427), (332, 458, 430, 490))


@asset("SV_eye_blackag.png")
def dark_circles():
    shade = (blurred(path(taper(points("346,442 328,458 298,464 268,456 250,432"), 26), TIRED, opacity=0.5), 4.5)
             + blurred(path(taper(points("340,458 320,473 294,476 270,467"), 2.6), TIRED, opacity=0.55), 0.8))
    return in_character_layer(outside([EYE_HOLES], both_sides(shade, AXIS)), (377, 448), (232, 414, 528, 494))


@asset("SV_pimple.png")
def pimple():
    bump = radial(ROSE.pale, ROSE.light, ROSE.mid, centre=(0.42, 0.36), radius=0.66)
    return centred(glow(0, 0, 16, 16, ROSE.mid, 0.6) + blurred(circle(0, 0, 6.4, bump), 0.5)
                   + ellipse(-2, -2.6, 2.2, 1.6, WHITE), 32, 32)


@asset("SV_pimple_dot.png")
def pimple_mark():
    return centred(glow(0, 0, 12, 12, ROSE.mid, 0.55) + circle(0, 0, 3.6, ROSE.mid, opacity=0.7), 24, 24)


def stray_hair(lean):
    tuft = (path(taper(points(course), 3, 0.2), CHESTNUT.dark)
            for course in ("0,6 -1,-8 4,-20", "-4,6 -7,-3 -7,-12", "4,6 6,-2 11,-9"))
    return centred(place(group(tuft), 0, -9, (1 if lean > 0 else -1, 1), lean), 44, 64)


for number, lean in enumerate(HAIR_LEANS):
    asset(f"SV_{'Letft' if number < 4 else 'Right'}Eyebrow{number % 4 + 1}.png")(partial(stray_hair, lean))
