"""The pictures of the shoes: the layers of a design, their thumbnails, and the pair that the girl starts in."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.girl.feet import pair, worn
from art.girl.shape import layer_point
from art.kit.catalogue import TRUE_SCALE, Picture, around, asset, centred
from art.kit.motifs import bow
from art.kit.palette import CREAM, LILAC, MINT, PINK, SKY
from art.kit.svg import element, filtered, masked, place, rect
from art.kit.widgets import tile
from art.shoes.belts import BELTS, belt, buckled
from art.shoes.models import MODELS, ankle_boot, ballet_flat, fairy_shoe, sneaker
from art.shoes.ornaments import ORNAMENTS, on_toe

PREVIEW_SCALE = 0.85
PANEL_SCALE = 0.9

# A row of tiles stands this far right of the screen's middle, so each card is drawn as far left in its picture.
_ROW_OFFSET = 5

# The scale and the drop with which a taller model fits its tile.
_THUMBNAIL_FITS = {ankle_boot: (0.29, 16), sneaker: (0.32, 6), fairy_shoe: (0.35, 3)}

_MODEL_NUMBERS, _BELT_NUMBERS, _ORNAMENT_NUMBERS = (range(1, len(items) + 1) for items in (MODELS, BELTS, ORNAMENTS))


def _preview(drawing, x, y, width, height):
    """A drawing in shoe space, for the sprite that the scene centres on (x, y)."""
    return Picture(drawing, around((x, (1024 - y) / TRUE_SCALE), width, height), (1, TRUE_SCALE / PREVIEW_SCALE))


def _shoe_layer(drawing):
    return _preview(drawing, 388, 513, 600, 612)


def _hidden_by(cover, drawing):
    """Leaves out what the cover hides, but for a hair's breadth that keeps the seam closed."""
    core = element("feMorphology", operator="erode", radius=1) + element("feColorMatrix", values="0 " * 18 + "1 0")
    return masked(drawing, rect(0, 0, 768, 1280, "#fff") + filtered(cover, core))


def whole(shoe):
    """One shoe with all its layers, centred on (0, 0) and about 330 across."""
    return place(shoe.back + shoe.upper + shoe.shine, -270, -700)


def whole_belt(number):
    return place(belt(number), -280, -676)


@asset("P5_Use_ShoesFirst_{}.png", _MODEL_NUMBERS)
def shine_layer(number):
    return _shoe_layer(pair(MODELS[number - 1]().shine))


@asset("P5_Use_ShoesSecond_{}.png", _MODEL_NUMBERS)
def upper_layer(number):
    return _shoe_layer(pair(MODELS[number - 1]().upper))


@asset("P5_Use_ShoesThird_{}.png", _MODEL_NUMBERS)
def back_layer(number):
    shoe = MODELS[number - 1]()
    return _shoe_layer(_hidden_by(pair(shoe.upper), pair(shoe.back)))


@asset("P5_Use_Belt_{}.png", _BELT_NUMBERS)
def belt_layer(number):
    return _preview(pair(belt(number)), 431, 590, 470, 510)


@asset("P5_Use_ClipArt_{}.png", _ORNAMENT_NUMBERS)
def ornament_layer(number):
    return _preview(pair(on_toe(ORNAMENTS[number - 1]())), 496, 380, 720, 187)


def _thumbnail(item, width, tones):
    return centred(place(tile(width, 171, item, tones), -_ROW_OFFSET), width + 2 * _ROW_OFFSET, 171, PANEL_SCALE)


@asset("P5_Shoes_Thumb_{}.png", _MODEL_NUMBERS)
def shoe_thumbnail(number):
    model = MODELS[number - 1]
    scale, drop = _THUMBNAIL_FITS.get(model, (0.36, 0))
    return _thumbnail(place(whole(model()), -2, drop, scale, 8), 156, PINK)


@asset("P5_Belt_Thumb_{}.png", _BELT_NUMBERS)
def belt_thumbnail(number):
    return _thumbnail(place(whole_belt(number), -4, 0, 0.85, 22), 136, LILAC)


@asset("P5_ClipArt_Thumb_{}.png", _ORNAMENT_NUMBERS)
def ornament_thumbnail(number):
    return _thumbnail(place(ORNAMENTS[number - 1](), scale=1.03), 136, SKY)


@asset("Camera _Def_Shoes.png")
def default_shoes():
    """This lies wholly over the feet, so it has no inside."""
    shoe = ballet_flat(PINK).upper + buckled(PINK) + on_toe(bow(CREAM, 42))
    return Picture(worn(pair(shoe)), around(layer_point(319, 160), 132, 84))


@asset("DP_Shoes_thumb_1.png")
def new_design_tile():
    card = tile(104, 132, place(whole(MODELS[0]()), 0, -10, 0.25, 6), LILAC)
    return centred(card + place(symbol_button(MINT, icons.plus, 24), 24, 38), 200, 225, PANEL_SCALE)
