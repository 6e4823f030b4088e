"""The side panels' tiles: each shows its item close up, over a band that holds the colour or the tool."""

from art.girl import face
from art.girl.blushes import BLUSHES, cheek
from art.girl.eye_shadows import EYE_SHADOWS, eye_shadow
from art.girl.lenses import LENSES
from art.girl.mouth import LIPSTICKS
from art.kit.catalogue import asset, centred
from art.kit.jewels import set_gem
from art.kit.modelling import stroke
from art.kit.palette import GOLD, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SILVER, SKIN, SKY, WHITE, tones
from art.kit.svg import circle, close_up, disc, group, inside, linear, path, place, radial, rect, shadowed
from art.kit.widgets import STUDIO_TILE, gold_edge, tile
from art.studio.character import ITEMS, LIPSTICK_FILES
from art.studio.tools import blush_brush, lipstick, mascara_wand

WIDTH, HEIGHT = STUDIO_TILE
LASH_BANDS = (PINK, PEACH, SILVER, ROSE, SKY, LILAC, GOLD, PINK, MINT, LEMON)


def _tile(item, token, paint):
    """`item` is drawn about (0, 0) and `token` lies on the band."""
    band = "M-60 26Q0 38 60 26V90H-60Z"
    content = (rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, SKIN.light) + place(item, 0, -20)
               + path(band, linear(paint.pale, paint.light, paint.mid)) + gold_edge(band, 2) + place(token, 0, 48))
    return centred(tile(WIDTH, HEIGHT, content, paint), WIDTH, HEIGHT)


@asset("Makeup_EyeBall_Thumb_{}.png", ITEMS)
def lens_tile(k):
    paint = tones(LENSES[k].mid)
    stones = (place(set_gem("round", paint, size), x, 0) for x, size in ((-27, 13), (0, 24), (27, 13)))
    return _tile(close_up(face.face(lens=k), 296, 412, 1.02), group(stones), paint)


@asset("Makeup_Lip_Thumb_{}.png", LIPSTICK_FILES)
def lipstick_tile(number):
    k = number - 1
    return _tile(close_up(face.lips(k), 380, 558, 0.94), place(lipstick(k), scale=0.4, turn=90),
                 LIPSTICKS[k].paint)


@asset("Makeup_EyeShadow_Thumb_{}.png", ITEMS)
def eye_shadow_tile(k):
    paint = EYE_SHADOWS[k].paint
    pans = (circle(x, 0, 11, radial(paint.pale, colour, colour, centre=(0.35, 0.3)), WHITE, 2)
            for x, colour in ((-26, paint.light), (0, paint.mid), (26, paint.dark)))
    return _tile(close_up(face.face() + eye_shadow(k) + face.lashes(), 288, 405, 0.84), group(pans), paint)


@asset("Makeup_EyeLash_Thumb_{}.png", ITEMS)
def lashes_tile(k):
    return _tile(close_up(face.face(mascara=k), 286, 407, 0.82), place(mascara_wand(), 0, 0, (0.45, 0.27), -90),
                 LASH_BANDS[k - 1])


@asset("Makeup_blush_thumb_{}.png", ITEMS)
def blush_tile(k):
    """A cheek would not be known at this size, so the look is pressed into a pan of its powder."""
    paint = BLUSHES[k].paint
    pan = disc(0, 0, 39)
    powder = (path(pan, radial(paint.light, paint.light, paint.mid, centre=(0.4, 0.34), radius=0.7))
              + inside(pan, place(cheek(k), scale=1.05), stroke([(-32, -8), (-23, -24), (-6, -33)], 4, WHITE, 0.7)))
    compact = shadowed(powder + gold_edge(pan, 4), paint.line, 2, (0, 2))
    lining = rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, paint.pale)
    return _tile(lining + compact, place(blush_brush(paint), 3, 0, 0.36, -90), paint)
