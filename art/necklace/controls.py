"""The tool panel, the thumbnail strip, and the dress-up's tile that opens this scene."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.kit.catalogue import asset, centred
from art.kit.palette import LILAC, MINT, PEACH, PINK, SKY
from art.kit.svg import place, radial, rect
from art.kit.widgets import panel, round_button, tile
from art.necklace.chains import CHAINS, loop
from art.necklace.charms import CHARMS
from art.necklace.goldwork import resting
from art.necklace.layout import VELVET
from art.necklace.pendants import PENDANTS, pendant
from art.necklace.stones import STONES, seated_gem, stone

_FRAME = (140, 142)
_THUMBNAIL_SCALE = 1.32
# The scene stands the stones' thumbnails this far below the middle of their frames.
_STONE_SAG = 19


def _velvet_tile(width, height, content=""):
    cloth = radial(VELVET.light, VELVET.mid, VELVET.dark, centre=(0.5, 0.42), radius=0.7)
    return tile(width, height, rect(-width / 2, -height / 2, width, height, cloth) + content)


def _ringlet(number, scale):
    """A chain closed into a ring."""
    spine = [(0, -54), (-38, -38), (-54, 0), (-38, 38), (0, 54), (38, 38), (54, 0), (38, -38), (0, -54)]
    return place(CHAINS[number](spine), scale=scale)


_TOOLS = {
    1: (SKY, lambda: _ringlet(2, 0.5)),
    2: (MINT, lambda: place(pendant(1), 0, 9, 0.38)),
    3: (LILAC, lambda: place(stone(1) + seated_gem(3), scale=0.92)),
    4: (PEACH, lambda: place(CHARMS[2](), scale=0.95)),
}


@asset("view4Mainpanel.png")
def tool_panel():
    """It runs off the left of the screen."""
    return centred(place(panel(176, 500, PINK, 44), -10, -4), 156, 510)


@asset("view4menu{}.png", _TOOLS)
def tool_button(number):
    tones, icon = _TOOLS[number]
    return centred(round_button(tones, resting(icon(), 2), 53), 106, 106)


@asset("view4Downpanel.png")
def strip():
    """It runs off both sides and the bottom of the screen."""
    return centred(place(panel(880, 240, PINK), 0, 26), 772, 190)


@asset("Down_Button.png")
def strip_frame():
    return centred(_velvet_tile(*_FRAME), *_FRAME)


@asset("Thumb1tool{}.png", CHAINS)
def chain_thumbnail(number):
    """The strip hides its frames while it shows chains, so these bring their own."""
    return centred(_velvet_tile(*_FRAME, resting(loop(number, 0.72), 2)), *_FRAME)


@asset("Thumb2tool{}.png", PENDANTS)
def pendant_thumbnail(number):
    return centred(resting(place(pendant(number), 0, 6, 0.54), 2), 124, 128)


@asset("Thumb3tool{}.png", STONES)
def stone_thumbnail(number):
    return centred(resting(place(stone(number), 0, -_STONE_SAG - 2, _THUMBNAIL_SCALE), 2), 124, 152)


@asset("Thumb4tool{}.png", CHARMS)
def charm_thumbnail(number):
    """A charm drops into the first slot inside this box, so it is too small to hold two slots when well aimed."""
    return centred(resting(place(CHARMS[number](), 0, -2, _THUMBNAIL_SCALE), 2), 112, 112)


@asset("DP_Necklesh_thumb_1.png")
def new_design_tile():
    necklace = resting(place(loop(1, 0.5), 0, -30) + place(pendant(1), 0, 26, 0.32), 1.5)
    badge = place(symbol_button(MINT, icons.plus, 19), 30, 46)
    return centred(place(_velvet_tile(100, 130, necklace) + badge, -5), 200, 225, shown_at=0.9)
