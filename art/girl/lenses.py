"""Her own irises (0) and the ten lenses, in bust space."""

from typing import Callable, NamedTuple

from art.girl.glitter import twinkle
from art.girl.shape import EYES
from art.kit.curves import polar, polygon, taper
from art.kit.palette import WHITE, mix
from art.kit.patterns import rayed
from art.kit.svg import circle, disc, ellipse, faded, glow, group, inside, line, linear, path, place, radial

RADIUS = 32
# The irises sit a little towards the nose, so that she looks at the player and not through them.
SQUINT = 4
PUPIL = "#120818"


def _fibres(colour):
    return group(path(taper([polar(15, a), polar(21, a + 1), polar(25 + a % 4, a)], 1.7), colour, opacity=0.6)
                 for a in range(0, 360, 15))


def _rays(colour):
    return path(polygon([polar(28 if i % 2 else 16, i * 15) for i in range(24)]), colour, opacity=0.8)


def _petals(colour):
    return rayed(ellipse(0, -19, 6.2, 9, colour, WHITE, 0.8, opacity=0.75), 9)


def _beads(colour):
    return group(circle(*polar(23, a), 2.7, colour) + circle(*polar(18, a + 15), 1.3, WHITE) for a in range(0, 360, 30))


def _swirl(colour):
    return group(path(taper([polar(14, a), polar(22, a + 22), polar(28, a + 58)], 4), colour, opacity=0.85)
                 for a in range(0, 360, 40))


def _galaxy(colour):
    return group(twinkle(*polar(20 + a % 5, a), 4 + a % 3, colour) + circle(*polar(26, a + 18), 1, WHITE)
                 for a in range(10, 360, 37))


def _star(colour):
    return path(polygon([polar(17 if i % 2 else 29, 180 + i * 36) for i in range(10)]), colour, WHITE, 1, opacity=0.85)


def _heart(colour):
    return path("M0 27C-10 19-25 9-25-6C-25-21-7-25 0-14C7-25 25-21 25-6C25 9 10 19 0 27Z", colour, WHITE, 1.2)


def _snowflake(colour):
    arm = line("M0-14V-28M-5-25L0-20L5-25", colour, 1.8)
    return rayed(arm, 8)


def _rainbow(colour):
    hues = ("#8f7bff", "#c56bff", "#ff62a8", "#ff9c55", "#ffe85c", "#6fe58a", "#4fd3ff", "#5b9bff")
    return group(glow(*polar(22, 45 * i), 15, 15, hue) for i, hue in enumerate(hues)) + faded(_fibres(colour), 0.6)


class Lens(NamedTuple):
    deep: str
    mid: str
    bright: str
    pattern: Callable


LENSES = (
    Lens("#123a6b", "#2a8ad0", "#9df0ff", _fibres),
    Lens("#0d4527", "#25a24e", "#d3fa78", _rays),
    Lens("#38157a", "#8748e0", "#efc6ff", _petals),
    Lens("#40190c", "#93481a", "#f5b862", _fibres),
    Lens("#7c1150", "#ee4799", "#ffb9dc", _heart),
    Lens("#064a55", "#10b0ad", "#b6ffe9", _swirl),
    Lens("#7a3a08", "#e8941a", "#fff08a", _star),
    Lens("#141252", "#3a38c4", "#ffe9a8", _galaxy),
    Lens("#36425f", "#8499b8", "#f2fbff", _snowflake),
    Lens("#235040", "#6cc08e", "#fff6c8", _beads),
    Lens("#3b2a80", "#8f7bff", "#ffffff", _rainbow),
)


def iris(k=0):
    """One iris about (0, 0), with its pupil and catchlights."""
    lens = LENSES[k]
    outline = disc(0, 0, RADIUS)
    depth = inside(outline, glow(0, 21, 26, 17, lens.bright, 0.9), lens.pattern(lens.bright),
                   glow(0, -27, 44, 27, lens.deep, 0.95))
    limbus = radial((0.78, lens.deep, 0), (0.95, lens.deep), (1, mix(lens.deep, PUPIL, 0.5)))
    pupil = glow(0, -1, 21, 21, lens.deep, 0.8) + circle(0, -1, 15, linear(PUPIL, mix(lens.deep, PUPIL, 0.6)))
    lights = (glow(-11, -12, 14, 14, WHITE, 0.35) + place(ellipse(0, 0, 7.5, 6.5, WHITE), -11, -10, turn=-35)
              + circle(12, 10, 3.6, WHITE, opacity=0.95) + twinkle(13, -10, 4, WHITE))
    return path(outline, linear(lens.deep, lens.mid, lens.mid)) + depth + path(outline, limbus) + pupil + lights


def irises(k=0):
    """Both irises; they lie between the eye whites and the head."""
    return group(place(iris(k), x + shift, y - 1, 1.03) for (x, y), shift in zip(EYES, (SQUINT, -SQUINT)))
