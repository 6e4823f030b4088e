"""Her eyes, lids and brows in bust space. Each part is drawn for the eye on the left of the picture and mirrored."""

from art.girl.shape import AXIS
from art.kit.curves import along, bezier, polar, smooth, taper
from art.kit.palette import INK, SKIN, WHITE
from art.kit.svg import blurred, both_sides, faded, glow, group, inside, line, linear, mirrored, path, radial, rect

LEFT, RIGHT = "left", "right"

# Both lids run from the inner corner to the outer one.
UPPER_LID = [(345, 440), (339, 416), (323, 396), (299, 388), (275, 393), (259, 407), (251, 421)]
LOWER_LID = [(345, 440), (334, 444), (318, 449), (299, 451), (277, 447), (261, 436), (251, 421)]
SHUT_LID = [(345, 432), (333, 433), (318, 439), (298, 442), (277, 438), (262, 430), (250, 419)]
CREASE = [(346, 420), (335, 395), (317, 379), (295, 374), (272, 380), (255, 394)]

LINER = ("M346.5 442C346 408 326 382 298 381C276 380.5 263 391 254 401C249 405 243 405 237 403"
         "C240 412 245 420 252 425C260 403 276 390.5 299 390C322 390 339 409 346.5 442Z")
BROW = ("M345 366C346 362 344 357 339 355C323 347 303 341 286 342C271 343 257 352 247 365"
        "C260 356 273 351 287 351C304 351 322 358 338 366C341 368 344 368 345 366Z")

_RIM = UPPER_LID + LOWER_LID[::-1]
EYE_HOLE = smooth(_RIM, closed=True)
EYE_HOLES = EYE_HOLE + smooth([(2 * AXIS - x, y) for x, y in _RIM], closed=True)


def on_sides(drawing, side=None):
    """A drawing of the left eye on the given side of the picture, or on both."""
    return (drawing if side != RIGHT else "") + (mirrored(drawing, AXIS) if side != LEFT else "")


def eye_whites():
    """Lies behind the head, and is a little larger than its holes."""
    ball = radial((0, WHITE), (0.65, WHITE), (1, "#e3d8ee"), centre=(299, 428), radius=52, absolute=True)
    return on_sides(rect(244, 380, 108, 78, ball, corner=30))


def sockets():
    """The modelling of the skin about the eyes."""
    return on_sides(glow(296, 392, 66, 40, "#f0a08e", 0.55) + glow(347, 408, 17, 36, SKIN.dark, 0.4)
                    + glow(288, 364, 40, 11, SKIN.pale, 0.7) + glow(296, 456, 50, 14, "#f3ab98", 0.4)
                    + blurred(path(taper(CREASE, 6), "#dc8c7c", opacity=0.6), 2.5)
                    + path(taper(CREASE, 2.2), SKIN.line, opacity=0.8))


def lid_rims():
    """The upper lid's shadow on the eye, the tear duct and the lower rim: all lie over the hole."""
    shade = inside(EYE_HOLE, blurred(line(smooth(UPPER_LID), "#4a2550", 17, opacity=0.42), 3.5),
                   glow(345, 440, 10, 9, "#f58f98"))
    return on_sides(shade + line(smooth(LOWER_LID), "#f2a59c", 2.6)
                    + path(taper([(x - 0.5, y + 1.5) for x, y in LOWER_LID[1:]], 3, 0.85), "#93504c"))


def liner():
    return both_sides(path(LINER, linear(INK, "#2a1020", "#6b3438", end=(1, 0.5))), AXIS)


def brows():
    colour = linear((0, "#7a3c22"), (0.6, "#7f4024"), (1, "#b5744c", 0.75), end=(1, 0))
    hairs = (path(taper([(x, y + 2), (x - 7, y - 3), (x - 17, y - 5.5 + droop)], 1.3), "#c98a58", opacity=0.55)
             for x, y, droop in ((341, 361, -2), (330, 356, -1), (318, 352, 0), (305, 349, 2), (291, 348, 5)))
    return on_sides(blurred(path(BROW, "#b5744c", opacity=0.5), 1.6) + path(BROW, colour) + inside(BROW, hairs))


def lash(root, heading, length, width, curl):
    """One lash that leaves its root at `heading` and bends clockwise by `curl` degrees."""
    bend = polar(length * 0.55, heading, root)
    controls = [root, bend, polar(length * 0.55, heading + curl, bend)]
    return taper([bezier(controls, i / 4) for i in range(5)], width, 0.15)


def roots(lid, count, first, last):
    """(t, point) for `count` places between two fractions of a lid; t runs from 0 to 1 outwards."""
    spine = along(lid, 201)
    steps = [i / (count - 1) for i in range(count)]
    return [(t, spine[round(200 * (first + (last - first) * t))][:2]) for t in steps]


def closed_eyes(side=None):
    """Opaque lids that hide the open eyes, the liner and the natural lashes. One `side` alone makes a wink."""
    cover = smooth([(352, 442), (347, 404), (326, 376), (296, 367), (264, 368), (240, 380), (229, 396), (234, 420),
                    (250, 442), (274, 455), (304, 458), (332, 453)], closed=True)
    skin = linear("#fcd0b7", "#fdd6be", "#fed8c2")
    lid = (blurred(path(cover, skin, skin, 4), 2) + path(cover, skin) + glow(298, 408, 60, 36, "#f0a08e", 0.6)
           + glow(299, 413, 32, 18, SKIN.pale, 0.75) + glow(347, 412, 15, 32, SKIN.dark, 0.35)
           + faded(path(taper([(x, y + 9) for x, y in CREASE], 2), SKIN.line), 0.35)
           + glow(292, 449, 48, 11, SKIN.dark, 0.5))
    fringe = group(path(lash(root, 205 + 35 * t, 12 + 10 * t, 4.4, 40), INK) for t, root in roots(SHUT_LID, 6, 0.4, 0.95))
    return on_sides(lid + path(taper(SHUT_LID, 7, 0.65), INK) + fringe, side)
