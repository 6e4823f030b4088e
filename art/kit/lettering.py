"""Words as the game's signs show them."""

from art.kit.palette import TITLE_FONT, WHITE
from art.kit.svg import group, linear, text


def sign_text(words, size, tones):
    """White enamel letters raised from a surface of the given tones, centred on x = 0 and standing on y = 0."""
    edge = size * 0.16
    enamel = linear(WHITE, (0.6, WHITE), (1, tones.light), start=(0, -size * 0.75), end=(0, size * 0.2), absolute=True)
    return group(text(words, 0, size * 0.06, size, TITLE_FONT, tones.line, tones.line, edge),
                 text(words, 0, 0, size, TITLE_FONT, tones.line, tones.line, edge),
                 text(words, 0, 0, size, TITLE_FONT, enamel))
