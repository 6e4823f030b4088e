"""The language popup: a tray of cards, each with a flag and the language's own name."""

from art.controls import icons
from art.controls.buttons import symbol_button
from art.kit.catalogue import asset, centred
from art.kit.curves import polar, polygon
from art.kit.motifs import butterfly, sparkle
from art.kit.palette import GOLD, LILAC, PINK, SKY, WHITE
from art.kit.scenery import posy, twinkles
from art.kit.svg import both_sides, circle, group, inside, line, linear, path, place, radial, rect, text
from art.kit.widgets import gold_edge, panel, tile

RED, BLUE, YELLOW, GREEN, NAVY, CHARCOAL = "#ec3a4c", "#2f62c9", "#ffd23f", "#23a060", "#27408f", "#3b3345"
ROUND_SANS, EAST_ASIAN = "Comfortaa", "WenQuanYi Micro Hei"

# Flags are drawn 72 by 48 about (0, 0).
FLAG = "M-36-22C-14-30 14-16 36-24V22C14 30-14 16-36 24Z"


def _bands(*colours):
    step = 52 / len(colours)
    return group(rect(-40, n * step - 26, 80, step + 1, colour) for n, colour in enumerate(colours))


def _star(x, y, radius):
    return path(polygon([polar(radius * (0.4 if n % 2 else 1), n * 36, (x, y)) for n in range(10)]), YELLOW)


def _china():
    return _bands(RED) + _star(-22, -9, 9) + group(_star(*polar(16, turn, (-22, -9)), 3) for turn in (55, 80, 105, 130))


def _korea():
    bars = group(place(rect(-6, y, 12, 2, CHARCOAL), turn=turn) for y in (-27, -23.5, -20) for turn in (56, 124))
    swirl = circle(0, 0, 12, BLUE) + path("M-12 0A12 12 0 0 1 12 0A6 6 0 0 0 0 0A6 6 0 0 1-12 0Z", RED)
    return _bands(WHITE) + both_sides(bars) + place(swirl, turn=30)


def _india():
    spokes = group(place(line("M0-6V6", NAVY, 0.7), turn=turn) for turn in range(0, 180, 30))
    return _bands("#ff9933", WHITE, GREEN) + circle(0, 0, 6.5, "none", NAVY, 1.3) + spokes


def _britain():
    saltire, cross = "M-38-25L38 25M38-25L-38 25", "M0-30V30M-40 0H40"
    return _bands(NAVY) + line(saltire, WHITE, 9) + line(saltire, RED, 3) + line(cross, WHITE, 15) + line(cross, RED, 9)


def _arabic():
    """Many countries speak it, so its flag bears the language's first letter."""
    return _bands(GREEN) + text("ع", 0, 4, 32, "Noto Sans Arabic", WHITE, font_weight="bold")


# Name, font and flag, in the order of the popup's buttons.
LANGUAGES = (
    ("中文", EAST_ASIAN, _china),
    ("Français", ROUND_SANS, lambda: place(_bands(BLUE, WHITE, RED), scale=(1, 1.42), turn=-90)),
    ("Deutsch", ROUND_SANS, lambda: _bands(CHARCOAL, RED, YELLOW)),
    ("Español", ROUND_SANS, lambda: _bands(RED, YELLOW, YELLOW, RED)),
    ("Русский", "Noto Sans", lambda: _bands(WHITE, BLUE, RED)),
    ("한국어", EAST_ASIAN, _korea),
    ("日本語", EAST_ASIAN, lambda: _bands(WHITE) + circle(0, 0, 13, RED)),
    ("Nederlands", ROUND_SANS, lambda: _bands(RED, WHITE, NAVY)),
    ("العربية", "Noto Sans Arabic", _arabic),
    ("हिन्दी", "Noto Sans Devanagari", _india),
    ("English", ROUND_SANS, _britain),
)


@asset("Language_{}.png", range(len(LANGUAGES)))
def language_card(number):
    name, font, design = LANGUAGES[number]
    folds = linear((0, WHITE, 0.1), (0.25, WHITE, 0.35), (0.65, LILAC.line, 0.16), (1, WHITE, 0.2), end=(1, 0))
    flag = inside(FLAG, design()) + path(FLAG, folds) + gold_edge(FLAG, 1.8)
    # The East Asian font has no bold, and an imitated one clogs its strokes; the others' bold outweighs the round one.
    label = text(name, 0, 40, 25 if font == ROUND_SANS else 28, font, LILAC.line, LILAC.line, 0.7,
                 font_weight="bold" if font == ROUND_SANS else None)
    # A taller card would reach under the close button.
    return centred(place(tile(190, 134, place(flag, 0, -21, 1.08) + label), scale=1 / 0.6), 316, 224)


@asset("PopUp_Bg.png")
def dimmer():
    """Dense and reddish, because a thin violet turns the garden's greens to grey."""
    dusk = radial((0.3, "#d56fe0", 0.8), (1, "#7a2cc0", 0.84), radius=0.68)
    return centred(rect(-384, -640, 768, 1280, dusk) + twinkles((-370, -620, 740, 1240), 60, 4), 768, 1280)


@asset("PopUp_Box.png")
def box():
    crest = both_sides(place(posy(62), 96, 6, turn=6)) + symbol_button(SKY, icons.globe, 62)
    spare_corner = (place(posy(74), 196, 296) + place(butterfly(SKY, 27), 232, 232, turn=22)
                    + place(sparkle(GOLD, 17), 158, 234))
    return centred(place(panel(680, 760, PINK, 56), -4, 0) + place(crest, -4, -374) + spare_corner, 700, 880)
