"""The name boards of the six places: lettered in English, and blank for the game to write other languages on."""

from art.kit.catalogue import asset, centred
from art.kit.lettering import sign_text
from art.kit.palette import LILAC, MINT, PINK, ROSE, SHADOW, SKY, WHITE, mix
from art.kit.svg import inside, linear, path, place, rect, shadowed
from art.kit.widgets import gold_edge

BOARDS = (("Necklace", PINK), ("Spa", MINT), ("Shoes", SKY), ("Makeup", ROSE), ("Camera", LILAC), ("Dress-up", SKY))
LEVELS = range(1, len(BOARDS) + 1)
OUTLINE = ("M0-24C20-24 30-20 60-20Q68-20 68-13Q75-10 75 0Q75 10 68 13Q68 20 60 20C30 20 20 24 0 24"
           "C-20 24-30 20-60 20Q-68 20-68 13Q-75 10-75 0Q-75-10-68-13Q-68-20-60-20C-30-20-20-24 0-24Z")
# The game's label stands this far above the picture's centre.
RAISES = {"Makeup": 8}
USUAL_RAISE = 5
# This board hangs by the screen's edge, and its word is short in every language.
WIDTHS = {"Spa": 0.76}


def _board(word, tones, lettering=""):
    face = (path(OUTLINE, linear(mix(tones.mid, tones.dark, 0.4), tones.dark, mix(tones.dark, tones.line, 0.6)))
            + inside(OUTLINE, rect(-80, -26, 160, 20, linear((0, WHITE, 0.5), (1, WHITE, 0.04)))))
    framed = place(face + gold_edge(OUTLINE, 3.6), scale=(WIDTHS.get(word, 1), 1))
    board = shadowed(framed, SHADOW, 1.2, (0, 3), 0.5) + lettering
    return centred(place(board, 0, -RAISES.get(word, USUAL_RAISE)), 160, 72)


@asset("LS_LevelBoard{}.png", LEVELS)
def lettered_board(level):
    word, tones = BOARDS[level - 1]
    return _board(word, tones, place(sign_text(word, 27, tones), 0, 8))


@asset("LS_LevelBoard{}1.png", LEVELS)
def blank_board(level):
    return _board(*BOARDS[level - 1])
