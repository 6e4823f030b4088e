"""The title girl's arms, in bust space: one waves, the other holds a blusher brush."""

from art.kit.curves import taper
from art.kit.jewels import metal
from art.kit.motifs import candy, heart
from art.kit.palette import GOLD, LILAC, PINK, SKIN, WHITE
from art.kit.svg import blurred, ellipse, glow, group, inside, line, linear, masked, path, place, rect, shadowed
from art.kit.widgets import pearls

ELBOW = (640, 1046)
WRIST = (714, 846)
SHADE = "#f0a98e"


def _flesh(outline, *details, contour=None):
    """Skin within the outline, rounded off along `contour`, which is all of the outline unless a joint is left open."""
    contour = contour or outline
    return (path(outline, "#ffdfc9") + inside(outline, blurred(line(contour, SHADE, 11, opacity=0.7), 6), *details)
            + line(contour, SKIN.line, 2.2))


def _crease(*course):
    return path(taper(course, 2.6), SKIN.line, opacity=0.6)


def waving_upper_arm():
    return _flesh("M512 860C540 940 580 1020 612 1066C634 1094 684 1072 672 1030C650 970 624 900 596 840Z",
                  glow(566, 910, 70, 34, SHADE))


def waving_forearm():
    """It fades out round the elbow, so that it blends with the upper arm however it turns."""
    edge = "M620 1010C626 950 672 902 691 840Q714 824 737 852C722 920 710 1000 676 1058Q660 1082 636 1079"
    blend = linear((0, WHITE, 0), (1, WHITE, 1), start=(622, 1056), end=(642, 1040), absolute=True)
    return masked(_flesh(edge + "L606 1050Z", contour=edge), rect(560, 800, 260, 320, blend))


def waving_hand():
    outline = ("M-22 14C-22-4-30-16-42-30C-52-42-60-58-72-70C-80-80-68-90-58-82C-48-75-42-64-32-58"
               "C-32-80-38-110-42-142C-43-156-27-158-24-145L-13-96L-10-160C-9-174 8-174 9-160L10-96L24-148"
               "C28-161 44-157 41-143L31-88L52-120C59-131 73-123 67-111C58-92 46-76 42-58"
               "C38-32 25-14 23 14Q0 26-22 14Z")
    palm = (glow(4, -50, 26, 28, "#ffa9a0", 0.5) + _crease((-28, -56), (-12, -42), (-7, -16))
            + _crease((-14, -72), (10, -68), (32, -70))
            + group(glow(x, y, 10, 14, "#ffa9a0", 0.5)
                    for x, y in ((-33, -144), (0, -160), (33, -146), (60, -116), (-66, -77))))
    return place(_flesh(outline, palm) + pearls([(-24, 10), (0, 18), (25, 10)], 5, 8), *WRIST, 1.06, 12)


def _brush():
    """Upright, with its grip at (0, 0)."""
    tuft = "M-17-104C-30-130-56-160-52-188C-44-226 44-226 52-188C56-160 30-130 17-104Z"
    hairs = (path(taper([(x * 0.25, -104), (x * 0.7, -156), (x, -208 + abs(x) * 0.4)], 3.4), colour, opacity=0.55)
             for x, colour in zip(range(-44, 45, 8), (LILAC.line, LILAC.pale) * 6))
    return (candy("M-14-72L-9 84Q0 100 9 84L14-72Z", LILAC._replace(light=LILAC.mid))
            + path(tuft, linear(PINK.light, LILAC.mid, LILAC.dark, LILAC.line), LILAC.line, 2.2)
            + inside(tuft, hairs, glow(0, -214, 54, 34, PINK.pale))
            + metal("M-19-108H19L15-66H-15Z", GOLD) + place(heart(PINK, 10), 0, -87))


def _fist():
    """The back of a hand whose fingers curl round the grip at (0, 0)."""
    edge = ("M-84-14C-64-16-52-34-34-44C-22-52-8-62 6-60C16-58 16-48 8-43C30-44 36-26 25-20C38-14 36 0 25 3"
            "C35 10 32 22 21 24C27 33 20 43 8 42C-16 44-56 36-80 30")
    gaps = (_crease((12, -44), (-6, -40), (-22, -32)) + _crease((28, -20), (8, -22), (-12, -18))
            + _crease((28, 3), (8, 1), (-12, 3)) + _crease((24, 24), (6, 22), (-10, 23)))
    nail = ellipse(3, -53, 8, 5, PINK.mid, PINK.dark, 1)
    return _flesh(edge + "Z", gaps, glow(-34, -4, 26, 20, SKIN.pale, 0.7), contour=edge) + nail + pearls(
        [(-80, -16), (-76, 8), (-76, 31)], 5, 8)


def holding_arm():
    arm = ("M164 860C152 920 136 1000 134 1050C134 1090 160 1104 196 1094C236 1082 270 1054 306 1034L286 992"
           "C258 1002 232 1008 210 1022C222 980 240 920 250 870Z")
    brush = place(_brush(), 358, 990, 0.94, 16)
    return (_flesh(arm, glow(204, 914, 70, 34, SHADE), _crease((216, 1018), (200, 1030), (188, 1046)))
            + shadowed(brush, PINK.line, 6, (3, 7)) + place(_fist(), 356, 990, 1, -10))
