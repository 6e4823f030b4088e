"""The giant objects that tell a child what each shop is for."""

from art.kit.curves import polar, taper
from art.kit.jewels import glint, set_gem
from art.kit.motifs import bow, candy, rose, shine, turned
from art.kit.palette import CHESTNUT, GOLD, LEMON, LILAC, MINT, PEACH, PINK, ROSE, SILVER, SKY, WHITE, Tones
from art.kit.svg import both_sides, circle, disc, ellipse, group, line, linear, path, place, radial, rect, shadowed
from art.kit.widgets import gilding, gold_edge, pearls

GLASS = Tones("#d9f3ff", "#7fd0ff", "#4a7be0", "#3b2f96", "#2a1c66")


def necklace():
    """Pearls on a velvet stand whose neck begins at (0, 0); 130 wide and 100 high."""
    stand = ("M-19 0C-18 18-26 22-52 28Q-70 32-66 46C-60 70-42 84-36 100H36C42 84 60 70 66 46Q70 32 52 28"
             "C26 22 18 18 19 0Z")
    strand = [(-27, 20), (-35, 40), (-22, 57), (0, 63), (22, 57), (35, 40), (27, 20)]
    return (path(stand, linear(MINT.light, MINT.mid, MINT.dark, end=(1, 0.6)), MINT.line, 1.6)
            + shadowed(pearls(strand, 13, 6.2) + place(set_gem("heart", ROSE, 29), 0, 77), MINT.line, 1.2, (0, 2), 0.8)
            + place(glint(8), 12, 68))


def duck():
    body = "M-16-2C-27-12-20-29-8-29C5-29 10-14 2-5C10-2 20-3 27-11C32 8 20 20 0 20C-20 20-25 8-16-2Z"
    return (path("M-19-19Q-33-19-33-14Q-28-8-17-10Z", PEACH.dark, PEACH.line, 1.4) + candy(body, LEMON, 1.8)
            + path("M-3 4Q8 0 17 2Q12 15-3 9Z", LEMON.light, LEMON.dark, 1.4)
            + circle(-12, -19, 2.6, CHESTNUT.line) + circle(-12.8, -20, 0.9, WHITE) + circle(-7, -12, 3, PINK.light))


def lotus():
    """A water lily about 60 wide, floating on (0, 0)."""
    petal = path("M0 0C-13-8-10-22 0-31C10-22 13-8 0 0Z", linear(WHITE, PINK.light, PINK.dark), PINK.dark, 1.2)
    return group(ellipse(0, 0, 33, 9, linear(MINT.mid, MINT.dark), MINT.line, 1.2),
                 (place(petal, turn=turn) for turn in (-72, 72, -38, 38, 0)))


def lipstick():
    """Standing on (0, 0), 190 high."""
    bullet = "M-15-116V-160C-15-172 4-192 12-190Q15-189 15-180V-116Z"
    return (path(bullet, linear(ROSE.mid, ROSE.light, ROSE.mid, ROSE.dark, end=(1, 0)), ROSE.line, 2)
            + place(ellipse(0, 0, 7, 18, ROSE.light, opacity=0.8), 1, -173, turn=38)
            + shine([(-9, -122), (-9, -158)], 4, 0.8)
            + rect(-19, -120, 38, 42, turned(GOLD), GOLD.line, 2, 3)
            + rect(-23, -84, 46, 84, turned(PINK._replace(light=PINK.mid, pale=PINK.light)), PINK.line, 2, 5)
            + rect(-25, -88, 50, 9, gilding(), GOLD.line, 1.4, 4))


def powder_brush():
    """Standing on (0, 0), 185 high."""
    tuft = "M-13-112C-22-128-33-146-30-164C-22-190 22-190 30-164C33-146 22-128 13-112Z"
    hairs = (shine([(x * 0.4, -114), (x * 0.85, -145), (x, -176 + abs(x) * 0.5)], 2.4, 0.55)
             for x in range(-24, 25, 8))
    return group(path(tuft, linear(PINK.mid, PEACH.pale, CHESTNUT.light), CHESTNUT.mid, 2), hairs,
                 path("M-15-86C-25-50-22-20-16 0H16C22-20 25-50 15-86Z", turned(MINT), MINT.line, 2),
                 rect(-16, -115, 32, 32, turned(GOLD), GOLD.line, 2, 3), line("M-16-93H16", GOLD.dark, 1.5))


def palette_pans():
    """A round case of eye shadows, 104 across, with a pair of lips in the middle."""
    pans = (circle(*polar(37, 45 * n + 22.5), 10, radial(tones.light, tones.mid, tones.dark), GOLD.dark, 1.5)
            for n, tones in enumerate((PINK, PEACH, LEMON, MINT, SKY, LILAC, ROSE, SKY)))
    lips = (candy("M-24 0C-16-6-10-16-4-13L0-10L4-13C10-16 16-6 24 0C14 19-14 19-24 0Z", ROSE, 1.5)
            + path(taper([(-22, 0), (-8, 1), (0, 2.5), (8, 1), (22, 0)], 3), ROSE.line)
            + ellipse(-4, 8, 6, 1.8, WHITE, opacity=0.8))
    case = disc(0, 0, 52)
    return group(path(case, radial(WHITE, WHITE, PINK.light)), gold_edge(case, 4), pans, lips)


def lens():
    glass = radial(GLASS.line, GLASS.dark, GLASS.mid, GLASS.light, radius=0.52)
    return (circle(0, 0, 44, linear(WHITE, SILVER.mid, SILVER.dark), SILVER.line, 2)
            + circle(0, 0, 36, GLASS.line, gilding(), 5) + circle(0, 0, 28, glass) + circle(0, 0, 11, GLASS.line)
            + place(ellipse(0, 0, 11, 6, WHITE, opacity=0.9), -11, -13, turn=-40) + circle(12, 13, 3.5, GLASS.pale))


def gown():
    """A ball gown on a hanger whose hook is at (0, 0), 124 long."""
    skirt = "M-11 48C-34 56-48 88-52 114Q-40 125-27 119Q-14 128 0 121Q14 128 27 119Q40 125 52 114C48 88 34 56 11 48Z"
    chiffon = PINK._replace(light=WHITE, mid=PINK.light, dark=PINK.mid)
    swag = candy("M0 50H11C28 56 40 72 45 90C26 94 6 76 0 50Z", chiffon, 1.4)
    folds = group(path(taper([(x * 0.3, 66), (x * 0.75, 92), (x, 119)], 3, 0.8), PINK.line, opacity=0.45)
                  for x in (0, 27))
    sleeve = place(candy("M-8 0C-8-11 10-11 10 2C10 10-8 10-8 0Z", PINK, 1.4), 20, 21)
    bodice = candy("M-17 15Q0 28 17 15C17 32 12 40 11 50H-11C-12 40-17 32-17 15Z", PINK, 1.5)
    return (line("M-4 1C-4-6 6-6 4 2L0 8L-22 18M0 8L22 18", GOLD.mid, 2.6) + candy(skirt, PINK, 1.6)
            + both_sides(folds + swag + sleeve + place(rose(PINK, 6), 42, 90)) + bodice + place(bow(GOLD, 13), 0, 51)
            + pearls([(-48, 110), (-26, 114), (0, 116), (26, 114), (48, 110)], 17, 2))
