"""The popup in which a stone gets its gem: a quilted case with an oval of velvet, and a row of gem dishes."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.girl.shape import layer_point
from art.kit.catalogue import asset, centred
from art.kit.curves import polar
from art.kit.jewels import pearl, set_gem, wire
from art.kit.motifs import sparkles
from art.kit.palette import LILAC, MINT, PINK, SHADOW, WHITE
from art.kit.patterns import rayed
from art.kit.svg import blurred, both_sides, group, inside, line, linear, path, place, radial, rect, rounded
from art.kit.widgets import gold_edge, panel, tile
from art.necklace.chains import CHAINS
from art.necklace.goldwork import oval, resting
from art.necklace.layout import VELVET, placed_at

_CASE_AT = layer_point(384, 460)
_VELVET_AT = layer_point(383, 462)
_CHAIN_AT = layer_point(382, 602)
_STONE_AT = layer_point(376, 447)

_CENTRE = (378, 512)
_RX, _RY = 214, 196
_WINDOW = oval(_RX, _RY)
_CHAIN_ZOOM = 1.7


@asset("popupBackgroun.png")
def case():
    outline = rounded(106, 728, 544, 146, 34)
    tray = path(outline, linear(VELVET.dark, VELVET.mid)) + gold_edge(outline, 3)
    return placed_at(_CASE_AT, place(panel(608, 660, PINK, 54), _CENTRE[0], 578) + tray, 624, 692)


@asset("popup_panel.png")
def velvet():
    rays = rayed(path("M0 0L-36-340H36Z", WHITE, opacity=0.07), 15)
    twinkles = sparkles((-40, -110, 15), (52, -76, 10), (18, -140, 8), (-138, 96, 9), (140, 92, 11))
    cloth = path(_WINDOW, radial(VELVET.light, VELVET.mid, VELVET.dark, centre=(0.5, 0.64), radius=0.66))
    return placed_at(_VELVET_AT, place(cloth + inside(_WINDOW, place(rays, 0, 65), twinkles), *_CENTRE), 444, 496)


@asset("popupchainuse{}.png", CHAINS)
def chain_close_up(number):
    spine = [(-112, -140), (-98, -76), (-58, -20), (0, 0), (58, -20), (98, -76), (112, -140)]
    chain = place(resting(CHAINS[number](spine)), _STONE_AT[0] - _CENTRE[0], _STONE_AT[1] - _CENTRE[1], _CHAIN_ZOOM)
    return placed_at(_CHAIN_AT, place(inside(_WINDOW, chain), *_CENTRE), 440, 400)


@asset("popup_frame.png")
def frame():
    beads = (place(pearl(5), x * _RX, y * _RY) for x, y in (polar(1, turn) for turn in range(0, 360, 5)))
    scroll = wire("M10 0C30-34 66-30 62-8C59 4 44 0 48-10M60 2C84-10 108 6 100 18", 6) + place(pearl(7), 34, -26)
    crest = both_sides(scroll) + place(set_gem("heart", PINK, 50), 0, -8)
    border = (inside(_WINDOW, blurred(line(_WINDOW, VELVET.line, 36, opacity=0.6), 7)) + resting(wire(_WINDOW, 19))
              + group(beads) + resting(place(crest, 0, -_RY - 4)))
    return placed_at(_CASE_AT, place(border, *_CENTRE), 472, 584)


@asset("popupMenu_Button.png")
def gem_dish():
    return centred(tile(132, 134, tones=LILAC), 132, 134)


@asset("popup_Next_Button.png")
def next_button():
    return centred(symbol_button(LILAC, icons.forward, 44), 88, 88)


@asset("popup_Back_Button.png")
def back_button():
    return centred(symbol_button(LILAC, icons.back, 44), 88, 88)


@asset("pendal_Right.png")
def close_button():
    """Wide and low: a taller one would reach the box of the top right slot, and closing would pick that up."""
    outline = rounded(-56, -28, 112, 53, 28)
    dome = path(outline, radial(MINT.light, MINT.mid, MINT.dark, centre=(0.5, 0.8), radius=0.75))
    gloss = rect(-42, -24, 84, 20, linear((0, WHITE, 0.8), (1, WHITE, 0.1)), corner=10)
    return centred(place(path(outline, SHADOW, SHADOW, 7, opacity=0.3), 0, 3.5) + dome + gloss + gold_edge(outline, 5)
                   + place(icons.tick(MINT), 0, -2, 0.85), 122, 66)
