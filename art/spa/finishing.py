"""The finishing touches: the mist spray, the glow puff in its powder jar and the shiner sponge by its bottle."""

from art.kit.catalogue import asset
from art.kit.curves import polar
from art.kit.jewels import pearl, set_gem, wire
from art.kit.motifs import bow, bubble, butterfly, heart, lathed, leaf, rose, shine, sparkle, star
from art.kit.palette import CREAM, GOLD, LEAF, LILAC, PEACH, PINK, ROSE, WHITE
from art.kit.patterns import ringed
from art.kit.svg import both_sides, circle, ellipse, glow, group, inside, line, linear, path, place, radial, shadowed
from art.spa.frames import sprite
from art.spa.materials import AQUA, WOOD_SHADOW, fluffy, padded, plate, resting_shadow, scattered


def spray_bottle():
    """Standing on (0, 0), with its nozzle at (-22, -287)."""
    body = "M-17-226C-18-196-54-160-54-90C-54-50-46-22-38-8Q0 2 38-8C46-22 54-50 54-90C54-160 18-196 17-226Z"
    tonic = path("M-60-160Q-30-170 0-161T60-162V4H-60Z", linear((0, PINK.mid, 0.55), (1, LILAC.dark, 0.7)))
    label = (ellipse(0, -88, 32, 42, radial(WHITE, CREAM.mid)) + wire("M-32-88a32 42 0 1 0 64 0a32 42 0 1 0-64 0", 3)
             + both_sides(place(leaf(LEAF, 12), 13, -68, turn=130)) + place(rose(PINK, 21), 0, -92))
    pump = (lathed("M-7-274H7V-250H-7Z", CREAM) + lathed("M-23-293H-12V-281H-23Z", GOLD, 1.4)
            + lathed("M-15-298Q0-307 16-298V-272Q0-267-15-272Z", PINK)
            + lathed("M-21-252Q0-258 21-252V-222Q0-215-21-222Z", GOLD))
    return (lathed(body, LILAC._replace(light=LILAC.pale, mid=LILAC.light, dark=LILAC.mid), 2)
            + inside(body, tonic, line("M0-220Q2-120-8-14", WHITE, 3, opacity=0.6), bubble(30, -142, 6),
                     bubble(-24, -30, 7), bubble(26, -34, 5))
            + label + shine([(-18, -186), (-42, -130), (-42, -56)], 7) + pump + place(bow(AQUA, 27), 0, -208))


@asset("SV_spray_bottle.png")
def spray_on_counter():
    return sprite(place(spray_bottle(), 0, 118, 0.8), 144, 214)


@asset("SV_spray_MASK1.png")
def spray_in_hand():
    return sprite(spray_bottle(), 144, 248, (0.5, 0))


@asset("SV_glow_bottel.png")
def powder_jar():
    body = "M-76 26C-90 56-84 92-62 106Q0 126 62 106C84 92 90 56 76 26Q0 62-76 26Z"
    flutes = (line(f"M{x} 40Q{x * 1.25} 80 {x * 0.85} 120", PINK.pale, 2, opacity=0.6) for x in range(-60, 61, 20))
    lid = (circle(0, 0, 62, radial(PINK.light, PINK.mid), PINK.line, 1.6)
           + wire("M-62 0a62 62 0 1 0 124 0a62 62 0 1 0-124 0", 5)
           + ringed(pearl(4), 18, 50) + butterfly(LILAC, 32))
    jar = group(place(lid, -46, -30, (0.92, 1), -14), ellipse(0, 26, 76, 22, PEACH.light, GOLD.dark, 4),
                lathed(body, PINK), inside(body, flutes), wire("M-76 26Q0 66 76 26", 7),
                place(set_gem("round", AQUA, 24), 0, 84), shine([(-72, 50), (-73, 74), (-60, 98)], 6))
    return sprite(place(jar, -12, 0) + place(sparkle(GOLD, 15), 84, -44) + place(sparkle(GOLD, 9), 100, -12), 256, 236)


@asset("SV_glow_sponge.png")
def powder_puff():
    def cushion(rx, ry, y):
        return fluffy([(x * rx, y + v * ry) for x, v in (polar(1, turn) for turn in range(0, 360, 30))], 13)

    dust = (circle(x, y, 0.8 + chance * 1.2, GOLD.mid, opacity=0.7)
            for x, y, chance in scattered((-70, 0, 70, 50), 11, 6))
    satin = ellipse(0, -14, 52, 27, radial(LILAC.pale, LILAC.light, LILAC.mid, centre=(0.4, 0.3), radius=0.75),
                    LILAC.dark, 1.5)
    puff = (padded(cushion(68, 44, 2), CREAM, glow(0, 40, 70, 26, PEACH.light), dust) + satin
            + ellipse(0, -14, 45, 22, "none", WHITE, 1.5, stroke_dasharray="4 4") + place(bow(ROSE, 31), 0, -19))
    return sprite(puff, 168, 168)


@asset("SV_shiner1.png")
def shiner_bottle():
    body = "M-14-132C-40-126-42-110-42-90V-14Q-42-2-30 0Q0 6 30 0Q42-2 42-14V-90C42-110 40-126 14-132Z"
    shimmer = (circle(x, y, 0.7 + chance, WHITE) for x, y, chance in scattered((-42, -124, 42, 0), 12, 9))
    bottle = (resting_shadow(4, 2, 54, 13) + lathed(body, GOLD) + inside(body, shimmer)
              + lathed("M-10-158C-20-204 20-204 10-158Z", PINK) + lathed("M-17-160H17V-130Q0-125-17-130Z", CREAM)
              + wire("M-17-158H17", 3) + ellipse(0, -62, 27, 33, WHITE, PINK.mid, 3) + place(star(PINK, 19), 0, -62)
              + shine([(-28, -116), (-35, -80), (-34, -16)], 5))
    return sprite(place(bottle, -84, 82) + place(plate(66, 26, AQUA), 10, 76), 288, 184)


@asset("SV_shinerSponge.png")
def shiner_sponge():
    egg = "M0-66C22-64 50-14 50 20C50 50 26 66 0 66C-26 66-50 50-50 20C-50-14-22-64 0-66Z"
    pores = (ellipse(x, y, 1 + chance, 0.8 + chance * 0.7, ROSE.dark, opacity=0.25)
             for x, y, chance in scattered((-50, -66, 50, 66), 9, 7))
    sponge = (path(egg, radial(PEACH.light, ROSE.light, ROSE.mid, centre=(0.36, 0.4), radius=0.75), ROSE.dark, 1.8)
              + inside(egg, pores, glow(-6, -56, 40, 36, GOLD.light), glow(-20, 0, 16, 34, WHITE, 0.6))
              + place(heart(CREAM, 12), 4, 26) + place(sparkle(GOLD, 12), -14, -44))
    return sprite(shadowed(sponge, WOOD_SHADOW, 2, (1, 2)), 144, 124)
