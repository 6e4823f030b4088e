"""The particle descriptions, each an XML property list. All keys but `texture` are optional.

texture          a horizontal strip of square frames; each particle shows one of them
duration         seconds of emission; without it the emitter runs until it is stopped
rate, burst      particles a second, and particles at once on starting
gravity, drag    [x, y] in points a second squared, and the loss of speed a second
sway             points of sideways flutter
fadeIn, fadeOut  fractions of a life
colours          tints, of which each particle takes one

These are [low, high] ranges, drawn for each particle: life (seconds), x and y (birthplace from the emitter, y
counted up), angle (degrees; 0 is right, 90 is up), speed, startSize, endSize, rotation and spin (degrees a second).
"""

import plistlib

from art.kit.catalogue import asset

ANY_ANGLE = [0, 360]


def spread(reach, centre=0):
    return [centre - reach, centre + reach]


def photo_effect(texture, **motion):
    """The photo scene's emitters sit at (1, 1200), off the top left corner; the particles appear all over the view."""
    return dict(texture=texture, duration=6, x=[0, 768], fadeIn=0.12, fadeOut=0.25) | motion


def sponge_puff(texture, sponge, **motion):
    """`sponge` is the middle of the sponge in the hand, seen from the emitter."""
    return dict(texture=texture, x=spread(60, sponge[0]), y=spread(45, sponge[1]), angle=ANY_ANGLE, drag=1.5,
                rotation=ANY_ANGLE, spin=spread(60), fadeIn=0.12, fadeOut=0.55) | motion


EMITTERS = {
    "eventPartical1": dict(
        texture="Particle_sparkles.png", duration=0.18, burst=30, rate=110, life=[0.7, 1.25], x=spread(16),
        y=spread(16), angle=ANY_ANGLE, speed=[200, 760], drag=3, gravity=[0, -130], startSize=[46, 96],
        endSize=[16, 34], rotation=spread(30), spin=spread(160), fadeOut=0.35),
    "PhaseCompleteParticle": dict(
        texture="Particle_confetti.png", duration=1.6, burst=70, rate=75, life=[2.4, 3.4], x=spread(320), y=[10, 50],
        angle=[195, 345], speed=[120, 760], drag=1.3, gravity=[0, -430], sway=22, startSize=[26, 54],
        rotation=ANY_ANGLE, spin=spread(260), fadeOut=0.15),
    "shower_view1_particle": dict(
        texture="Particle_water.png", rate=260, life=[0.5, 0.68], x=spread(22), y=spread(16), angle=[206, 242],
        speed=[480, 620], gravity=[0, -420], startSize=[26, 40], endSize=[40, 58], fadeIn=0.04, fadeOut=0.3),
    # The bottle mirrors its emitter, so this mist leaves to the left.
    "spray": dict(
        texture="Particle_mist.png", rate=170, life=[0.4, 0.65], x=spread(3), y=spread(3), angle=[-8, 38],
        speed=[260, 500], drag=3, startSize=[16, 26], endSize=[64, 100], rotation=ANY_ANGLE, spin=spread(90),
        fadeOut=0.55, colours=["#ffffff", "#b4ecff", "#7fd6ff", "#ffc4ec"]),
    "velvi_android": sponge_puff(
        "Particle_glow.png", (-50, -4), rate=64, life=[0.6, 1.0], speed=[70, 190], gravity=[0, 70],
        startSize=[34, 66], endSize=[12, 28]),
    "velvi_android_powder": sponge_puff(
        "Particle_powder.png", (50, 27), rate=60, life=[0.6, 1.0], speed=[70, 170], gravity=[0, -50],
        startSize=[34, 54], endSize=[64, 100]),
    "EatingView_OrangeFruit": dict(
        texture="Particle_sparkles.png", duration=0.1, burst=12, life=[0.45, 0.75], angle=ANY_ANGLE, speed=[140, 340],
        drag=3.5, startSize=[34, 58], endSize=[12, 20], spin=spread(180), fadeOut=0.35),
    "DressupParticle_1": photo_effect(
        "Particle_hearts.png", burst=44, rate=21, life=[2.2, 3.4], y=[-1230, -330], angle=[80, 100], speed=[60, 140],
        sway=18, startSize=[30, 52], endSize=[54, 88], rotation=spread(20), spin=spread(10)),
    "DressupParticle_2": photo_effect(
        "Particle_petals.png", burst=70, rate=36, life=[2.4, 3.6], x=[-80, 740], y=[-900, -100], angle=[285, 310],
        speed=[90, 170], sway=28, startSize=[34, 62], rotation=ANY_ANGLE, spin=spread(110)),
    "DressupParticle_3": photo_effect(
        "Particle_stars.png", burst=56, rate=36, life=[1.6, 2.8], y=[-1080, -150], angle=[260, 280], speed=[40, 120],
        sway=8, startSize=[56, 104], endSize=[28, 54], rotation=spread(40), spin=spread(70)),
    "DressupParticle_4": photo_effect(
        "Particle_butterflies.png", burst=34, rate=16, life=[2.6, 3.8], y=[-1200, -320], angle=[55, 125],
        speed=[50, 130], sway=34, startSize=[50, 88], rotation=spread(28), spin=spread(8)),
}


@asset("{}.plist", EMITTERS)
def description(name):
    return plistlib.dumps(EMITTERS[name])
