"""The four tools that paint, upright and about their middles, and their sprites with the working end in place."""

import math

from art.girl.blushes import BLUSHES
from art.girl.eye_shadows import EYE_SHADOWS
from art.girl.glitter import glitter
from art.girl.mouth import LIPSTICKS
from art.kit.catalogue import TRUE_SCALE, Picture, asset, centred
from art.kit.curves import taper
from art.kit.jewels import DIAMOND, gem, set_gem
from art.kit.motifs import bow, heart, lathed, shine
from art.kit.palette import CREAM, GOLD, INK, LILAC, PINK, SHADOW, SILVER, WHITE
from art.kit.svg import (circle, element, ellipse, filtered, glow, group, inside, line, linear, path, place, rect,
                         rounded, shadowed)
from art.studio.character import ITEMS


def tube(top, width, height, tones, corner=3):
    return lathed(rounded(-width / 2, top, width, height, corner), tones)


def lipstick(k):
    paint = LIPSTICKS[k].paint
    wax = linear(paint.mid, paint.light, paint.mid, paint.dark, paint.dark, end=(1, 0))
    bullet = (path("M-17-30V-72C-16-86-2-101 9-101C15-101 17-95 17-86V-30Z", wax, paint.line, 1.6)
              + place(ellipse(0, 0, 18, 8.5, linear(paint.light, paint.mid)), -1, -85, turn=-44)
              + shine([(-10, -66), (-10, -36)], 4, 0.75))
    lattice = line("".join(f"M-28 {y}l56 40M28 {y}l-56 40" for y in range(-20, 100, 20)), paint.pale, 1, opacity=0.55)
    case = rounded(-27, 12, 54, 82, 8)
    return (bullet + tube(-34, 42, 44, GOLD) + line("M-20-26H20", GOLD.line, 1, opacity=0.6) + lathed(case, paint)
            + inside(case, lattice) + tube(4, 57, 12, GOLD) + tube(88, 57, 10, GOLD, 5)
            + place(set_gem("heart", DIAMOND, 22), 0, 51))


def _bristles(outline, paint, top, root, spread):
    """A soft head from y = `root` up to `top`, dipped in powder."""
    hairs = (path(taper([(i * spread / 14, root), (i * spread / 6, (root + top) / 2), (i * spread / 5, top)], 1.8),
                  WHITE if i % 2 else paint.dark, opacity=0.4) for i in range(-6, 7))
    dipped = linear((0, paint.mid), (0.35, paint.mid), (0.68, paint.pale), (1, CREAM.dark))
    return (path(outline, dipped, paint.dark, 1.4)
            + inside(outline, hairs, glow(-spread / 3, top * 0.75 + root * 0.25, spread / 2, spread / 2, WHITE, 0.45),
                     glitter((-spread, top, 2 * spread, (root - top) / 2), 22)))


def shadow_brush(paint):
    head = _bristles("M-11-64C-25-78-25-110 0-115C25-110 25-78 11-64Z", paint, -115, -64, 21)
    handle = lathed("M-11-34C-19 10-15 70-7 104Q0 114 7 104C15 70 19 10 11-34Z", paint)
    stones = (place(gem("round", DIAMOND, size), 0, y) for y, size in ((-8, 17), (14, 13), (32, 10)))
    return head + handle + lathed("M-13-66H13L11-32H-11Z", GOLD) + tube(-38, 27, 7, GOLD) + group(stones)


def blush_brush(paint):
    head = _bristles("M-15-28C-30-42-46-68-43-88C-38-118 38-118 43-88C46-68 30-42 15-28Z", paint, -112, -28, 42)
    handle = lathed("M-14 0C-20 26-17 60-9 84Q0 95 9 84C17 60 20 26 14 0Z", paint)
    return (head + handle + lathed("M-17-31H17L14 2H-14Z", GOLD) + tube(-34, 38, 7, GOLD)
            + place(bow(CREAM, 25), 0, 7) + place(heart(GOLD, 8), 0, 52))


def mascara_wand():
    reaches = ((y, 7 + 10 * math.sin(math.pi * (y + 166) / 76)) for y in range(-164, -98, 4))
    bristles = line("".join(f"M{-reach:.1f} {y - 3}L0 {y}L{reach:.1f} {y - 3}" for y, reach in reaches), INK, 2)
    grip = lathed("M-15 10C-21 50-20 110-13 152Q0 164 13 152C20 110 21 50 15 10Z", LILAC)
    return (tube(-104, 8, 112, SILVER) + rect(-4.5, -166, 9, 68, INK, corner=4) + bristles
            + line("M-1-158V-108", LILAC.mid, 1.4, opacity=0.7) + grip + tube(-6, 22, 12, GOLD)
            + tube(3, 34, 14, GOLD) + tube(132, 35, 7, GOLD) + place(set_gem("heart", PINK, 20), 0, 56)
            + group(circle(0, y, size, WHITE) for y, size in ((82, 3), (96, 2.4), (108, 1.8))))


def _rimmed(drawing):
    """A white rim, which keeps a tool distinct over hair, skin and the room alike."""
    spread = element("feColorMatrix", values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 9 -0.6")
    return filtered(drawing, element("feGaussianBlur", stdDeviation=2) + spread) + drawing


def _aimed(tool, x, y):
    """Leans an upright tool towards the screen offset (x, y counted up), and lifts it off the scene."""
    leaning = place(tool, turn=math.degrees(math.atan2(x, y / TRUE_SCALE)))
    return shadowed(_rimmed(leaning), SHADOW, 2.5, (1, 3), 0.55)


@asset("Makeup_lipstick_Used_{}.png", ITEMS)
def lipstick_sprite(number):
    return centred(_aimed(lipstick(number - 1), 0, 70), 96, 230, shown_at=1)


@asset("Makeup_EyeShadow_blushNew_{}.png", ITEMS)
def shadow_brush_sprite(k):
    return centred(_aimed(shadow_brush(EYE_SHADOWS[k].paint), -25, 72), 110, 245, shown_at=1)


@asset("Makeup_eyelash_brush.png")
def mascara_sprite():
    return centred(_aimed(mascara_wand(), 0, 108), 90, 350, shown_at=1)


@asset("Makeup_blush_Move{}.png", ITEMS)
def blush_brush_sprite(k):
    """The scene anchors this sprite two fifths of the way up."""
    return Picture(_aimed(blush_brush(BLUSHES[k].paint), -10, 61), (-68, -159, 136, 265), (1, TRUE_SCALE))
