"""Hanging cloth: a skirt is a surface with folds, on which prints and trims can be laid."""

import math
import random
from dataclasses import dataclass, replace

from art.kit.curves import polygon
from art.kit.modelling import CONTOUR, stroke
from art.kit.palette import mix
from art.kit.svg import blurred, group, inside, line, linear, path, place


def spread(count, first=-1, last=1):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


@dataclass(frozen=True)
class Skirt:
    """Cloth that hangs from `top` to `hem`, both (half width, y at the sides).

    A place on it is (u, v): u runs from -1 at the left edge to 1 at the right, v from 0 at the top to 1 at the hem.
    """

    top: tuple
    hem: tuple
    bell: float = 1.6  # 1 is a cone; more is a dome, less is a trumpet
    folds: int = 7
    ripple: float = 5  # how far the folds lift and drop the hem
    dip: tuple = (5, 24)  # how much lower the middle is than the sides, at the top and at the hem
    sway: float = 0

    def _phase(self, u):
        uneven = math.sin(4.3 * u + self.hem[1]) * 0.32 / self.folds
        return math.pi * self.folds * (u + uneven * (1 - u * u) + 1)

    def at(self, u, v):
        flare = 1 - abs(1 - v) ** self.bell if self.bell >= 1 else abs(v) ** (1 / self.bell)
        half = self.top[0] + (self.hem[0] - self.top[0]) * flare
        across = 0.55 * u + 0.45 * math.sin(u * math.pi / 2)
        wave, phase = self.ripple * v * v, self._phase(u)
        dip = (self.dip[0] + (self.dip[1] - self.dip[0]) * v) * math.cos(u * math.pi / 2)
        swell = 2 * (math.sin(phase / 2) ** 2 + 0.01) ** 0.6 - 1
        return (half * across + self.sway * v * v - wave * 0.6 * math.sin(phase) * (1 - u * u),
                self.top[1] + (self.hem[1] - self.top[1]) * v + dip + wave * swell)

    def row(self, v, count=0):
        return [self.at(u, v) for u in spread(count or self.folds * 16 + 1)]

    def seam(self, u, first=0, last=1, count=12):
        return [self.at(u, v) for v in spread(count, first, last)]

    def outline(self, first=0, last=1):
        return polygon(self.row(first) + self.seam(1, first, last, 30) + self.row(last)[::-1]
                       + self.seam(-1, last, first, 30))

    def _valleys(self):
        """The u of each inward fold, and of the edges."""
        us = spread(801)
        return [min(us, key=lambda u: abs(self._phase(u) - 2 * math.pi * n)) for n in range(self.folds + 1)]

    def shading(self, tones, gloss=0.75):
        chance = random.Random(self.hem[1])
        width = 2 * self.hem[0] / self.folds
        valleys = self._valleys()
        soft, crisp = [], []
        for u, after in zip(valleys, valleys[1:]):
            ridge = u + (after - u) * 0.42
            soft += [stroke(self.seam(after, chance.uniform(0, 0.15)), width * 0.5, tones.dark, 0.85, 1),
                     stroke(self.seam(ridge, 0.03), width * 0.42, tones.light, gloss, 0.75)]
            crisp += [stroke(self.seam(after, chance.uniform(0.2, 0.45)), width * 0.24, tones.dark, 0.6, 1),
                      stroke(self.seam(after - (after - u) * 0.14, chance.uniform(0.1, 0.5)), 1.5, tones.line, 0.55,
                             0.9),
                      stroke(self.seam(ridge, chance.uniform(0.15, 0.4), 0.96), width * 0.09, tones.pale, gloss * 0.6),
                      stroke(self.seam(u + (after - u) * 0.6, 0, chance.uniform(0.2, 0.4)), 1.6, tones.dark, 0.8, 0.1)]
        return blurred(group(soft), width / 9) + group(crisp)

    def drawn(self, tones, *prints, gloss=0.75, over=""):
        """The cloth in `tones`. Its `prints` lie under the folds' light and shade, and `over` above them."""
        edge = mix(tones.mid, tones.dark, 0.7)
        fill = linear((0, edge), (0.14, tones.mid), (0.36, mix(tones.mid, tones.light, 0.35)), (0.7, tones.mid),
                      (1, tones.dark), end=(1, 0))
        outline = self.outline()
        folds = group(self.shading(tones, gloss), opacity=0.62 if prints else 1)
        return (path(outline, fill) + inside(outline, *prints, folds, over) + line(outline, tones.line, CONTOUR))

    def band(self, first, last, fill, opacity=1):
        return path(self.outline(first, last), fill, opacity=opacity)

    def stripe(self, left, right, fill, opacity=1):
        return path(polygon(self.seam(left) + self.seam(right)[::-1]), fill, opacity=opacity)

    def laid(self, motif, u, v, scale=1, turn=0):
        """A motif about (0, 0) as it lies on the cloth: narrower where the skirt turns away."""
        return place(place(motif, turn=turn), *self.at(u, v), (scale * (1 - 0.4 * u ** 4), scale))

    def dotted(self, motif, rows, gap, first=0.1, last=0.93):
        """A motif repeated in staggered rows, about `gap` apart."""
        spots = []
        for n, v in enumerate(spread(rows, first, last)):
            step = gap / self.at(1, v)[0]
            spots += [self.laid(motif, (i + n % 2 / 2) * step, v) for i in range(-20, 20)
                      if abs((i + n % 2 / 2) * step) < 1]
        return group(spots)

    def strewn(self, motifs, count, first=0.1, last=0.95):
        """Motifs scattered evenly but without a pattern, larger and denser towards the hem."""
        chance = random.Random(count)
        return group(self.laid(chance.choice(motifs), (n * 0.618034 % 1) * 1.9 - 0.95,
                               first + (last - first) * (n / count) ** 0.65,
                               chance.uniform(0.55, 0.85) + 0.3 * n / count, chance.uniform(-25, 25))
                     for n in range(count))

    def ruffle(self, depth, tones):
        """A gathered frill sewn under the hem."""
        half, y = self.hem
        return Skirt((half - 7, y - 12), (half + depth * 0.35, y + depth), 1, round(half / 5.5), 2.6,
                     (self.dip[1], self.dip[1] + 3), self.sway).drawn(tones)

    def longer(self, length, wider=4, **changes):
        """A petticoat that shows below this skirt."""
        return replace(self, hem=(self.hem[0] + wider, self.hem[1] + length), **changes)
