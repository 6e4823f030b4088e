"""Drawings are strings of SVG, joined with + or group(). Coordinates are SVG's: y counts down.

Gradients, filters, clips and masks are named after their content and collected here, so a shape needs no
canvas: document() adds the definitions that a drawing refers to.
"""

import hashlib
import re
from xml.sax.saxutils import escape

_definitions = {}


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else value


def element(tag, content="", **attributes):
    """Any element; underscores in attribute names become hyphens, and None leaves one out."""
    listed = "".join(f' {name.strip("_").replace("_", "-")}="{_value(value)}"'
                     for name, value in attributes.items() if value is not None)
    return f"<{tag}{listed}>{content}</{tag}>"


def define(tag, content="", **attributes):
    """Files a definition and returns the url(...) that refers to it."""
    key = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[key] = element(tag, content, id=key, **attributes)
    return f"url(#{key})"


def document(drawing, box, size):
    used, pending = {}, [drawing]
    while pending:
        for key in re.findall(r"url\(#(d\w{12})\)", pending.pop()):
            if key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    return element("svg", element("defs", "".join(used.values())) + drawing, xmlns="http://www.w3.org/2000/svg",
                   width=size[0], height=size[1], viewBox=" ".join(map(str, box)), preserveAspectRatio="none")


def _stops(stops):
    """A stop is a colour (they spread evenly), (offset, colour) or (offset, colour, opacity)."""
    spelled = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
                   for offset, colour, *opacity in spelled)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """Top to bottom by default; points are fractions of the shape's box unless `absolute`."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def _shape(tag, fill, stroke, width, **attributes):
    if stroke:
        pen = dict(stroke=stroke, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
        attributes = pen | attributes
    return element(tag, fill=fill, **attributes)


def path(d, fill="none", stroke=None, width=2, **attributes):
    return _shape("path", fill, stroke, width, d=d, **attributes)


def line(d, stroke, width=2, **attributes):
    return path(d, "none", stroke, width, **attributes)


def ellipse(x, y, rx, ry, fill="none", stroke=None, width=2, **attributes):
    return _shape("ellipse", fill, stroke, width, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def circle(x, y, radius, fill="none", stroke=None, width=2, **attributes):
    return ellipse(x, y, radius, radius, fill, stroke, width, **attributes)


def rect(x, y, w, h, fill="none", stroke=None, width=2, corner=0, **attributes):
    return path(rounded(x, y, w, h, corner), fill, stroke, width, **attributes)


def rounded(x, y, w, h, corner=0):
    """The outline of a rectangle with round corners."""
    r = min(corner, w / 2, h / 2)
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{w - 2 * r}{arc} {r} {r}v{h - 2 * r}{arc} {-r} {r}"
            f"h{2 * r - w}{arc} {-r} {-r}v{2 * r - h}{arc} {r} {-r}Z")


def disc(x, y, radius):
    """The outline of a circle."""
    return rounded(x - radius, y - radius, 2 * radius, 2 * radius, radius)


def text(words, x, y, size, font, fill, stroke=None, width=2, **attributes):
    """Centred on x, standing on y; a stroke lies behind the letters."""
    return _shape("text", fill, stroke, width, content=escape(words), x=x, y=y, font_size=size, font_family=font,
                  **(dict(text_anchor="middle", paint_order="stroke") | attributes))


def group(*drawings, **attributes):
    """Each argument is a drawing or an iterable of drawings."""
    return element("g", "".join("".join(drawing) for drawing in drawings), **attributes)


def place(drawing, x=0, y=0, scale=1, turn=0):
    """Scales (by a number or a pair) and turns (degrees, clockwise) about (0, 0), then moves to (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(drawing, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({sx:g} {sy:g})")


def close_up(drawing, x, y, scale):
    """Brings the drawing's point (x, y) to (0, 0), and scales about it."""
    return place(place(drawing, -x, -y), scale=scale)


def mirrored(drawing, axis=0):
    return place(drawing, 2 * axis, 0, (-1, 1))


def both_sides(drawing, axis=0):
    return drawing + mirrored(drawing, axis)


def faded(drawing, opacity):
    return group(drawing, opacity=opacity)


def filtered(drawing, primitives):
    """Applies filter primitives over three times the drawing's box, which must have both a width and a height."""
    return group(drawing, filter=define("filter", primitives, x=-1, y=-1, width=3, height=3,
                                        color_interpolation_filters="sRGB"))


def blurred(drawing, radius):
    return filtered(drawing, element("feGaussianBlur", stdDeviation=radius))


def shadowed(drawing, colour, radius=4, offset=(0, 4), opacity=0.35):
    shadow = (element("feFlood", flood_color=colour, flood_opacity=opacity)
              + element("feComposite", in2="SourceAlpha", operator="in")
              + element("feGaussianBlur", stdDeviation=radius) + element("feOffset", dx=offset[0], dy=offset[1]))
    beneath = element("feMerge", element("feMergeNode") + element("feMergeNode", in_="SourceGraphic"))
    return filtered(drawing, shadow + beneath)


def glow(x, y, rx, ry, colour, opacity=1):
    """A spot that fades to nothing at its rim: a cheap soft light or shadow."""
    return ellipse(x, y, rx, ry, radial((0, colour, opacity), (0.5, colour, opacity * 0.55), (1, colour, 0)))


def inside(outline, *drawings):
    """What lies within the path `outline`."""
    return group(*drawings, clip_path=define("clipPath", element("path", d=outline)))


def masked(drawing, mask):
    """Shows the drawing where the drawing `mask` is white."""
    everywhere = dict(maskUnits="userSpaceOnUse", x=-4000, y=-4000, width=8000, height=8000)
    return group(drawing, mask=define("mask", mask, **everywhere))


def upon(surface, drawing):
    """The part of a drawing that falls on another."""
    return masked(drawing, filtered(surface, element("feColorMatrix", values="0 0 0 0 1 " * 3 + "0 0 0 1 0")))


def outside(outlines, *drawings):
    """What lies beyond every path in the list `outlines`."""
    return masked(group(*drawings), rect(-4000, -4000, 8000, 8000, "#fff") + group(path(d, "#000") for d in outlines))
