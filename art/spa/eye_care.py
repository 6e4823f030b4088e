"""What goes on and under the eyes: cucumber slices and gel patches, with their plates."""

from functools import partial

from art.kit.catalogue import Picture, asset
from art.kit.curves import polar
from art.kit.jewels import wire
from art.kit.motifs import bubble, flower, lathed, leaf, shine, sparkle, star
from art.kit.palette import GOLD, LEAF, LILAC, MINT, PINK, WHITE, Tones
from art.kit.svg import circle, ellipse, glow, group, inside, line, linear, mirrored, path, place, radial, shadowed
from art.spa.frames import sprite
from art.spa.materials import AQUA, WOOD_SHADOW, droplet, fluffy, plate, resting_shadow, scattered

RIND = Tones("#d9f5b0", "#7cc95c", "#47a648", "#2b7d3e", "#1e5c33")
PATCH = "M-52-18C-46-26-36-19-26-15C-8-8 12-8 30-17C42-24 54-22 54-10C52 12 26 26 0 26C-28 26-58 4-52-18Z"


def cucumber_slice():
    """118 across."""
    seed = path("M0-11C5-18 5-28 0-30C-5-28-5-18 0-11Z", "#fbffe8", LEAF.mid, 1)
    heart = (place(path("M0-3C-30-16-24-38 0-38C24-38 30-16 0-3Z", "#bfe794", opacity=0.85), turn=turn)
             for turn in (0, 120, 240))
    return group(path(fluffy([polar(56.5, turn) for turn in range(0, 360, 30)], 15), linear(RIND.mid, RIND.dark),
                      RIND.line, 1.4),
                 circle(0, 0, 52, radial((0, "#f6ffe0"), (0.72, "#e9fbc8"), (0.9, "#c6ec96"), (1, RIND.light))), heart,
                 (place(seed, turn=lobe + turn) for lobe in (0, 120, 240) for turn in (-28, 0, 28)),
                 shine([polar(45, turn) for turn in (275, 300, 325, 345)], 5), place(droplet(4, MINT), 33, 26))


@asset("SV_Cucumberuse.png")
def slice_in_hand():
    return Picture(shadowed(cucumber_slice(), RIND.line, 1.5, (0, 1.5)), (-63, -62, 126, 126))


def slice_on_plate(turn):
    lying = place(place(cucumber_slice(), turn=turn), 0, -2, (0.64, 0.53))
    return sprite(ellipse(0, 5, 37, 31, RIND.dark, RIND.line, 1.2) + lying, 80, 84)


asset("SV_Cucumberon-plate.png")(partial(slice_on_plate, 0))
asset("SV_Cucumberon-plateR.png")(partial(slice_on_plate, 40))


def cucumber_water():
    """A glass with a straw, standing on (0, 0)."""
    glass = "M-34-104L-27-6Q0 6 27-6L34-104Q0-92-34-104Z"
    drink = (path("M-40-84Q0-72 40-84V10H-40Z", linear(MINT.light, MINT.mid), opacity=0.8)
             + place(cucumber_slice(), -6, -26, 0.3) + place(cucumber_slice(), 9, -56, 0.27) + bubble(-16, -62, 4))
    return (resting_shadow(4, -2, 44, 12) + ellipse(0, -104, 34, 7, AQUA.pale, AQUA.dark, 1.5)
            + wire("M-6-90L-16-128L-34-138", 5, PINK) + path(glass, AQUA.pale) + inside(glass, drink)
            + line(glass, AQUA.dark, 1.8) + shine([(-26, -92), (-24, -52), (-20, -14)], 5)
            + place(flower(PINK, 15), 28, -102))


@asset("SV_CucumberPlate.png")
def cucumber_plate():
    mint = group(place(leaf(MINT, 17), *polar(16, turn), turn=turn) for turn in (-50, 20, 85))
    return sprite(place(cucumber_water(), -156, 32) + place(plate(124, 62, PINK), 5, -4)
                  + place(mint + flower(GOLD, 11), 104, -44), 404, 180)


def gel_patch():
    """A crescent for the eye on the left of the screen, 108 across."""
    glitter = (circle(x, y, 0.7 + chance, WHITE, opacity=0.85) for x, y, chance in scattered((-54, -24, 54, 26), 10, 8))
    return (path(PATCH, linear(PINK.light, PINK.mid, LILAC.mid, end=(0.6, 1)))
            + inside(PATCH, line(PATCH, WHITE, 7, opacity=0.4), glitter) + line(PATCH, PINK.dark, 1.5)
            + shine([(-45, -12), (-24, -5), (4, -2)], 4.5)
            + group(place(star(GOLD, size), x, y) for x, y, size in ((14, 10, 7), (33, 1, 4.5), (-8, 13, 4.5))))


def patch_in_hand(patch):
    return sprite(place(shadowed(patch, PINK.line, 1.5, (0, 2)), 0, -31), 120, 56, (0.5, 0))


def patch_on_plate(patch, x, width):
    return sprite(place(shadowed(patch, WOOD_SHADOW, 2, (0, 3)), x, 12, 0.8), width, 84)


@asset("SV_rightEyeCream.png")
def right_eye_patch():
    return patch_in_hand(mirrored(gel_patch()))


@asset("SV_leftEyeCream.png")
def left_eye_patch():
    return patch_in_hand(gel_patch())


@asset("SV_leftEyeCreamonplate.png")
def left_patch_on_plate():
    return patch_on_plate(gel_patch(), 0, 96)


@asset("SV_rightEyeCreamonplate.png")
def right_patch_on_plate():
    """The two icons are placed almost on top of each other, so this patch lies at the far end of a wide picture."""
    return patch_on_plate(mirrored(gel_patch()), 64, 224)


def cream_tube():
    """Standing on its cap at (0, 0)."""
    eye = line("M-12 0Q0 11 12 0M-9 4l-3 5M0 6v6M9 4l3 5", LILAC.line, 1.8)
    return (resting_shadow(3, 0, 34, 10) + lathed("M-18-26H18V-2Q0 6-18-2Z", GOLD)
            + lathed("M-31-128H31C30-90 26-50 19-27Q0-21-19-27C-26-50-30-90-31-128Z", LILAC)
            + wire("M-31-128H31", 5) + ellipse(0, -80, 19, 23, WHITE, GOLD.mid, 2) + place(eye, 0, -85)
            + shine([(-23, -118), (-21, -80), (-14, -38)], 3.4))


@asset("SV_Eyecream_plate.png")
def patch_plate():
    dish = plate(122, 56, AQUA) + glow(0, 4, 80, 26, AQUA.light, 0.5) + place(sparkle(GOLD, 11), 92, -36)
    return sprite(place(cream_tube(), -110, 30) + place(dish, 37, -10), 330, 172)
