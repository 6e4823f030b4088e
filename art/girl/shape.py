"""Where everything on the girl is. All scenes draw her from these, so she is one girl everywhere.

She is drawn in bust space: the studio's 768 by 1024 character layer with y counted down.
"""

from art.kit.svg import place

AXIS = 380
EYES = ((300, 420), (460, 420))
CHEEKS = ((288, 498), (472, 498))

# The skull and face, without ears or hair.
HEAD = ("M380 205C478 205 542 280 542 390C542 452 536 502 509 546C482 590 426 627 380 627"
        "C334 627 278 590 251 546C224 502 218 452 218 390C218 280 282 205 380 205Z")

EARS = ("M536 428C552 408 570 420 566 450C563 476 548 500 526 500Z"
        "M224 428C208 408 190 420 194 450C197 476 212 500 234 500Z")

# Neck, shoulders and upper arms. Hair that hangs behind her is cut out along this, so clothes cover it or follow it.
BUST = ("M336 580C338 660 334 690 298 708C255 730 182 732 150 778C122 818 116 920 110 1024H650"
        "C644 920 638 818 610 778C578 732 505 730 462 708C426 690 422 660 424 580Z")

# The dress-up shrinks the painted makeup by about this much, so the figure's head is shrunk to match.
FIGURE_SCALE = (0.265, 0.252)
FIGURE_OFFSET = (310.2 - 384 * FIGURE_SCALE[0], 124.9 - 420 * FIGURE_SCALE[1])

# Where the figure's legs meet her feet, in figure space.
ANKLES = ((289, 812), (333, 812))
ANKLE_WIDTH = 21


def layer_point(x, y):
    """A point of a character layer, whose y counts up, as a point of bust or figure space."""
    return (x, 1024 - y)


def on_figure(drawing):
    """Moves a drawing from bust space to figure space: the dress-up's character layer with y counted down."""
    return place(drawing, *FIGURE_OFFSET, FIGURE_SCALE)
