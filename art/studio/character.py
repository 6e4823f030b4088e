"""The studio's girl in layers, and the makeup pictures that the brushes uncover."""

from art.girl import face
from art.girl.blushes import blush
from art.girl.eye_shadows import eye_shadow
from art.girl.shape import layer_point
from art.kit.catalogue import Picture, around, asset
from art.kit.palette import WHITE
from art.kit.svg import circle

ITEMS = range(1, 11)
# Lipstick files count from 2, after the natural lips.
LIPSTICK_FILES = range(2, 11)

# Where the scene centres each kind of picture in the character layer, and the picture's size.
BODY = ((384, 512), 768, 1024)
EYES = ((379, 604), 286, 88)
LINER = ((378.5, 614), 297, 72)
LASHES = ((379, 613), 350, 132)
BROWS = ((384, 650), 284, 80)
LIPS = ((382, 464), 120, 56)
EYE_SHADOW = ((380, 623.5), 340, 131)
BLUSH = ((379, 526), 310, 92)


def layer(drawing, centre, width, height):
    """The picture of a drawing that the scene will centre on a point of its character layer."""
    return Picture(drawing, around(layer_point(*centre), width, height))


@asset("character_1_Body.png")
def body():
    return layer(face.dressed_bust() + face.head(), *BODY)


@asset("character_1_eye_back.png")
def eye_whites():
    return layer(face.eye_whites(), *EYES)


@asset("Makeup_EyeBall_Def_1.png")
@asset("Makeup_EyeBall_{}.png", ITEMS)
def lenses(k=0):
    return layer(face.irises(k), *EYES)


@asset("Makeup_Liner_Use_1.png")
def liner():
    return layer(face.liner(), *LINER)


@asset("Makeup_EyeBrow_Def_1.png")
def brows():
    return layer(face.brows(), *BROWS)


@asset("Makeup_EyeLash_Def_1.png")
@asset("Makeup_EyeLash_Use_{}.png", ITEMS)
def lashes(k=0):
    return layer(face.lashes(k), *LASHES)


@asset("Makeup_Lip_Use_Def_1.png")
@asset("Makeup_Lip_Use_{}.png", LIPSTICK_FILES)
def lips(number=1):
    return layer(face.lips(number - 1), *LIPS)


@asset("Makeup_EyeShadow_Use_{}.png", ITEMS)
def eye_shadows(k):
    return layer(eye_shadow(k), *EYE_SHADOW)


@asset("Makeup_blush_Use_{}.png", ITEMS)
def blushes(k):
    return layer(blush(k), *BLUSH)


@asset("Default_Visit.png")
def no_makeup():
    return Picture("", (0, 0, 4, 4))


@asset("Pencil_Brush.png")
def brush_footprint():
    return Picture(circle(0, 0, 36, WHITE), around((0, 0), 72, 72))
