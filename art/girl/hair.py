"""The girl's hair in bust space. Style 0 is the one she starts with; there are nine more."""

from art.girl.hairstyles import STYLES
from art.girl.locks import painted, silhouette
from art.girl.shape import BUST, EARS, HEAD
from art.kit.svg import blurred, faded, inside, outside, place, shadowed

CAST_SHADOW = "#8a3c34"


def hair_behind(k):
    """What hangs behind her head and shoulders, whole: draw it before the body."""
    style = STYLES[k]()
    return painted(style.behind, style.tones)


def hair_in_front(k, shadow=True):
    """What lies over her, with the `shadow` that it casts on her face."""
    style = STYLES[k]()
    cast = inside(HEAD, faded(blurred(place(silhouette(style.in_front, CAST_SHADOW), 0, 9), 6), 0.36)) if shadow else ""
    return cast + painted(style.in_front, style.tones) + shadowed(style.ornament, style.tones.line, 3)


def beneath_hair(k, drawing):
    """The part of a drawing that the hair leaves uncovered."""
    return outside([lock.outline() for lock in STYLES[k]().in_front], drawing)


def hair_top(k):
    """The y of the style's highest lock."""
    style = STYLES[k]()
    return min(y for lock in style.behind + style.in_front for _, y in lock.near + lock.far)


def hair(k):
    """The whole style as one drawing to lay over the body."""
    return outside((HEAD, EARS, BUST), hair_behind(k)) + hair_in_front(k)
