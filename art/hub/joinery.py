"""The parts that the garden's little shops are built from. A shop stands on y = GROUND."""

from art.kit.motifs import flower, heart
from art.kit.palette import CREAM, GOLD, LEAF, LEMON, PINK, SHADOW, SKY, WHITE
from art.kit.scenery import arch, foliage
from art.kit.svg import both_sides, circle, glow, group, inside, line, linear, path, place, rect
from art.kit.widgets import gold_edge

GROUND = 98


def wall(left, top, width, tones, bottom=GROUND):
    """Pastel brickwork on a stone footing."""
    outline = f"M{left} {top}h{width}V{bottom}H{left}Z"
    bricks = (rect(x + y // 12 % 2 * 11, y, 19, 9, WHITE, corner=2.5, opacity=0.15 + (x * 7 + y * 3) % 5 * 0.07)
              for y in range(top, bottom, 12) for x in range(left - 11, left + width, 22))
    return group(path(outline, linear(tones.pale, tones.light, tones.light, tones.mid, end=(1, 0.3))),
                 inside(outline, bricks), line(outline, tones.line, 2), ledge(left - 3, bottom - 7, width + 6))


def ledge(left, top, width):
    return rect(left, top, width, 8, linear(WHITE, CREAM.mid, CREAM.dark), CREAM.line, 1.4, 3)


def awning(x, top, width, tones, stripes=7):
    """Striped canvas with a scalloped hem, 26 deep."""
    step = width / stripes
    strips = []
    for n in range(stripes):
        left = n * step - width / 2
        paint = linear(WHITE, WHITE, tones.pale) if n % 2 else linear(tones.light, tones.mid, tones.dark)
        strips.append(path(f"M{left * 0.88} 0L{left} 16a{step / 2} 10 0 0 0 {step} 0L{(left + step) * 0.88} 0Z",
                           paint, tones.line, 1.3))
    rail = rect(-width * 0.46, -3, width * 0.92, 5, GOLD.mid, GOLD.line, 1, 2.5)
    return place(group(glow(0, 25, width * 0.55, 10, SHADOW, 0.4), strips, rail), x, top)


def door(x, tones, height=50):
    width = height * 0.68
    outline = arch(x, GROUND, width, height)
    planks = both_sides(line(f"M{x - width / 5} {GROUND}v{-height * 0.45}", tones.line, 1, opacity=0.4), x)
    return (path(outline, linear(tones.mid, tones.dark)) + planks + gold_edge(outline, 2.6)
            + place(heart(LEMON, width * 0.25), x, GROUND - height * 0.66)
            + circle(x + width * 0.3, GROUND - height * 0.36, 2.2, GOLD.light, GOLD.line, 0.7)
            + ledge(x - width / 2 - 5, GROUND - 2, width + 10))


def window(x, sill, width=24, height=32):
    """An arched window over a box of flowers."""
    outline = arch(x, sill, width, height)
    bars = line(f"M{x} {sill}v{-height}M{x - width / 2} {sill - height * 0.55}h{width}", WHITE, 1.8)
    plants = foliage([(x + side * width * 0.3, sill - 1, 6) for side in (-1, 1, 0)], LEAF)
    return group(path(outline, linear(SKY.mid, SKY.pale, LEMON.light)), bars, gold_edge(outline, 2.2), plants,
                 (place(flower(PINK, 4.6), x + side * width * 0.36, sill - 3) for side in (-1, 0, 1)),
                 ledge(x - width / 2 - 3, sill + 1, width + 6))


def shingles(outline, tones):
    """A roof of fish-scale tiles."""
    scale = linear(tones.dark, (0.55, tones.mid), (1, tones.light))
    tiles = (circle(x + y // 9 % 2 * 7, y, 7.5, scale, tones.dark, 0.8)
             for y in range(0, -126, -9) for x in range(-126, 126, 14))
    return inside(outline, tiles) + line(outline, tones.line, 2)
