"""Specks of light for eyes and makeup."""

import random

from art.kit.motifs import SPARKLE, UNIT
from art.kit.palette import WHITE
from art.kit.svg import circle, group, path, place


def twinkle(x, y, radius, colour=WHITE):
    return place(path(SPARKLE, colour), x, y, radius / UNIT)


def glitter(box, count, colours=(WHITE,)):
    """Fine glitter over `box` = (left, top, width, height); one speck in nine flashes."""
    chance = random.Random(count)
    specks = ((box[0] + chance.random() * box[2], box[1] + chance.random() * box[3], chance.uniform(0.6, 1.3),
               chance.choice(colours)) for _ in range(count))
    return group(circle(x, y, size, colour) if i % 9 else twinkle(x, y, 3.6 * size)
                 for i, (x, y, size, colour) in enumerate(specks))
