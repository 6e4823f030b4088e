"""Every round button of the game, and the arrows that turn a panel's pages."""

from functools import partial

from art.controls import icons
from art.kit.catalogue import asset, centred
from art.kit.curves import taper
from art.kit.motifs import candy
from art.kit.palette import LEAF, LILAC, MINT, PEACH, PINK, ROSE, SHADOW, SILVER, SKY, WHITE
from art.kit.svg import inside, linear, path, place, rect, shadowed
from art.kit.widgets import gold_edge, round_button

# File, face, symbol and width.
ROUND_BUTTONS = (
    ("menu.png", PINK, icons.house, 100),
    ("home.png", PINK, icons.house, 100),
    ("Multi.png", SKY, icons.globe, 100),
    ("next.png", MINT, icons.forward, 100),
    ("Common_Setting_next.png", MINT, icons.forward, 100),
    ("Common_Reset_Button.png", LILAC, icons.undo, 100),
    ("done.png", LEAF, icons.tick, 100),
    ("Setting_4_1.png", LILAC, icons.camera, 100),
    ("PopUp_Close.png", ROSE, icons.cross, 84),
    ("M_multy.png", SKY, icons.globe, 112),
    ("share.png", PEACH, icons.share, 112),
    ("M_sound_on.png", LILAC, icons.note, 112),
    ("M_sound_off.png", SILVER, icons.struck_out(icons.note), 112),
    ("M_vocal_on.png", MINT, icons.speaker, 100),
    ("M_vocal_off.png", SILVER, icons.struck_out(icons.speaker), 100),
)

# File and clockwise turn.
PAGE_ARROWS = (("Makeup_next.png", 0), ("Makeup_dwon.png", 90), ("Makeup_pre.png", 180), ("Makeup_up.png", 270))
PAGE_ARROW = "M-27-16H-9V-28Q-9-39 0-32L32-6Q38 0 32 6L0 32Q-9 39-9 28V16H-27Q-35 16-35 8V-8Q-35-16-27-16Z"


def symbol_button(tones, icon, radius):
    return round_button(tones, place(icon(tones), scale=radius / 50), radius)


def _round_picture(tones, icon, size):
    return centred(symbol_button(tones, icon, size / 2), size, size)


def _page_arrow(turn):
    """The gloss is turned back, so that every arrow is lit from above."""
    gloss = (rect(-40, -40, 80, 39, linear((0, WHITE, 0.85), (1, WHITE, 0.15)))
             + path(taper([(-16, 7), (0, 11), (16, 7)], 4), PINK.pale, opacity=0.6))
    arrow = candy(PAGE_ARROW, PINK) + inside(PAGE_ARROW, place(gloss, turn=-turn)) + gold_edge(PAGE_ARROW, 4.5)
    # Scenes show the arrows at vertical scales from 0.8 to 1; this suits them all.
    return centred(shadowed(place(arrow, 0, -2, turn=turn), SHADOW, 1.4, (0, 3), 0.45), 84, 90, shown_at=0.9)


for _file, *_look in ROUND_BUTTONS:
    asset(_file)(partial(_round_picture, *_look))
for _file, _turn in PAGE_ARROWS:
    asset(_file)(partial(_page_arrow, _turn))
