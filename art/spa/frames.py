"""How the spa's drawings are cut into pictures. A picture's size is also its touch box and its hit box."""

import math

from art.kit.catalogue import TRUE_SCALE, Picture, around
from art.kit.svg import place

# The height in the spa's character layer of the top of bust space.
BUST_TOP = 892
SCREEN_MIDDLE = 512


def sprite(drawing, width, height, anchor=(0.5, 0.5)):
    """A true drawing about the anchor, for an unscaled sprite of `width` by `height` screen points."""
    tall = height / TRUE_SCALE
    return Picture(drawing, (-anchor[0] * width, (anchor[1] - 1) * tall, width, tall), (1, TRUE_SCALE))


def aimed(tool, working_end, lean):
    """Holds a tool that is drawn hanging down from its working end at (0, 0).

    `working_end` is in screen points from the anchor, y up; the handle swings `lean` degrees to the right.
    """
    return place(tool, working_end[0], -working_end[1] / TRUE_SCALE, turn=-lean)


def _reaching(drawing, centre, bounds, squeeze):
    """The smallest picture about `centre`, of an even size, that holds `bounds` = (left, top, right, bottom)."""
    left, top, right, bottom = bounds
    width = 2 * math.ceil(max(centre[0] - left, right - centre[0]))
    height = 2 * math.ceil(max(centre[1] - top, bottom - centre[1]) * squeeze)
    return Picture(drawing, around(centre, width, height / squeeze), (1, squeeze))


def in_character_layer(drawing, at, bounds):
    """A part of the girl, drawn in bust space, for a sprite at the point `at` of the character layer."""
    return _reaching(drawing, (at[0], BUST_TOP - at[1]), bounds, 1)


def over_character(drawing, at, bounds, shown_at=TRUE_SCALE):
    """A part of the girl, drawn in bust space, for a sprite at the screen point `at` with its own vertical scale."""
    layer_y = SCREEN_MIDDLE + (at[1] - SCREEN_MIDDLE) / TRUE_SCALE
    return _reaching(drawing, (at[0], BUST_TOP - layer_y), bounds, TRUE_SCALE / shown_at)
