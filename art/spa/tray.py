"""The counter that the tools stand on, its page arrows and the shadows that the tools cast on it."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.kit.catalogue import asset, centred
from art.kit.curves import taper
from art.kit.jewels import wire
from art.kit.motifs import flower, leaf
from art.kit.palette import LEAF, MINT, PINK, WHITE
from art.kit.svg import blurred, both_sides, glow, group, linear, path, place, rect
from art.kit.widgets import pearls
from art.spa.frames import sprite
from art.spa.materials import AQUA, WOOD, WOOD_SHADOW, scattered


def wooden_top():
    grain = (path(taper([(x, y), (x + 70, y - 3 + chance * 5), (x + 150, y + 2), (x + 240, y - 1)], 1.2 + chance * 2),
                  WOOD.dark, opacity=0.2)
             for x, y, chance in ((x * 9, y, chance) for x, y, chance in scattered((-66, -98, 44, 76), 15, 2)))
    return (rect(-390, -108, 780, 204, linear(WOOD.mid, (0.3, WOOD.light), (1, WOOD.light))) + group(grain)
            + glow(0, 10, 380, 84, WHITE, 0.55))


@asset("SV_Panel.png")
def counter():
    posy = (place(leaf(LEAF, 15), -22, 6, turn=-110) + place(leaf(MINT, 14), 20, 8, turn=115) + flower(PINK, 17))
    apron = (rect(-390, 94, 780, 36, linear(AQUA.dark, (0.3, AQUA.mid), (1, AQUA.light)))
             + pearls([(-376, 112), (376, 112)], 48, 4.5) + wire("M-390 94H390", 6))
    return sprite(blurred(rect(-420, -114, 840, 20, WOOD_SHADOW, opacity=0.3), 3) + wooden_top()
                  + wire("M-390-107H390", 5) + apron + both_sides(place(posy, 340, 92)), 768, 200)


@asset("SV_next.png")
def next_page():
    return centred(symbol_button(PINK, icons.forward, 44), 88, 100)


@asset("SV_Previous.png")
def previous_page():
    return centred(symbol_button(PINK, icons.back, 44), 88, 100)


@asset("Eye_Pouch-copy_s.png")
def soft_shadow():
    return sprite(glow(0, 0, 140, 44, WOOD_SHADOW, 0.3), 280, 72)


@asset("SV_shinerSponge-Shadow.png")
@asset("SV_glow_Sponge-shadow.png")
def bottle_shadow():
    """A bottle's shadow is placed by the middle of the bottle, so it lies low in its picture."""
    return sprite(glow(0, 122, 100, 20, WOOD_SHADOW, 0.4), 200, 228)
