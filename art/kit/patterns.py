"""One drawing set out many times."""

from art.kit.curves import along, polar
from art.kit.svg import group, place


def rayed(drawing, count, distance=0, start=0):
    """Copies of a drawing round (0, 0), each pointing outwards."""
    return group(place(place(drawing, 0, -distance), turn=start + 360 * n / count) for n in range(count))


def ringed(drawing, count, distance, start=0):
    """Copies of a drawing round (0, 0), all upright, so that the light on them agrees."""
    return group(place(drawing, *polar(distance, start + 360 * n / count)) for n in range(count))


def strung(drawing, points, count):
    """Upright copies of a drawing on the smooth curve through the points."""
    return group(place(drawing, x, y) for x, y, _ in along(points, count))
