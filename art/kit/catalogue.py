"""The list of assets: each file name with the function that makes it."""

import io
import subprocess
from dataclasses import dataclass
from functools import partial

from PIL import Image

from art.kit import svg

RECIPES = {}

# The design area is stretched over a 3:5 window, where this vertical scale gives true proportions.
TRUE_SCALE = 0.8


def encoded(image):
    """A PIL image as the bytes of a PNG file."""
    file = io.BytesIO()
    image.save(file, "PNG")
    return file.getvalue()


@dataclass
class Picture:
    """The part `box` = (left, top, width, height) of a drawing, at `scale` pixels per unit on each axis."""

    drawing: str
    box: tuple
    scale: tuple = (1, 1)

    def png(self):
        size = [round(extent * factor) for extent, factor in zip(self.box[2:], self.scale)]
        if "<text" in self.drawing and self.scale[0] != self.scale[1]:
            # The rasteriser centres text wrongly under an uneven scale, so lettering is squeezed afterwards.
            return encoded(Picture(self.drawing, self.box, (2, 2)).image().resize(size, Image.LANCZOS))
        source = svg.document(self.drawing, self.box, size).encode()
        return subprocess.run(["rsvg-convert"], input=source, stdout=subprocess.PIPE, check=True).stdout

    def image(self):
        return Image.open(io.BytesIO(self.png()))


def around(centre, width, height):
    """The box of the given size about a point: a sprite is placed by the centre of its picture."""
    return (centre[0] - width / 2, centre[1] - height / 2, width, height)


def centred(drawing, width, height, shown_at=TRUE_SCALE):
    """A drawing made in true proportions about (0, 0), for a sprite whose vertical scale is `shown_at`."""
    return Picture(drawing, around((0, 0), width, height), (1, TRUE_SCALE / shown_at))


def backdrop(drawing):
    """A 768 by 1280 view of a whole place, squeezed to the design area. It must be opaque throughout."""
    return Picture(drawing, (0, 0, 768, 1280), (1, TRUE_SCALE))


def asset(name, keys=None):
    """Enters the decorated function as the maker of `name`; it returns a Picture, bytes or text.

    With `keys`, `name` holds a {} and the function is called with each key: a number, or a part of a name.
    """

    def enter(make):
        made = {name: make} if keys is None else {name.format(key): partial(make, key) for key in keys}
        for file, recipe in made.items():
            if file in RECIPES:
                raise ValueError(f"{file} has two makers")
            RECIPES[file] = recipe
        return make

    return enter


def render(made):
    if isinstance(made, Picture):
        return made.png()
    return made.encode() if isinstance(made, str) else made
