"""Where things are in the necklace scene: points of its layer with y counted down, as in a saved design."""

from art.girl.shape import layer_point
from art.kit.catalogue import Picture, around
from art.kit.palette import Tones

CHAIN_AT = layer_point(394, 614)
BUST_AT = layer_point(201, 255)

# From behind the neck, through the three left slots, the pendant's bail and the three right slots, and back.
DRAPE = [(366, 206), (326, 232), (270, 288), (230, 350), (223, 412), (252, 494), (306, 563), (392, 598),
         (479, 563), (533, 494), (558, 412), (553, 352), (519, 294), (468, 238), (430, 211)]

# The chain passes behind this. It is the display bust's neck, and the girl's too when she wears the design.
NECK = "M335 100H463C460 170 460 200 465 224Q470 250 440 290H356Q326 250 331 224C336 200 338 170 335 100Z"

# A slot's picture has the gem's seat at its centre, where the scene shows a gem's thumbnail at GEM_SCALE.
SLOT_SIZE = (80, 100)
GEM_SCALE = 0.3
# An item nearly fills the picture, which leaves room for only a narrow rim.
SLOT_RIM = 1.2

VELVET = Tones("#e3c4f7", "#b07ade", "#8248bd", "#592b94", "#3b1a6b")


def placed_at(point, drawing, width, height):
    """The picture of a drawing in scene coordinates, for a sprite that stands at `point`."""
    return Picture(drawing, around(point, width, height))
