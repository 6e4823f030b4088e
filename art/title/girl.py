"""The title's girl as a skeleton: her parts, the bones they hang on, and the page they are packed into."""

import json
from typing import NamedTuple

from PIL import Image

from art.girl.face import LEFT, RIGHT, closed_eyes, face, open_smile
from art.girl.hair import beneath_hair, hair_behind, hair_in_front
from art.girl.shape import AXIS
from art.kit.catalogue import Picture, asset, encoded
from art.kit.palette import WHITE
from art.kit.svg import both_sides, close_up, group, inside, linear, masked, rect, rounded
from art.title import girl_arms as arms
from art.title.girl_dress import HEM_Y, WAIST_Y, bodice, skirt, sleeve
from art.title.girl_motion import animations

# The point of bust space that is the skeleton's origin, and points per unit of bust space.
ORIGIN = (459, 1540)
SCALE = 0.68
CANVAS = (-320, -980, 640, 1000)

PAGE = "Pinkora.png"
PAGE_WIDTH = 1024
PADDING = 2

NECK = (AXIS, 630)
HEAD_TILT = -4

# Each bone's parent and its joint in bust space.
BONES = {
    "root": (None, ORIGIN),
    "skirt": ("root", (AXIS, HEM_Y)),
    "chest": ("root", (AXIS, WAIST_Y)),
    "head": ("chest", NECK),
    "left_tress": ("head", (180, 550)),
    "right_tress": ("head", (566, 526)),
    "forearm": ("chest", arms.ELBOW),
    "hand": ("forearm", arms.WRIST),
}


class Part(NamedTuple):
    name: str
    bone: str
    picture: Image.Image
    centre: tuple
    opacity: int


def _tilted(drawing):
    return group(drawing, transform=f"rotate({HEAD_TILT} {NECK[0]} {NECK[1]})")


def _fading(drawing, whole_y, gone_y):
    """Hair is cut with a long fade, so that the halves of a swaying lock blend."""
    fade = linear((0, WHITE, 1), (1, WHITE, 0), start=(0, whole_y), end=(0, gone_y), absolute=True)
    return masked(drawing, rect(0, 0, 768, 1024, fade))


def _drawings():
    """(name, bone, drawing, opacity at rest), from back to front."""
    behind, in_front = hair_behind(0), hair_in_front(0, shadow=False)
    lengths = _fading(in_front, 510, 490)
    head = _fading(behind, 380, 400) + face() + _fading(hair_in_front(0), 510, 570)
    torso = arms.waving_upper_arm() + bodice() + arms.holding_arm() + both_sides(sleeve(), AXIS)
    return (
        ("back_hair", "head", _tilted(_fading(behind, 380, 370)), 1),
        ("skirt", "skirt", skirt(), 1),
        ("torso", "chest", torso, 1),
        ("left_tress", "left_tress", _tilted(inside(rounded(0, 0, AXIS, 1024), lengths)), 1),
        ("right_tress", "right_tress", _tilted(inside(rounded(AXIS, 0, AXIS, 1024), lengths)), 1),
        ("head", "head", _tilted(head), 1),
        ("left_lid", "head", _tilted(beneath_hair(0, closed_eyes(LEFT))), 0),
        ("right_lid", "head", _tilted(beneath_hair(0, closed_eyes(RIGHT))), 0),
        ("laugh", "head", _tilted(open_smile()), 0),
        ("forearm", "forearm", arms.waving_forearm(), 1),
        ("hand", "hand", arms.waving_hand(), 1),
    )


def _parts():
    """Each drawing cropped to its pixels, with its centre in skeleton space."""
    parts = []
    for name, bone, drawing, opacity in _drawings():
        posed = close_up(drawing, *ORIGIN, SCALE)
        canvas = Picture(posed, CANVAS).image().convert("RGBA")
        left, top, right, bottom = canvas.getchannel("A").getbbox()
        centre = (CANVAS[0] + (left + right) / 2, -CANVAS[1] - (top + bottom) / 2)
        parts.append(Part(name, bone, canvas.crop((left - 1, top - 1, right + 1, bottom + 1)), centre, opacity))
    return parts


def _regions(parts):
    """Packs the parts on shelves, the tallest first."""
    regions, x, y, shelf = {}, PADDING, PADDING, 0
    for part in sorted(parts, key=lambda part: -part.picture.height):
        width, height = part.picture.size
        if x + width + PADDING > PAGE_WIDTH:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        regions[part.name] = (x, y, width, height)
        x, shelf = x + width + PADDING, max(shelf, height)
    return regions


def _joint(bone):
    x, y = BONES[bone][1]
    return (round((x - ORIGIN[0]) * SCALE), round((ORIGIN[1] - y) * SCALE))


def _on_bone(point, bone):
    return {axis: value - joint for axis, value, joint in zip("xy", point, _joint(bone))}


@asset(PAGE)
def page():
    parts = _parts()
    regions = _regions(parts)
    sheet = Image.new("RGBA", (PAGE_WIDTH, max(top + height for _, top, _, height in regions.values()) + PADDING))
    for part in parts:
        sheet.paste(part.picture, regions[part.name][:2])
    return encoded(sheet)


@asset("Pinkora.atlas")
def atlas():
    return json.dumps({"page": PAGE, "regions": _regions(_parts())}) + "\n"


@asset("Pinkora.json")
def skeleton():
    bones = [{"name": name, **({"parent": parent} if parent else {}), **_on_bone(_joint(name), parent or name)}
             for name, (parent, _) in BONES.items()]
    slots = [{"name": part.name, "bone": part.bone, "region": part.name, **_on_bone(part.centre, part.bone),
              "opacity": part.opacity} for part in _parts()]
    return json.dumps({"bones": bones, "slots": slots, "animations": animations()}) + "\n"
