"""What the player chooses with: the studio's side panel, the tile that takes an item off, and the hue slider."""

import colorsys
import math

from art.kit.catalogue import TRUE_SCALE, Picture, around, asset, centred
from art.kit.motifs import flower
from art.kit.palette import LILAC, PINK, ROSE, WHITE
from art.kit.svg import disc, line, linear, path, place, rect, rounded, shadowed
from art.kit.widgets import STUDIO_TILE, gold_edge, panel, round_button, tile

# The slider's range in radians.
HUE_RANGE = 6.8


@asset("Makeup_side_panel.png")
def side_panel():
    """The tiles stand right of the picture's centre, and the tray runs off the edge of the screen."""
    return centred(place(panel(196, 704, LILAC, 44), 40, 0), 280, 704)


@asset("Common_NON.png")
def none_tile():
    sign = disc(0, 0, 29) + "M-20-20L20 20"
    paint = linear(ROSE.light, ROSE.mid, ROSE.dark)
    symbol = (line(sign, ROSE.line, 13) + line(sign, paint, 9.5)
              + line("M-29-9A30 30 0 0 1-4-30", WHITE, 2.6, opacity=0.85))
    return centred(tile(*STUDIO_TILE, shadowed(symbol, PINK.line, 2, (0, 3))), *STUDIO_TILE)


def _hue(angle):
    channels = colorsys.hsv_to_rgb((angle / math.tau - 0.04) % 1, 0.58, 1)
    return "#" + "".join(f"{round(255 * channel):02x}" for channel in channels)


@asset("hue_slider.png")
def slider_track():
    outline = rounded(-166, -13, 332, 26, 13)
    rainbow = linear(*(_hue(HUE_RANGE * n / 24) for n in range(25)), end=(1, 0))
    gloss = rect(-156, 3, 312, 5, WHITE, corner=3, opacity=0.55)
    return centred(path(outline, rainbow) + gloss + gold_edge(outline, 4), 340, 34)


@asset("hue_slider_scroll_btn_sel.png")
def slider_thumb():
    """The slider stands upright, so the thumb lies on its side and is squeezed across."""
    thumb = round_button(PINK, flower(LILAC._replace(light=WHITE, mid=LILAC.pale), 21), 33)
    return Picture(place(thumb, turn=-90), around((0, 0), 66, 66), (TRUE_SCALE, 1))
