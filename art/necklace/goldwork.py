"""The goldsmith's techniques that chains, pendants, stones and charms share."""

from art.kit.curves import polar, polygon
from art.kit.jewels import DIAMOND, glint, wire
from art.kit.motifs import candy
from art.kit.palette import GOLD, WHITE
from art.kit.svg import circle, element, filtered, group, inside, line, linear, path, place, shadowed
from art.necklace.layout import VELVET

_CAST_SHADOW = "#3b1a52"


def oval(rx, ry):
    return f"M0 {-ry}A{rx} {ry} 0 0 1 0 {ry}A{rx} {ry} 0 0 1 0 {-ry}Z"


def enamel(outline, tones, rim=2.4, metal=GOLD):
    """Glassy colour in a cell of wire."""
    return (candy(outline, tones, 0) + inside(outline, place(line(outline, WHITE, rim * 0.7, opacity=0.6), rim, rim))
            + wire(outline, rim, metal))


def chip(radius, tones=DIAMOND):
    """A gem too small to show more than a few facets."""
    faces = (place(path("M0 0L-3.9-9.3H3.9Z", colour), turn=45 * n) for n, colour in enumerate(
        (tones.light, tones.mid, tones.dark, tones.mid, tones.dark, tones.light, tones.mid, tones.pale)))
    octagon = polygon([polar(5.2, 22.5 + 45 * n) for n in range(8)])
    table = path(octagon, linear(tones.light, tones.mid), tones.pale, 0.8)
    return place(group(faces, table, circle(0, 0, 10, "none", tones.line, 1.6), place(glint(6.5), -3, -3)),
                 scale=radius / 10)


def resting(drawing, height=3):
    """Gives a jewel the close shadow that it casts on what it lies on."""
    return shadowed(drawing, _CAST_SHADOW, height * 0.6, (0, height), 0.45)


def worn(drawing, spread=1.9):
    """A dark rim, which is a shadow on the bust, and at a fifth of the size parts a jewel from a dress or a tray."""
    rim = (element("feGaussianBlur", in_="SourceAlpha", stdDeviation=spread)
           + element("feComponentTransfer", element("feFuncA", type="linear", slope=4), result="spread")
           + element("feFlood", flood_color=VELVET.line, flood_opacity=0.8)
           + element("feComposite", in2="spread", operator="in"))
    return filtered(drawing, rim) + drawing
