"""The girl from the shoulders up: for hair tiles, the loading overlay, the splash and the app's icon."""

from art.girl.face import dressed_bust, face, open_smile
from art.girl.hair import hair_behind, hair_in_front
from art.girl.shape import AXIS
from art.kit.catalogue import asset, centred
from art.kit.curves import polar
from art.kit.jewels import pearl, set_gem, wire
from art.kit.motifs import flower, leaf, rose, sparkles
from art.kit.palette import CREAM, LEAF, LILAC, PINK, ROSE, SHADOW, SKY, WHITE
from art.kit.patterns import rayed, ringed
from art.kit.svg import both_sides, circle, disc, group, inside, line, linear, path, place, radial, shadowed
from art.kit.widgets import gold_edge

FRAME_RADIUS = 200


def portrait(style=0, happy=False):
    """Her bust wearing a hair style, in bust space."""
    return hair_behind(style) + dressed_bust() + face() + (open_smile() if happy else "") + hair_in_front(style)


def _rim():
    scallop = circle(0, -178, 17, linear(WHITE, PINK.light), PINK.dark, 1.5) + circle(0, -187, 2.6, PINK.mid)
    return (rayed(scallop, 36) + line(disc(0, 0, 167), linear(PINK.mid, PINK.dark), 24) + ringed(pearl(6.4), 60, 167)
            + gold_edge(disc(0, 0, 179), 5) + gold_edge(disc(0, 0, 154), 7))


def _garland():
    leaves = (place(leaf(LEAF, 19), *polar(radius, turn), 1, turn + lean)
              for radius, turn, lean in ((184, 128, -60), (160, 126, -115), (190, 152, -20)))
    return (both_sides(group(leaves) + place(flower(CREAM, 19, 8), *polar(170, 137))
                       + place(flower(LILAC, 22), *polar(170, 149)) + place(rose(ROSE, 27), *polar(170, 162)))
            + place(rose(PINK, 33), 0, 172))


def _crest():
    scroll = wire("M0-166C18-204 50-196 46-178C44-170 32-172 34-180", 5)
    return both_sides(scroll) + place(set_gem("heart", PINK, 36), 0, -174)


def framed_portrait():
    """Her happy face in a round frame about (0, 0), which reaches FRAME_RADIUS and a little shadow."""
    sky = path(disc(0, 0, 156), radial(WHITE, SKY.pale, LILAC.light))
    girl = place(place(portrait(happy=True), -AXIS, -440), 0, -8, 0.46, -5)
    twinkles = sparkles((-128, -26, 14), (124, -50, 16), (-104, -84, 9))
    return shadowed(sky + inside(disc(0, 0, 156), girl) + _rim() + _garland() + _crest(), SHADOW) + twinkles


@asset("Loading_girl_icon.png")
def loading_icon():
    return centred(framed_portrait(), 2 * FRAME_RADIUS + 16, 2 * FRAME_RADIUS + 40, shown_at=1)
