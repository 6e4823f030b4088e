"""The title girl's arms, in bust space: one waves, the other holds a blusher brush."""

from art.kit.jewels import metal
from art.kit.modelling import limb, sheen, solid, stroke, strokes
from art.kit.motifs import candy, heart, sparkles
from art.kit.palette import GOLD, LILAC, PINK, ROSE, SKIN, WHITE
from art.kit.svg import ellipse, glow, group, inside, linear, masked, path, place, rect, shadowed
from art.kit.widgets import pearls

ELBOW = (632, 1004)
WRIST = (712, 852)
ROSY = "#ffa9a0"


def _flesh(*outlines, depth=8):
    return solid(outlines, SKIN._replace(dark="#f2ab90"), depth, "#ffe0cb", 2.1)


def _creases(*courses):
    return strokes(courses, 2.8, SKIN.line, 0.65)


def _cuff_shadow(upper_arm):
    """The sleeve ends at the arm's second joint."""
    return inside(limb(upper_arm), glow(*upper_arm[1][:2], 76, 40, SKIN.dark))


def _bracelet(half_width):
    return pearls([(-half_width, 0), (0, 8), (half_width, 0)], 5, 8.5)


def waving_upper_arm():
    upper = [(552, 850, 88), (574, 906, 86), (606, 964, 78), (*ELBOW, 72)]
    return _flesh(limb(upper)) + _cuff_shadow(upper)


def waving_forearm():
    """It fades out round the elbow, so that it blends with the upper arm however it turns."""
    forearm = (_flesh(limb([(*ELBOW, 72), (664, 962, 76), (694, 900, 58), (*WRIST, 48)]))
               + sheen([(646, 980), (676, 920), (700, 866)], 18, SKIN.pale))
    blend = linear((0, WHITE, 0), (1, WHITE, 1), start=(629, 998), end=(643, 988), absolute=True)
    return masked(forearm, rect(560, 800, 260, 320, blend))


def waving_hand():
    palm = "M-23 12C-23-6-38-26-39-74Q0-98 43-66C48-36 24-10 23 12Q0 24-23 12Z"
    fingers = ([(-25, -68, 27), (-31, -106, 25), (-31, -143, 19)], [(-3, -74, 27), (-3, -116, 25), (2, -157, 19.5)],
               [(18, -70, 26), (25, -108, 24), (35, -144, 18.5)], [(31, -54, 24), (48, -82, 21), (66, -108, 16)],
               [(-12, -22, 42), (-40, -44, 31), (-56, -64, 25), (-70, -74, 20)])
    gaps = strokes([[(-15, -86), (-16.5, -102), (-17, -120)], [(9, -86), (11, -102), (15, -122)]], 3, SKIN.line, 1, 0.8)
    lines = _creases([(-32, -58), (-15, -44), (-9, -18)], [(-8, -68), (14, -62), (34, -62)])
    blush = glow(6, -46, 28, 28, ROSY, 0.55) + group(glow(x, y + 2, 10, 13, ROSY, 0.6) for *_, (x, y, _) in fingers)
    hand = _flesh(palm, *map(limb, fingers), depth=4.5) + blush + gaps + lines
    return place(hand + place(_bracelet(25), 0, 10), *WRIST, 1.04, 14)


def _brush():
    """Upright, with its grip at (0, 0)."""
    tuft = "M-17-104C-30-126-60-150-56-184C-46-230 46-230 56-184C60-150 30-126 17-104Z"
    hairs = (stroke([(x * 0.25, -104), (x * 0.72, -154), (x, -206 + abs(x) * 0.45)], 3.4, colour, 0.5)
             for x, colour in zip(range(-48, 49, 8), (ROSE.dark, WHITE) * 7))
    return (candy("M-14-72L-10 84Q0 102 10 84L14-72Z", LILAC._replace(light=LILAC.mid, mid=LILAC.dark))
            + path(tuft, linear(WHITE, ROSE.light, ROSE.mid, ROSE.line), ROSE.line, 2.4)
            + inside(tuft, hairs, glow(-6, -208, 56, 34, WHITE))
            + metal("M-19-108H19L15-66H-15Z", GOLD) + place(heart(PINK, 10), 0, -87)
            + sparkles((52, -206, 17), (70, -166, 10)))


def _grip():
    """The back of a hand whose fingers curl round an upright handle at (0, 0), and whose wrist is open."""
    fingers = ([(-26, 30, 21), (-4, 36, 19), (11, 40, 16)], [(-24, 12, 24), (2, 15, 22), (19, 22, 18)],
               [(-24, -8, 25), (4, -7, 23), (23, 1, 19)], [(-28, -26, 26), (2, -31, 24), (23, -22, 19)])
    thumb = _flesh(limb([(-58, -4, 36), (-36, -38, 28), (-12, -53, 20)]), depth=4)
    back = _flesh("M-104 8C-80-2-62-14-46-30Q-36-40-10-43L0 0L-10 45C-36 42-58 44-84 54Z", depth=7)
    blend = linear((0, WHITE, 0), (0.14, WHITE, 1), (0.76, WHITE, 1), (1, WHITE, 0),
                   start=(-88, 0), end=(-14, 0), absolute=True)
    nails = (place(ellipse(0, 0, 6.5, 5, PINK.mid, PINK.dark, 1) + ellipse(-1, -2, 3, 1.2, WHITE), x, y, turn=22)
             for *_, (x, y, _) in fingers)
    return group(thumb, (_flesh(limb(finger), depth=3.5) for finger in fingers), nails,
                 masked(back + glow(-44, 2, 26, 22, SKIN.pale, 0.8), rect(-120, -80, 140, 160, blend)),
                 place(_bracelet(26), -80, 25, turn=70))


def holding_arm():
    upper = [(208, 850, 88), (196, 906, 86), (184, 970, 78), (180, 1020, 70)]
    forearm = limb([(180, 1020, 70), (220, 1014, 72), (268, 990, 54), (292, 978, 48)])
    brush = place(_brush(), 358, 958, 0.86, 20)
    return (shadowed(brush, PINK.line, 6, (3, 7))
            + shadowed(_flesh(limb(upper), forearm) + place(_grip(), 358, 958, 0.96, -2), PINK.line, 5, (3, 6))
            + _cuff_shadow(upper) + _creases([(222, 976), (208, 986), (196, 1002)]))
