"""The girl's head and its features, in bust space. Scenes take every part of her face from here.

From back to front: dressed_bust(), eye_whites(), irises(k), head(), liner(), lashes(k), brows(); face() is the
last six together. Over a finished face go lips(k), open_smile() and closed_eyes(side).
"""

from art.girl.blouse import blouse
from art.girl.eyes import (EYE_HOLES, EYE_REGION, LEFT, RIGHT, brows, eye_whites, lid_rims, liner, on_sides,
                           shut_lashes, sockets)
from art.girl.lashes import lashes
from art.girl.lenses import irises
from art.girl.mouth import lips, mouth, open_smile
from art.girl.shape import AXIS, BUST, CHEEKS, EARS, HEAD
from art.kit.curves import taper
from art.kit.palette import GOLD, PINK, SKIN, WHITE
from art.kit.svg import blurred, both_sides, circle, glow, inside, line, linear, masked, outside, path, radial

__all__ = ["EYE_HOLES", "LEFT", "RIGHT", "brows", "closed_eyes", "dressed_bust", "eye_whites", "face", "head",
           "irises", "lashes", "liner", "lips", "neck", "open_smile"]

ROSY = "#ff8f96"
CONTOUR = "#dc957c"


def neck():
    """The bare skin of the neck and shoulders, with the shadow of the chin."""
    chin_shadow = blurred(path("M320 570H440V622Q412 658 380 660Q348 658 320 622Z", "#e3937e", opacity=0.7), 6)
    collar_bone = blurred(path(taper([(366, 724), (340, 718), (300, 722)], 5, 0.3), SKIN.dark, opacity=0.55), 1.6)
    return (path(BUST, "#fdd8bf") + inside(BUST, blurred(line(BUST, SKIN.dark, 20, opacity=0.65), 8), chin_shadow,
                                           glow(AXIS, 700, 30, 30, SKIN.pale, 0.5), both_sides(collar_bone, AXIS))
            + line(BUST, CONTOUR, 1.8))


def dressed_bust():
    """Her neck in the blouse, which leaves daylight between her arms and her waist."""
    return inside("M280 560H480V800H280Z", neck()) + blouse()


def _ears():
    helix = taper([(220, 441), (210, 428), (202, 436), (203, 458), (211, 476)], 3.4, 0.35)
    whorl = (glow(214, 458, 14, 24, "#e58878", 0.85) + glow(200, 440, 8, 18, ROSY, 0.35)
             + path(helix, SKIN.line, opacity=0.6)
             + path(taper([(220, 450), (212, 454), (213, 464), (222, 472)], 3.4), SKIN.light, opacity=0.7))
    return path(EARS, linear("#fdd3ba", "#fbbfa6"), CONTOUR, 1.8) + inside(EARS, both_sides(whorl, AXIS))


def _earrings():
    pearl = radial(WHITE, PINK.pale, PINK.light, centre=(0.38, 0.32), radius=0.65)
    stud = circle(217, 488, 7.4, linear(GOLD.light, GOLD.dark), GOLD.line, 0.8) + circle(217, 488, 5.4, pearl)
    return both_sides(stud + circle(215.5, 486, 1.6, WHITE), AXIS)


def _nose():
    wing = (glow(364, 480, 10, 30, SKIN.dark, 0.16)
            + blurred(path(taper([(364, 495), (360, 502), (364, 509)], 3), SKIN.line, opacity=0.45), 1.1)
            + blurred(path(taper([(365, 507), (370, 507.5), (375, 511)], 3.4, 0.4), "#bd6a5a", opacity=0.9), 0.6))
    return (glow(AXIS, 512, 21, 9, "#e8977f", 0.7) + glow(AXIS, 498, 24, 17, ROSY, 0.35) + both_sides(wing, AXIS)
            + glow(379, 468, 7, 30, WHITE, 0.3) + glow(378, 495, 8, 6, WHITE, 0.85))


def _skin(shut=False):
    cheek = glow(CHEEKS[0][0] - 4, CHEEKS[0][1], 58, 44, ROSY, 0.46) + glow(292, 476, 26, 12, WHITE, 0.3)
    lights = glow(376, 316, 96, 56, SKIN.pale, 0.8) + glow(AXIS, 605, 28, 13, SKIN.pale, 0.5)
    modelling = inside(HEAD, blurred(line(HEAD, "#f0a98e", 30, opacity=0.7), 13), lights, both_sides(cheek, AXIS),
                       sockets(shut), _nose())
    return path(HEAD, radial("#ffe8d6", SKIN.light, "#fdd2b8", radius=0.56)) + modelling + line(HEAD, CONTOUR, 1.8)


def head():
    """Ears, skin, nose and natural lips, with holes for the eyes; no brows, liner or lashes."""
    return _ears() + outside([EYE_HOLES], _skin()) + lid_rims() + _earrings() + mouth()


def closed_eyes(side=None, margin=2.5, on_skin=""):
    """Opaque lids that hide the open eyes, the liner, the natural lashes and `margin` around them.

    One `side` alone makes a wink. `on_skin` is what a wide margin must not wipe away.
    """
    patch = blurred(line(EYE_REGION, WHITE, 2 * margin), 2) + path(EYE_REGION, WHITE)
    return masked(_skin(shut=True) + on_skin, on_sides(patch, side)) + shut_lashes(side)


def face(lens=0, mascara=0):
    """The whole head with open eyes, without hair or neck."""
    return eye_whites() + irises(lens) + head() + liner() + lashes(mascara) + brows()
