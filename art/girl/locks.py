"""Locks of hair, and what is made of them: sheets, braids, ringlets, curls and buns.

A course is a curve written as "x,y x,y ...". Every maker returns a list of locks, the hindmost first.
"""

import math
import random
from typing import NamedTuple

import numpy as np

from art.girl.shape import AXIS
from art.kit.curves import along, bezier, lerp, polar, polygon
from art.kit.palette import WHITE, mix
from art.kit.svg import blurred, group, inside, line, masked, path, place

STEPS = 72


class Lock(NamedTuple):
    """A ribbon between two edges that run from root to tip; it catches the light at the fractions `shine`."""

    near: list
    far: list
    shine: tuple = (0.4,)
    shade: float = 0

    def at(self, down, across):
        position = min(max(down, 0), 1) * STEPS
        i = min(int(position), STEPS - 1)
        return lerp(lerp(self.near[i], self.near[i + 1], position - i),
                    lerp(self.far[i], self.far[i + 1], position - i), across)

    def outline(self):
        return polygon(self.near + self.far[::-1])

    def length(self):
        middle = [self.at(i / 16, 0.5) for i in range(17)]
        return sum(map(math.dist, middle, middle[1:]))

    def breadth(self):
        return max(map(math.dist, self.near, self.far))

    def streak(self, middle, reach, across, share):
        """The outline of a pointed sliver that follows the hair and takes `share` of the lock's width."""
        samples = [(middle + reach * (i / 14 - 1), share / 2 * math.sin(math.pi * i / 28)) for i in range(29)]
        return polygon([self.at(down, across - half) for down, half in samples]
                       + [self.at(down, across + half) for down, half in reversed(samples)])

    def moved(self, move):
        return self._replace(near=[move(*p) for p in self.near], far=[move(*p) for p in self.far])


def points(course):
    return [tuple(map(float, pair.split(","))) for pair in course.split()]


def _sampled(knots):
    """The spline through the knots, with as many samples between any two, so that like courses keep in step."""
    last = len(knots) - 1
    system = 4 * np.eye(last + 1) + np.eye(last + 1, k=1) + np.eye(last + 1, k=-1)
    system[0, 0] = system[last, last] = 2
    padded = np.array([knots[0], *knots, knots[-1]])
    handles = np.linalg.solve(system, padded[2:] - padded[:-2])
    leaving, arriving = (knots + handles).tolist(), (knots - handles).tolist()
    samples = []
    for step in range(STEPS + 1):
        position = step / STEPS * last
        i = min(int(position), last - 1)
        samples.append(bezier([knots[i], leaving[i], arriving[i + 1], knots[i + 1]], position - i))
    return samples


def flipped(locks):
    return [lock.moved(lambda x, y: (2 * AXIS - x, y)) for lock in locks]


def paired(locks):
    return locks + flipped(locks)


def shaded(locks, shade):
    return [lock._replace(shade=lock.shade + shade) for lock in locks]


def _about(spine, width, peak, shine):
    near, far = [], []
    for i, (x, y, heading) in enumerate(along(spine, STEPS + 1)):
        t = i / STEPS
        swell = math.sin(min(t / peak, (1 - t) / (1 - peak)) * math.pi / 2)
        near.append(polar(width / 2 * swell, heading, (x, y)))
        far.append(polar(-width / 2 * swell, heading, (x, y)))
    return Lock(near, far, shine)


def tress(course, width, peak=0.45, shine=(0.4,)):
    """One loose lock, pointed at both ends and `width` across at the fraction `peak` of its length."""
    return [_about(_sampled(points(course))[::3], width, peak, shine)]


