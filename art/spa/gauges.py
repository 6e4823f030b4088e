"""Pictures that are never seen. Their sizes say how near a tool must come, and are generous for small hands."""

from art.kit.catalogue import asset, centred
from art.kit.palette import WHITE
from art.kit.svg import circle, radial, rect

HIT_BOXES = {
    "pimplyeDumy": (56, 78),  # Tall, because the honey brush counts dots well below the place that it uncovers.
    "pimplyeDumy2": (8, 8),
    "DummyForShower": (120, 520),
}


@asset("{}.png", HIT_BOXES)
def hit_box(name):
    width, height = HIT_BOXES[name]
    return centred(rect(-width / 2, -height / 2, width, height, WHITE), width, height)


@asset("White_Dot.png")
def rubbing_stamp():
    return centred(circle(0, 0, 26, radial((0.55, WHITE), (0.8, WHITE, 0.12), (1, WHITE, 0))), 52, 52)
