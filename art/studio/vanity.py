"""The tool bar: a marble vanity top and the six things that stand on it."""

from art.girl.blushes import BLUSHES
from art.girl.eye_shadows import EYE_SHADOWS
from art.girl.face import face
from art.girl.glitter import glitter
from art.girl.shape import AXIS
from art.kit.catalogue import TRUE_SCALE, Picture, asset, centred
from art.kit.curves import polar, smooth, taper
from art.kit.jewels import set_gem
from art.kit.motifs import bow, candy, flower, heart, lathed, pearl_dot, shine, sparkle
from art.kit.palette import CREAM, GOLD, INK, LILAC, MINT, PINK, ROSE, SHADOW, SKY, WHITE
from art.kit.svg import (blurred, circle, ellipse, glow, group, inside, line, linear, path, place, radial, rect,
                         rounded, shadowed)
from art.kit.widgets import gilding, gold_edge, pearls
from art.studio.tools import blush_brush, lipstick, mascara_wand, shadow_brush, tube


@asset("Spa_Bottom_panel.png")
def table_top():
    back = [(-10, 34), (180, 21), (384, 17), (588, 21), (778, 34)]
    top = smooth(back) + "V160H-10Z"
    veins = (path(taper([(x, 20), (x + 34, 58), (x + 22, 92), (x + 80, 124), (x + 96, 164)], width), LILAC.mid,
                  opacity=0.2) for x, width in ((-20, 4), (110, 2), (290, 5), (350, 2), (560, 3), (680, 4)))
    marble = inside(top, blurred(group(veins), 1.4), glow(384, 110, 330, 50, WHITE, 0.7),
                    blurred(line(smooth(back), LILAC.dark, 22, opacity=0.35), 7))
    lace = group(circle(x, 166, 11, WHITE, PINK.mid, 1.2) + circle(x, 171, 2, PINK.mid) for x in range(0, 780, 22))
    apron = rect(0, 158, 768, 32, linear(PINK.dark, PINK.mid)) + lace + gold_edge("M-10 156Q384 160 778 156", 8)
    rail = shadowed(gold_edge(smooth(back), 9), SHADOW, 3, (0, -2)) + pearls(back, 45, 5.5)
    drawing = path(top, linear(LILAC.light, LILAC.pale, "#fff3fa")) + marble + apron + rail
    return Picture(drawing, (0, 0, 768, 190), (1, TRUE_SCALE))


@asset("Makeup_shadow.png")
def contact_shadow():
    return centred(glow(0, 0, 74, 17, SHADOW, 0.5), 148, 34)


def _standing(drawing, shadow, height):
    """A button whose drawing stands on (0, 0), where the bar puts its shadow: `shadow` from the bottom left corner."""
    return Picture(drawing, (-shadow[0], shadow[1] - height, 2 * shadow[0], height))


def _mirror(outline):
    streaks = line("M-50 20L10-140M-22 20L38-140", WHITE, 9, opacity=0.6)
    return path(outline, linear(SKY.pale, SKY.light, LILAC.light)) + inside(outline, streaks) + gold_edge(outline, 3)


def _round_box(rx, depth, tones):
    """A shallow round box whose top is centred on (0, 0)."""
    wall = f"M{-rx} 0v{depth}a{rx} {rx * 0.42} 0 0 0 {2 * rx} 0v{-depth}Z"
    return lathed(wall, tones) + ellipse(0, 0, rx, rx * 0.42, tones.light, gilding(), 4)


@asset("Makeup_Panel_Comb.png")
def brush_and_comb():
    teeth = group(rect(x, 0, 5, 30, linear(MINT.mid, MINT.light), MINT.line, 1.1, 2.5) for x in range(-62, 62, 9))
    spine = "M-74 28C-80 2-70-12-50-14Q0-22 50-14C70-12 78 2 72 28Q68 32 66 26V6H-68V26Q-70 32-74 28Z"
    comb = teeth + candy(spine, MINT, 1.6) + pearls([(-52, -4), (0, -8), (52, -4)], 9, 3.6)
    paddle = smooth([(0, -102), (32, -84), (37, -42), (14, -2), (-14, -2), (-37, -42), (-32, -84)], closed=True)
    pins = group(circle(x, y - 50, 2.6, WHITE, LILAC.line, 0.7) for x in range(-20, 21, 10) for y in range(-33, 34, 11)
                 if (x / 24) ** 2 + (y / 37) ** 2 < 1)
    brush = (lathed("M-12-8C-4 16-15 50-14 82C-13 102 13 102 14 82C15 50 4 16 12-8Z", PINK)
             + candy(paddle, PINK, 1.8)
             + ellipse(0, -50, 28, 42, radial(LILAC.mid, LILAC.dark), gilding(), 4) + pins
             + place(bow(GOLD, 22), 0, 12) + place(heart(CREAM, 7), 0, 80))
    pair = place(brush, -2, -48, 1, -78) + shadowed(place(comb, 22, -14, 0.95, -4), SHADOW, 2, (0, 2))
    return _standing(pair + place(sparkle(GOLD, 14), 46, -76), (111, 35), 146)