def sheet(*courses, count, shine, tips=0.25, ragged=0.08):
    """Hair combed between courses of equally many points, as `count` locks; the first course ends up in front.

    The last fraction `tips` of each lock narrows to a point, and a lock may stop short by `ragged`.
    """
    guides = [_sampled(points(course)) for course in courses]
    bands = [Lock(a, b) for a, b in zip(guides, guides[1:])]
    chance = random.Random(courses[0])

    def at(down, across):
        position = min(max(across, 0), 1) * len(bands)
        i = min(int(position), len(bands) - 1)
        return bands[i].at(down, position - i)

    seams = [0, *((n + chance.uniform(-0.28, 0.28)) / count for n in range(1, count)), 1]
    locks = []
    for n in reversed(range(count)):
        low, high = max(seams[n] - 0.2 / count, 0), min(seams[n + 1] + 0.1 / count, 1)
        end, aim = 1 - ragged * chance.uniform(0, 0.4 if n % 2 == 0 else 1), (low + high) / 2
        near, far = [], []
        for i in range(STEPS + 1):
            closing = max(0, 1 - (1 - i / STEPS) / tips) ** 2.2 if tips else 0
            near.append(at(end * i / STEPS, low + (aim - low) * closing))
            far.append(at(end * i / STEPS, high + (aim - high) * closing))
        locks.append(Lock(near, far, tuple(t / end for t in shine), chance.uniform(0, 0.1)))
    return locks


def _stations(course, count, first, last):
    """Places on a course for links that shrink from `first` to `last` across: (frame, index), the lowest first.

    A frame turns (sideways, onward), in link widths, into a point.
    """
    spine = along(points(course), 200)
    widths = [first + (last - first) * i / (count - 1) for i in range(count)]
    for i in reversed(range(count)):
        x, y, heading = spine[round(199 * sum(widths[:i]) / sum(widths[:-1]))]
        yield (lambda side, on, x=x, y=y, heading=heading, width=widths[i]:
               polar(on * width, heading + 90, polar(side * width, heading, (x, y)))), i


def braid(course, count, first, last):
    link = ((0.16, -0.62), (0.29, -0.32), (0.25, 0.02), (0.1, 0.26), (-0.08, 0.42))
    return [_about([frame(side * (-1) ** i, on) for side, on in link], 0.5 * math.dist(frame(0, 0), frame(1, 0)),
                   0.45, (0.45,)) for frame, i in _stations(course, count, first, last)]


def ringlet(course, count, first, last):
    """A corkscrew: slanting turns in front, their darker returns behind, and a curled end."""
    def coil(frame, upper, lower, shade):
        return Lock(*(_sampled([frame(*p) for p in points(edge)]) for edge in (upper, lower)), (0.48,), shade)

    frames = [frame for frame, _ in _stations(course, count, first, last)]
    end = _about([frames[0](*p) for p in points("-.3,.2 .1,.5 .25,.85 0,1.1 -.25,1")], last * 0.36, 0.3, (0.5,))
    returns = [coil(frame, "-.42,.1 0,.1 .4,.2", "-.4,.45 0,.62 .42,.62", 0.6) for frame in frames[1:]]
    turns = [coil(frame, ".38,-.56 .3,-.42 0,-.28 -.3,-.16 -.46,.1", ".42,-.52 .5,-.05 .14,.32 -.3,.48 -.48,.2", 0)
             for frame in frames]
    return [end] + returns + turns


def curl(x, y, radius, turn, way=1):
    """A round spiral, wound clockwise for `way` 1, which shines where it faces the upper left."""
    def spiral(start, sweep, outer, inner, width):
        spine = [polar(radius * (outer + (inner - outer) * (i / 15) ** 1.6),
                       turn + way * (start + sweep * i / 15), (x, y))
                 for i in range(16)]
        return _about(spine, radius * width, 0.4, (((-25 - turn) * way - start) % 360 / sweep,))

    core = _about([(x, y - radius * 0.7), (x, y + radius * 0.7)], radius * 1.4, 0.5, ())
    return shaded([core, spiral(150, 400, 0.55, 0.25, 0.6)], 0.45) + [spiral(0, 480, 0.72, 0.2, 0.66)]


