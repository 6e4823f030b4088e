"""What the treatment clears away: smudges, spots, pimples, tired eyes and stray brow hairs. Her freckles stay."""

from functools import partial

from art.girl.face import EYE_HOLES
from art.girl.locks import points
from art.girl.shape import AXIS, HEAD
from art.kit.catalogue import asset, centred
from art.kit.curves import taper
from art.kit.palette import CHESTNUT, ROSE, SKIN, WHITE
from art.kit.svg import (blurred, both_sides, circle, element, ellipse, filtered, glow, group, inside, linear, masked,
                         outside, path, place, radial)
from art.spa.frames import in_character_layer
from art.spa.materials import scattered

FACE_BOUNDS = (216, 250, 544, 630)
MUD = "#9c5f30"
DULL = "#e6cfb6"
BLACK = "#000000"
TIRED = "#8a5f96"

# Where each smudge is, its size and its turn.
SMUDGES = ((280, 524, 1, 22), (484, 512, (-0.85, 0.85), -26), (432, 306, 0.9, 12), (330, 586, 0.55, 34),
           (312, 314, (-0.55, 0.55), -20))
SPOTS = "262,480 284,492 272,506 298,514 302,540 504,478 494,498 444,504 480,516 358,302 384,316 372,336 418,598"
FRECKLES = "348,474 358,466 360,481 370,472 382,464 391,473 402,467 401,482 413,475 338,484 423,485"

# The lean of each stray hair, from the outer end of the brow on the left to the outer end of the other.
HAIR_LEANS = (-38, -16, -4, 20, -20, 6, 18, 40)


def grainy(drawing, seed):
    """Frays a drawing's edge and wears it thin in patches, as the skin does to what is rubbed over it."""
    def noise(name, frequency):
        return element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed,
                       result=name)

    return filtered(drawing, noise("waves", 0.06) + noise("grain", "0.07 0.3")
                    + element("feDisplacementMap", in_="SourceGraphic", in2="waves", scale=16, xChannelSelector="R",
                              yChannelSelector="G")
                    + element("feComposite", in2="grain", operator="in")
                    + element("feComponentTransfer", element("feFuncA", type="linear", slope=1.8))
                    + element("feGaussianBlur", stdDeviation=0.5))


def smudge(seed):
    """Three muddy fingers wiped across the skin: thick where they landed, and trailing away to nothing."""
    fading = linear((0, MUD, 0.85), (0.35, MUD, 0.6), (1, MUD, 0.08), end=(1, 0))
    wipes = (path(taper([(x, y + 3), (x + 26, y - 4), (x + length, y + 2)], width, 0.22), fading)
             for x, y, length, width in ((-34, -14, 70, 13), (-42, 0, 92, 16), (-32, 14, 66, 12)))
    specks = (circle(x, y, 0.6 + chance * 1.3, MUD, opacity=0.55)
              for x, y, chance in scattered((-48, -28, 40, 28), 19, seed))
    return glow(-6, 0, 58, 36, MUD, 0.34) + grainy(blurred(group(wipes), 1.8), seed) + group(specks)


@asset("SV_dirty-mask.png")
def dirt():
    dust = outside([EYE_HOLES], glow(AXIS, 450, 220, 200, MUD, 0.1))
    smudges = (place(smudge(seed), *pose) for seed, pose in enumerate(SMUDGES))
    return in_character_layer(inside(HEAD, dust, smudges), (378, 444), FACE_BOUNDS)


@asset("SV_face_dot.png")
def spots():
    """With them goes the dull film that hides her colour, so that the last pages leave her plainly rosier."""
    film = both_sides(glow(284, 506, 84, 66, DULL, 0.8), AXIS) + glow(AXIS, 450, 230, 230, DULL, 0.36)
    features = blurred(path(EYE_HOLES, BLACK, BLACK, 4) + ellipse(AXIS, 560, 60, 27, BLACK), 3)
    marks = (glow(x, y, 8, 8, SKIN.line, 0.35) + circle(x, y, 2 + n % 3 * 0.6, "#c8775c", opacity=0.65)
             for n, (x, y) in enumerate(points(SPOTS)))
    return in_character_layer(masked(film, path(HEAD, WHITE) + features) + group(marks), (380, 449), FACE_BOUNDS)


@asset("nose-dot.png")
def freckles():
    dots = (circle(x, y, 1.3 + n % 2 * 0.4, SKIN.line, opacity=0.5) for n, (x, y) in enumerate(points(FRECKLES)))
    return in_character_layer(group(dots), (387, 427), (332, 458, 430, 490))


@asset("SV_eye_blackag.png")
def dark_circles():
    shade = (blurred(path(taper(points("346,442 328,458 298,464 268,456 250,432"), 26), TIRED, opacity=0.7), 4.5)
             + blurred(path(taper(points("340,458 320,473 294,476 270,467"), 2.6), TIRED, opacity=0.8), 0.8))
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
