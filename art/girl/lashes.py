"""Her natural lashes (0) and the ten mascara looks, in bust space."""

from art.girl.eyes import LOWER_LID, UPPER_LID, lash, on_sides, roots
from art.kit.palette import INK
from art.kit.svg import group, path


def lashes(k=0):
    lid = [(x, y - 3) for x, y in UPPER_LID]
    return on_sides(group(path(lash(r, -38 - 50 * t, 15 + 9 * t, 4.6, 42), INK) for t, r in roots(lid, 5, 0.52, 0.88))
      + group(path(lash(r, 205 + 25 * t, 6 + 3 * t, 2, 20), "#7d4242") for t, r in roots(LOWER_LID, 3, 0.62, 0.86)))
