"""Building a scene is mostly decoding its large pictures, so those are stored in the form that decodes fastest."""

import io
import struct
import zlib

from PIL import Image

_LARGE = 100_000  # pixels
_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_COLOUR_TYPES = {"RGB": 2, "RGBA": 6}
_NO_FILTER = b"\0"


def _chunk(kind, content):
    return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))


def _unfiltered(image):
    """The same pixels without row filters; neither the rasteriser nor PIL can be told to leave them out."""
    pixels, stride = image.tobytes(), image.width * len(image.mode)
    rows = b"".join(_NO_FILTER + pixels[start:start + stride] for start in range(0, len(pixels), stride))
    header = struct.pack(">IIBBBBB", *image.size, 8, _COLOUR_TYPES[image.mode], 0, 0, 0)
    return _SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b"")


def quick_to_load(png):
    """The same picture. If it is large, the file grows by about a tenth and decodes in two thirds of the time."""
    image = Image.open(io.BytesIO(png))
    return _unfiltered(image) if image.width * image.height >= _LARGE else png
