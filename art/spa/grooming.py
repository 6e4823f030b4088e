"""The fine tools: the pimple loop, the cotton buds and the tweezers."""

from art.kit.catalogue import asset
from art.kit.jewels import set_gem, wire
from art.kit.motifs import bow, flower, heart, lathed, shine
from art.kit.palette import CREAM, GOLD, LILAC, MINT, PINK, SILVER, SKY, WHITE
from art.kit.svg import both_sides, ellipse, group, inside, line, linear, path, place, shadowed
from art.spa.frames import aimed, sprite
from art.spa.materials import AQUA, WOOD_SHADOW, fluffy, padded, resting_shadow, terry

REMOVER_ANCHOR = (0.7, 0.4)


def lifted(tool):
    return shadowed(tool, WOOD_SHADOW, 2, (2, 3))


def face_cloth(tones):
    cloth = fluffy([(-70, -38), (0, -40), (70, -38), (84, -28), (96, 28), (86, 40), (0, 42), (-86, 40), (-96, 28),
                    (-84, -28)], 10)
    hem = line("M-72-29H72L85 30H-85Z", WHITE, 2, stroke_dasharray="5 5")
    return lifted(place(padded(cloth, tones), 0, 7) + padded(cloth, tones, terry((-96, -40, 96, 42), tones), hem))


def aslant(tool, length):
    """A tool as it lies on a face cloth that is drawn about the same point."""
    return lifted(place(place(tool, 0, -length / 2), 0, -4, turn=-72))


def pimple_loop():
    grip = "M-7 78C-15 100-14 170-9 222Q0 240 9 222C14 170 15 100 7 78Z"
    return (wire("M0 20C-18 4-13-14 0-14C13-14 18 4 0 20V60", 4.5, SILVER) + lathed("M-3 40H3L8 80H-8Z", SILVER, 1.4)
            + lathed(grip, LILAC) + group(wire(f"M-11 {y}Q0 {y + 4} 11 {y}", 2.6) for y in (96, 104, 204))
            + shine([(-6, 114), (-7, 150), (-5, 196)], 3.4) + place(set_gem("round", PINK, 14), 0, 130))


@asset("SV_pimple_pin_s.png")
def loop_on_cloth():
    return sprite(place(aslant(place(pimple_loop(), 0, 12, 0.88), 218), -4, -14), 232, 112)


@asset("SV_moving_pimple_remover.png")
def loop_in_hand():
    return sprite(lifted(aimed(pimple_loop(), (-65, 129), 17)), 130, 244, REMOVER_ANCHOR)


def cotton_bud(tones):
    """150 long, from the middle of one tip to the middle of the other."""
    tip = "M0-17C15-17 15 8 4 24H-4C-15 8-15-17 0-17Z"
    cotton = padded(tip, CREAM, line("M-11-4Q0 0 10-9M-9 7Q0 10 10 1", CREAM.dark, 1.1), depth=6)
    return lathed("M-4 20H4V130H-4Z", tones, 1.4) + cotton + place(cotton, 0, 150, turn=180)


@asset("Pimple_Dirt_Remover-copy_1.png")
def jar_and_cloths():
    """All that stays on the counter while a fine tool is in hand."""
    glass = "M-40-10C-46 20-44 50-36 66Q0 80 36 66C44 50 46 20 40-10Q0 6-40-10Z"
    buds = (place(place(cotton_bud(tones), 0, -150), x, 54, 0.72, turn) for tones, x, turn in
            ((SKY, 12, -19), (MINT, -10, 17), (LILAC, 4, -9), (GOLD, -4, 8), (PINK, 0, 0)))
    jar = group(resting_shadow(4, 70, 56, 14), ellipse(0, -10, 40, 9, AQUA.light, GOLD.dark, 3), buds,
                path(glass, linear((0, AQUA.mid, 0.85), (0.3, WHITE, 0.55), (1, AQUA.mid, 0.85), end=(1, 0)),
                     AQUA.line, 1.8),
                shine([(-33, 6), (-35, 32), (-29, 58)], 5), wire("M-40-10Q0 6 40-10", 4), place(bow(PINK, 25), 0, 22))
    cloths = place(face_cloth(LILAC), -428, 78) + place(face_cloth(MINT), -194, 81)
    return sprite(cloths + place(jar, -18, -4), 1072, 224)


@asset("SV_pimple_dot_remover.png")
def bud_by_jar():
    """The picture takes in the jar, so that touching the jar picks up the bud."""
    return sprite(lifted(place(cotton_bud(PINK), -19, -44, 0.82, -18)), 216, 200)


@asset("SV_moving_pimple_dot_remover.png")
def bud_in_hand():
    return sprite(lifted(aimed(cotton_bud(PINK), (-30, 56), 20)), 170, 190, REMOVER_ANCHOR)


def tweezers(gap):
    """Their tips are `gap` either side of (0, 0)."""
    arm = f"M{gap} -3L{gap + 5} 2C{gap + 16} 50 19 90 10 172Q6 184 0 184V136C5 100 {gap + 4} 50 {gap} -3Z"
    sleeve = path("M-1 52H40V190H-1Z", linear(PINK.light, PINK.mid, (0.6, PINK.dark), end=(1, 0)))
    half = (path(arm, linear(WHITE, SILVER.mid, end=(1, 0))) + inside(arm, sleeve, wire("M0 52H40", 4))
            + line(arm, PINK.line, 1.5) + shine([(gap * 0.6 + 9, 62), (10, 104), (5, 150)], 2.6))
    return both_sides(half) + place(heart(GOLD, 10), 0, 152) + place(flower(CREAM, 5), 0, 172)


@asset("SV_tweezers_s.png")
def tweezers_on_cloth():
    return sprite(place(aslant(tweezers(10), 184), 12, 8), 240, 112)


@asset("SV_tweezers_u1{}.png", (1, 2))
def tweezers_in_hand(number):
    """The first picture is pinched shut and the second open."""
    return sprite(lifted(aimed(tweezers(0.5 if number == 1 else 10), (-20, 120), 13)), 140, 172, (0.3, 0.2))
