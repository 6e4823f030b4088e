"""The side panels' tiles for lenses, lipsticks, eye shadows, lashes and blushes."""

from art.girl import face
from art.girl.blushes import BLUSHES, cheek
from art.girl.eye_shadows import EYE_SHADOWS, eye_shadow
from art.girl.lenses import LENSES, iris
from art.girl.mouth import LIPSTICKS
from art.girl.shape import AXIS, LIPS
from art.kit.catalogue import asset, centred
from art.kit.curves import polar, taper
from art.kit.motifs import sparkle
from art.kit.palette import GOLD, SHADOW, SKIN, WHITE, tones
from art.kit.svg import circle, glow, group, inside, linear, path, place, radial, rect, rounded
from art.kit.widgets import gold_edge, tile
from art.studio.character import ITEMS, LIPSTICK_FILES
from art.studio.tools import lipstick, mascara_wand

WIDTH, HEIGHT = 108, 125


def _tile(content, paint):
    return centred(tile(WIDTH, HEIGHT, content, paint), WIDTH, HEIGHT, shown_at=1)


def _close_up(drawing, centre, scale):
    return place(place(drawing, -centre[0], -centre[1]), scale=scale)


def _eye(makeup):
    """Her eye and brow, filling a tile but for a band at the bottom."""
    eye = face.eye_whites() + face.irises() + face.head(with_lips=False) + face.liner() + makeup + face.brows()
    return rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, SKIN.light) + _close_up(eye, (288, 418), 0.68)


def _band(paint):
    outline = "M-60 26Q0 36 60 26V70H-60Z"
    return path(outline, linear(paint.pale, paint.light, paint.mid)) + gold_edge(outline, 1.6)


@asset("Makeup_EyeBall_Thumb_{}.png", ITEMS)
def lens_tile(k):
    glass = circle(0, 0, 39, radial((0.75, WHITE), (1, "#d9def5")), "#aab0d8", 1.2)
    glint = path(taper([polar(36, turn) for turn in (20, 50, 80)], 2.6), WHITE)
    return _tile(glow(0, 39, 36, 9, SHADOW, 0.4) + place(glass + iris(k) + glint, 0, -3)
                 + place(sparkle(GOLD, 10), 31, -39), tones(LENSES[k].mid))


@asset("Makeup_Lip_Thumb_{}.png", LIPSTICK_FILES)
def lipstick_tile(number):
    k = number - 1
    smile = _close_up(face.lips(k), (AXIS, LIPS[1]), (0.84, 1))
    return _tile(place(smile, 0, -20) + place(lipstick(k), 0, 30, 0.38, 78), LIPSTICKS[k].paint)


@asset("Makeup_EyeShadow_Thumb_{}.png", ITEMS)
def eye_shadow_tile(k):
    paint = EYE_SHADOWS[k].paint
    pans = (circle(x, 42, 7.5, radial(paint.pale, colour, colour, centre=(0.35, 0.3)), WHITE, 1.6)
            for x, colour in ((-21, paint.light), (0, paint.mid), (21, paint.dark)))
    return _tile(_eye(eye_shadow(k) + face.lashes()) + _band(paint) + group(pans), paint)


@asset("Makeup_EyeLash_Thumb_{}.png", ITEMS)
def lashes_tile(k):
    paint = tones("#c9a4fa")
    return _tile(_eye(face.lashes(k)) + _band(paint) + place(mascara_wand(), 0, 42, (0.32, 0.24), -90), paint)


@asset("Makeup_blush_thumb_{}.png", ITEMS)
def blush_tile(k):
    pan = rounded(-39, -39, 78, 78, 39)
    compact = path(pan, SKIN.light) + inside(pan, place(cheek(k), scale=0.98)) + gold_edge(pan, 3)
    return _tile(glow(0, 39, 38, 10, SHADOW, 0.4) + place(compact, 0, -3), BLUSHES[k].paint)
