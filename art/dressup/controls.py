"""The buttons and the side panel of the dress-up, and the photo scene's buttons and flash."""

from art.dressup import partner_head
from art.dressup.cloth import Skirt
from art.dressup.fabrics import CANDY, CHERRY, HONEY, PLUSH, SNOW, VIOLET
from art.dressup.mufflers import striped_scarf
from art.dressup.trims import beads
from art.girl import face, hair
from art.girl.shape import AXIS
from art.kit import widgets
from art.kit.catalogue import Picture, asset, centred
from art.kit.jewels import set_gem
from art.kit.modelling import panel, stroke, whole
from art.kit.motifs import bow, sparkle, sparkles, star
from art.kit.palette import GOLD, LEMON, LILAC, MINT, PINK, ROSE, SKY, WHITE
from art.kit.svg import circle, close_up, disc, ellipse, inside, line, place, radial, rect, shadowed

PANEL_SCALE = 0.9
PHOTO_SCALE = 0.85
RADIUS = 54


def _portrait(drawing, scale, y):
    """A drawing in bust space, cropped to the button's face."""
    return inside(disc(0, 0, 40), close_up(drawing, AXIS, y, scale))


def _dress_icon():
    cloth = Skirt((8, -6), (27, 22), 1.8, 5, 2, (1, 6))
    top = panel("M-6-29Q0-21 6-29L15-28Q22-22 18-16L11-17L8-5H-8L-11-17L-18-16Q-22-22-15-28Z", CANDY, depth=2)
    return cloth.drawn(CANDY) + top + place(bow(SNOW, 10), 0, -4)


def _hair_icon():
    return _portrait(face.neck() + face.face() + hair.hair(0), 0.115, 440)


def _muffler_icon():
    return close_up(striped_scarf(), 0, 272, (0.56, 0.35))


def _necklace_icon():
    return beads(whole([(0, 6), (16, -1), (24, -16), (19, -27)]), 3.8) + place(set_gem("heart", ROSE, 23), 0, 19)


def _shoe_icon():
    shoe = panel("M22-24C30-16 29-4 25 4L23 23H18L17 4C8 8 4 23-6 23H-27C-34 20-28 12-17 8"
                 "C-10 14-4 10 2 2C8-8 14-18 22-24Z",
                 CHERRY, stroke([(22, -17), (12, -2), (0, 15)], 3, CHERRY.pale), depth=2)
    return shoe + place(bow(HONEY, 10), -15, 9, turn=-20) + place(sparkle(GOLD, 10), -12, -16)


def _camera_icon():
    case = panel("M-22-15H-12L-8-22H8L12-15H22Q28-15 28-9V15Q28 21 22 21H-22Q-28 21-28 15V-9Q-28-15-22-15Z", SNOW,
                 rect(-30, -5, 60, 17, PINK.mid), depth=2)
    lens = (circle(0, 3, 14.5, widgets.gilding(), GOLD.line, 1.2)
            + circle(0, 3, 10, radial(SKY.mid, VIOLET.line, centre=(0.6, 0.7)), VIOLET.line, 1)
            + ellipse(-3.5, -1, 3.4, 2.6, WHITE))
    return case + lens + place(sparkle(GOLD, 11), 21, -15)


def _wand_icon():
    twinkles = sparkles((-18, -14, 11), (20, 17, 10), (-2, 24, 6))
    return (line("M-20 22L4-4", LILAC.line, 7) + line("M-20 22L4-4", WHITE, 4.5)
            + place(star(LEMON, 20), 8, -9, turn=15) + twinkles)


def _button(tones, icon):
    return widgets.round_button(tones, shadowed(icon, tones.line, 1.2, (0, 1.5), 0.5), RADIUS)


def _square(drawing, shown_at=0.8):
    return centred(drawing, 2 * RADIUS, 2 * RADIUS, shown_at)


_CATEGORIES = ((MINT, _dress_icon), (PINK, _hair_icon), (SKY, _muffler_icon), (LILAC, _necklace_icon),
               (LEMON, _shoe_icon))


@asset("DV_Button{}.png", range(1, len(_CATEGORIES) + 1))
def category_button(number):
    tones, icon = _CATEGORIES[number - 1]
    return _square(_button(tones, icon()))


@asset("ImgBtnBoy_{}.png", (1, 2))
def partner_button(number):
    """The first calls him in and the second sends him away."""
    tones, sign = ((MINT, "M-7 0H7M0-7V7"), (ROSE, "M-7 0H7"))[number - 1]
    badge = circle(0, 0, 14, radial(tones.mid, tones.dark), WHITE, 2.5) + line(sign, WHITE, 4)
    return _square(_button(SKY, _portrait(partner_head.head(), 0.135, 390)) + place(badge, 33, 30), PHOTO_SCALE)


@asset("ImgBtnParticle.png")
def effects_button():
    return _square(_button(LILAC, _wand_icon()), PHOTO_SCALE)


@asset("Camera Btn.png")
def camera_button():
    return _square(_button(PINK, _camera_icon()), PHOTO_SCALE)


@asset("DS_side panel.png")
def side_panel():
    """The tiles lie right of the picture's centre, and the tray runs off the screen's edge.

    It is dark like the lining of a jewel box, because the saved designs lie on it without a card.
    """
    return centred(place(widgets.panel(190, 810, PLUSH, 44), 33), 140, 810, PANEL_SCALE)


@asset("Img_FlashImage.png")
def flash():
    return Picture(rect(0, 0, 768, 1024, WHITE), (0, 0, 768, 1024))
