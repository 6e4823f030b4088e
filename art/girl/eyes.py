"""Her eyes, lids and brows in bust space. Each part is drawn for the eye on the left of the picture and mirrored."""

from art.girl.shape import AXIS
from art.kit.curves import along, bezier, polar, smooth, taper
from art.kit.palette import INK, SKIN, WHITE
from art.kit.svg import blurred, both_sides, glow, group, inside, line, linear, mirrored, path, radial, rect

LEFT, RIGHT = "left", "right"

# Both lids run from the inner corner to the outer one.
UPPER_LID = [(345, 441), (339, 418), (323, 399), (299, 391), (275, 395), (259, 408), (251, 423)]
LOWER_LID = [(345, 441), (334, 443.5), (318, 446.5), (299, 448), (278, 445), (262, 436), (251, 423)]
SHUT_LID = [(345, 434), (333, 435), (318, 440), (298, 442), (277, 438), (262, 431), (248, 419)]
CREASE = [(346, 421), (335, 397), (317, 381), (295, 376), (272, 382), (255, 396)]

LINER = ("M346 442C345 411 326 385 298 384.5C278 384 265 393 256 403C251 408 245 409 238 407"
         "C241 416 246 423 253 427.5C259 406 276 393.5 299 393C322 393 339 412 346 442Z")
BROW = ("M344 358C345 355 343 351.5 339 350C325 344 306 339.5 290 341C274 342.5 259 352 248 366"
        "C261 356 275 350 291 349C306 348.5 323 353 338 359C341 360 343 360 344 358Z")

# All that a closed eye has to hide: the hole, the liner and the natural lashes.
EYE_REGION = smooth([(351, 442), (348, 404), (326, 376), (296, 368), (262, 369), (238, 380), (228, 398), (233, 422),
                     (250, 442), (274, 454), (304, 457), (332, 453)], closed=True)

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


def sockets(shut=False):
    """The modelling of the skin about the eyes."""
    hollow = (glow(296, 394, 66, 42, "#f0a08e", 0.55) + glow(347, 408, 17, 36, SKIN.dark, 0.4)
              + glow(288, 364, 40, 11, SKIN.pale, 0.7) + glow(296, 454, 50, 14, "#f3ab98", 0.4))
    if shut:
        fold = blurred(path(taper([(x, y + 10) for x, y in CREASE], 5), SKIN.line, opacity=0.3), 2.5)
        return on_sides(hollow + glow(298, 424, 54, 26, "#f5a79c", 0.5) + glow(300, 414, 28, 15, SKIN.pale, 0.7) + fold)
    return on_sides(hollow + blurred(path(taper(CREASE, 6), "#dc8c7c", opacity=0.6), 2.5)
                    + path(taper(CREASE, 2.2), SKIN.line, opacity=0.8))


def lid_rims():
    """The upper lid's shadow on the eye, the tear duct and the lower rim: all lie over the hole."""
    shade = inside(EYE_HOLE, blurred(line(smooth(UPPER_LID), "#4a2550", 15, opacity=0.38), 3.5),
                   glow(345, 440, 10, 9, "#f58f98"))
    return on_sides(shade + line(smooth(LOWER_LID), "#f2a59c", 2.6)
                    + path(taper([(x - 0.5, y + 1.5) for x, y in LOWER_LID[1:]], 2.8, 0.9), "#9c5650"))


def liner():
    return both_sides(path(LINER, linear(INK, "#2a1020", "#6b3438", end=(1, 0.5))), AXIS)


def brows():
    colour = linear((0, "#66301c"), (0.6, "#733820"), (1, "#a5633e", 0.8), end=(1, 0))
    hairs = (path(taper([(x, y + 2), (x - 7, y - 3), (x - 17, y - 5.5 + droop)], 1.3), "#c98a58", opacity=0.4)
             for x, y, droop in ((340, 354, -1), (329, 351, 0), (317, 348, 1), (304, 346, 3), (291, 346, 6)))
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


def shut_lashes(side=None):
    fringe = group(path(lash(root, 190 + 42 * t, 12 + 11 * t, 3.8, 36), INK)
                   for t, root in roots(SHUT_LID, 8, 0.35, 0.9))
    return on_sides(path(taper(SHUT_LID, 7, 0.65), INK) + fringe, side)
