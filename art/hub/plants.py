"""What the hub plants in the garden and floats over it."""

from art.kit.catalogue import asset, centred
from art.kit.motifs import flower, leaf
from art.kit.palette import CREAM, LEAF, LEMON, LILAC, PINK, SKY, Tones
from art.kit.scenery import blossom_tree, cloud
from art.kit.svg import faded, glow, group, line, place

# Deeper than the lawn, so that the trees stand out from it.
CROWN = Tones("#d8f7b0", "#7fd68a", "#3fb583", "#1f8570", "#17645c")
# The hub puts three of its four flowers behind shops. This far from their picture's centre, all stand on open lawn.
FLOWER_SHIFT = (60, 258)


@asset("Ls_Tree.png")
def tree():
    return centred(place(blossom_tree(CROWN, PINK, 1), 0, 62, 0.385), 116, 140)


@asset("flower.png")
def flowers():
    heads = ((-17, -6, 12, LILAC, 5), (17, -4, 12, CREAM, 10), (0, -18, 14, PINK, 5))
    clump = group(glow(0, 25, 28, 7, LEAF.line, 0.5),
                  (line(f"M0 25Q{x * 0.2} 8 {x} {y}", LEAF.dark, 2.4) for x, y, *_ in heads),
                  (place(leaf(LEAF, 12), side * 11, 19, turn=side * 60) for side in (-1, 1)),
                  (place(flower(tones, radius, petals, LEMON), x, y) for x, y, radius, tones, petals in heads))
    return centred(place(clump, *FLOWER_SHIFT), *(2 * shift + 68 for shift in FLOWER_SHIFT))


@asset("cloud.png")
def drifting_cloud():
    """It passes over the shops, which must show through."""
    return centred(faded(place(cloud(SKY), 0, 4, 0.8), 0.8), 168, 80)