@asset("Makeup_Panel_eyebox.png")
def lens_case():
    def well(tones):
        lens = (path("M-24 2C-22-24 22-24 24 2Q0 14-24 2Z", radial(tones.pale, tones.mid, tones.dark), tones.line, 1.4)
                + shine([(-16, -3), (-9, -11), (2, -13)], 4, 1))
        return _round_box(46, 14, tones) + ellipse(0, 1, 36, 13, linear(SKY.light, WHITE), tones.dark, 1.2) + lens

    window = rounded(-92, -128, 184, 78, 32)
    gaze = place(place(face(lens=2), -AXIS, -408), 0, -89, 0.6)
    lid = candy(rounded(-104, -138, 208, 120, 40), PINK, 1.8) + inside(window, gaze) + gold_edge(window, 3)
    tray = rect(-114, -26, 228, 46, linear(PINK.pale, PINK.light, PINK.mid), PINK.line, 1.6, 22)
    return _standing(lid + tray + place(well(MINT), -56, -22) + place(well(LILAC), 56, -22)
                     + place(heart(GOLD, 10), 0, 6), (125, 35), 178)


@asset("Makeup_Panel_lipstick.png")
def lipsticks():
    return _standing(place(lipstick(5), -38, -66, 0.6, -7) + place(lipstick(2), 38, -66, 0.6, 7)
                     + place(lipstick(1), 0, -73, 0.8), (65, 10), 168)


@asset("Makeup_Panel_eyeshadowbox_1.png")
def palette():
    lid = candy(rounded(-64, -130, 128, 82, 12), LILAC, 1.8) + _mirror(rounded(-53, -120, 106, 62, 8))
    tray = "M-60-50H60Q66-50 68-44L80 2Q82 10 72 10H-72Q-82 10-80 2L-68-44Q-66-50-60-50Z"
    colours = [shadow.paint for shadow in EYE_SHADOWS.values()]
    pans = (ellipse((i % 4 - 1.5) * (31 + i // 4 * 4), -34 + i // 4 * 26, 13 + i // 4 * 2, 10,
                    radial(paint.light, paint.mid, paint.dark, centre=(0.4, 0.3), radius=0.75), WHITE, 1.6)
            for i, paint in enumerate(colours[:8]))
    base = (rect(-81, -2, 162, 22, linear(LILAC.mid, LILAC.dark), LILAC.line, 1.6, 9)
            + path(tray, linear(LILAC.mid, LILAC.light)) + gold_edge(tray, 2.4) + group(pans))
    return _standing(lid + place(shadow_brush(PINK), 10, -88, 0.56, 62) + base
                     + place(set_gem("heart", PINK, 12), 0, 14), (85, 25), 162)


@asset("Makeup_Panel_EyeLash_1.png")
def mascara():
    emblem = path(taper([(-17, -4), (0, 5), (17, -4)], 4.5), INK) + group(
        path(taper([polar(19, turn, (0, -15)), polar(32, turn, (0, -15))], 3.4, 0.1), INK)
        for turn in range(140, 221, 20))
    bottle = (tube(-136, 26, 20, GOLD) + lathed("M-22-116C-32-80-32-40-24-4H24C32-40 32-80 22-116Z", PINK)
              + tube(-122, 48, 11, GOLD) + tube(-8, 54, 11, GOLD, 5) + circle(0, -62, 23, WHITE, gilding(), 3)
              + place(emblem, 0, -66, 0.9))
    return _standing(place(bottle, -36, 0) + place(mascara_wand(), 34, -78, (0.85, 0.5), 18)
                     + place(sparkle(GOLD, 13), 14, -136), (90, 10), 174)


@asset("Makeup_Panel_blushbox_1.png")
def compact():
    lid = candy(rounded(-58, -142, 116, 112, 56), PINK, 1.8) + _mirror(rounded(-47, -131, 94, 90, 45))
    powder = (ellipse(0, 0, 53, 21, radial(ROSE.light, ROSE.mid), ROSE.dark, 1.2)
              + place(flower(ROSE, 38, 8, PINK), scale=(1, 0.42)) + glitter((-38, -12, 76, 24), 20))
    box = _round_box(66, 14, PINK) + powder + place(pearl_dot(GOLD, 5), 0, 34)
    brush = place(blush_brush(BLUSHES[5].paint), 48, -42, 0.62, 3)
    return _standing(place(lid, -10, 0) + place(box, -8, -25) + brush, (80, 20), 166)
