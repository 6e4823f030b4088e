"""The game's colours: warm pastels with gold accents. Contours take a deep tone of their fill, never black."""

from typing import NamedTuple


class Tones(NamedTuple):
    """One material, from its highlight to its contour."""

    pale: str
    light: str
    mid: str
    dark: str
    line: str


PINK = Tones("#fff0f7", "#ffbcdc", "#ff82ba", "#e84a95", "#b02a6d")
ROSE = Tones("#ffe3e6", "#ff9aa8", "#f9546f", "#d42450", "#96163c")
PEACH = Tones("#fff3e8", "#ffd0ad", "#ffa477", "#ee7650", "#b44c34")
LEMON = Tones("#fffde6", "#fff2a3", "#ffdd57", "#f2b52a", "#b57d17")
LEAF = Tones("#eefbd9", "#bdec94", "#82d069", "#47a356", "#2c7247")
MINT = Tones("#ecfff8", "#b2f3dd", "#6bdcbc", "#2db49b", "#1b7f73")
SKY = Tones("#edf9ff", "#b5e4ff", "#72c1fa", "#4190e2", "#2c60ab")
LILAC = Tones("#f7f0ff", "#dcc6ff", "#b692f6", "#8a5fdc", "#5e3aa6")
GOLD = Tones("#fffbe0", "#ffe78f", "#f8c445", "#d8921f", "#965a14")
SILVER = Tones("#ffffff", "#eef0fa", "#c6cae2", "#9297bd", "#62668f")
CREAM = Tones("#ffffff", "#fffaf6", "#fbe9ea", "#e8c8d6", "#b98aa6")
SKIN = Tones("#fff2e6", "#ffe2cd", "#fbcbae", "#eda88c", "#c97f68")
CHESTNUT = Tones("#f6bd7c", "#d2803c", "#a3501f", "#702f18", "#481c14")

WHITE = "#ffffff"
SHADOW = "#6b2a66"
INK = "#3a1a2c"

TITLE_FONT = "Leckerli One"


def mix(a, b, amount):
    """The colour `amount` of the way from a to b."""
    channels = [(int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(p + (q - p) * amount):02x}" for p, q in channels)


def tones(colour):
    """A material around any middle tone."""
    return Tones(mix(colour, WHITE, 0.85), mix(colour, WHITE, 0.45), colour,
                 mix(colour, "#4a1450", 0.25), mix(colour, "#38103c", 0.52))
