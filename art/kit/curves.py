"""Outlines from points: each function that returns text returns the d of a path."""

import math


def _pair(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def polar(radius, degrees, centre=(0, 0)):
    """The point at an angle counted clockwise from straight up."""
    return (centre[0] + radius * math.sin(math.radians(degrees)), centre[1] - radius * math.cos(math.radians(degrees)))


def shifted(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def length(points):
    return sum(map(math.dist, points, points[1:]))


def polygon(points):
    return "M" + "L".join(map(_pair, points)) + "Z"


def _segments(points, closed=False):
    """The cubic Beziers of a smooth curve through the points. A point given twice makes a corner."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    for before, a, b, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        if a != b:
            yield (a, (a[0] + (b[0] - before[0]) / 6, a[1] + (b[1] - before[1]) / 6),
                   (b[0] - (after[0] - a[0]) / 6, b[1] - (after[1] - a[1]) / 6), b)


def smooth(points, closed=False):
    segments = list(_segments(points, closed))
    curves = "".join("C" + " ".join(map(_pair, segment[1:])) for segment in segments)
    return f"M{_pair(segments[0][0])}{curves}{'Z' if closed else ''}"


def bezier(controls, t):
    while len(controls) > 1:
        controls = [lerp(a, b, t) for a, b in zip(controls, controls[1:])]
    return controls[0]


def along(points, count):
    """`count` evenly spaced (x, y, heading) on the smooth curve through the points; headings in degrees."""
    fine = [bezier(segment, i / 24) for segment in _segments(points) for i in range(24)] + [tuple(points[-1])]
    steps = [math.dist(a, b) for a, b in zip(fine, fine[1:])]
    total, passed, index, result = sum(steps), 0, 0, []
    for n in range(count):
        goal = total * n / max(count - 1, 1)
        while index < len(steps) - 1 and passed + steps[index] < goal:
            passed += steps[index]
            index += 1
        a, b = fine[index], fine[index + 1]
        heading = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        result.append((*lerp(a, b, (goal - passed) / (steps[index] or 1)), heading))
    return result


def spaced(points, gap):
    """(x, y, heading) about every `gap` along the smooth curve through the points."""
    return along(points, max(2, round(length(points) / gap) + 1))


def taper(points, width, peak=0.5):
    """A brush stroke along the points: `width` across at the fraction `peak` of its length, pointed at the ends."""
    spine = along(points, 40)
    left, right = [], []
    for i, (x, y, heading) in enumerate(spine):
        t = i / (len(spine) - 1)
        rise = t / peak if t < peak else 1 if peak == 1 else (1 - t) / (1 - peak)
        half = width / 2 * math.sin(rise * math.pi / 2)
        left.append(polar(half, heading, (x, y)))
        right.append(polar(-half, heading, (x, y)))
    return polygon(left + right[::-1])