def bun(x, y, radius, turn=0):
    """A ball twisted up from its base, with one lock wrapped round it."""
    twist = sheet("0,1 -.71,.71 -1,0 -.71,-.71 0,-1", "0,1 -.5,.55 -.4,-.05 .1,-.55 .3,-.95",
                  "0,1 .05,.6 .35,.1 .6,-.4 .4,-.9", "0,1 .71,.71 1,0 .75,-.66 .1,-.99",
                  count=6, shine=(0.62,), tips=0, ragged=0)
    wrap = sheet("-1,.1 -.7,.74 0,1 .72,.7 1,-.1", "-1,-.02 -.55,.3 0,.32 .6,.1 .97,-.25",
                 count=2, shine=(0.4,), tips=0, ragged=0)
    return [lock.moved(lambda u, v: polar(-v * radius, turn, polar(u * radius, turn + 90, (x, y))))
            for lock in twist + wrap]


def _gloss(lock, tones, chance):
    """At each shine, a soft sheen under a comb of bright slivers."""
    length, slivers = lock.length(), max(3, round(lock.breadth() / 7))
    reach = min(58, length * 0.24) / length
    sheen = group(path(lock.streak(t, reach * 1.5, 0.5, 0.85), tones.light) for t in lock.shine)
    comb = (path(lock.streak(t + chance.uniform(-0.22, 0.22) * reach, reach * chance.uniform(0.4, 1),
                             0.14 + 0.72 * (i + chance.random()) / slivers, chance.uniform(0.35, 0.8) / slivers),
                 tones.pale, opacity=chance.uniform(0.4, 0.9) * (1 if t == lock.shine[0] else 0.7))
            for t in lock.shine for i in range(slivers))
    gleam = group(path(lock.streak(t, reach * 0.8, 0.5, 0.6), tones.pale, opacity=0.5) for t in lock.shine)
    return blurred(sheen + gleam, 4) + group(comb)


def _strands(lock, tones, chance):
    count = max(2, round(lock.breadth() / 11))
    return group(path(lock.streak(chance.uniform(0.3, 0.7), chance.uniform(0.25, 0.45), (i + chance.random()) / count,
                                  chance.uniform(1.4, 3) / lock.breadth()), colour, opacity=0.36)
                 for i in range(count) for colour in (tones.dark, tones.light))


def _painted(lock, tones):
    chance = random.Random(lock.outline())
    tones = tones._make(mix(tone, deeper, min(lock.shade, 1))
                        for tone, deeper in zip(tones, (tones.mid, tones.dark, *[tones.line] * 3)))
    edges = polygon(lock.near)[:-1] + polygon(lock.far)[:-1]
    depth = min(lock.breadth() * 0.3, 15)
    troughs = [(a + b) / 2 for a, b in zip(lock.shine, lock.shine[1:])]
    hollows = line(edges, tones.dark, depth, opacity=0.8) + group(
        path(lock.streak(t, min(0.3, 60 / lock.length()), 0.5, 1.2), tones.dark, opacity=0.6) for t in [0, *troughs])
    surface = blurred(hollows, depth / 3) + _strands(lock, tones, chance) + _gloss(lock, tones, chance)
    return (path(lock.outline(), tones.mid) + inside(lock.outline(), surface)
            + line(edges, mix(tones.dark, tones.line, 0.6), 1.5, opacity=0.8))


def silhouette(locks, colour, rim=4.5):
    return group(path(lock.outline(), colour, colour, rim) for lock in locks)


def painted(locks, tones):
    """The locks inside one contour, each shading those beneath it."""
    layers = (place(blurred(path(lock.outline(), tones.line, opacity=0.5), 4), 0, 4) + _painted(lock, tones)
              for lock in locks)
    return silhouette(locks, tones.line) + masked(group(layers), silhouette(locks, WHITE, 0))
