"""Everything that the girl says, by file name."""

import re

import numpy as np

from art.kit.catalogue import asset
from art.sound import audio
from art.sound.speech import hum, speak

LOUDNESS_DB = -18
# Each sentence is levelled by itself, then the whole line to this, so that short cheers are as loud as long lines.
LOUDNESS_LUFS = -19.5
BREATH = 0.14
PITCH, CHEER_PITCH = 255, 285
CHEER_PACE = 0.93
# Unhurried, for young listeners; the faster paces are for lines that would otherwise be cut off.
PACES = (0.96, 1.02, 1.08, 1.14, 1.2, 1.26)

GREETINGS = {
    "glimmerlane": "Welcome to Glimmerlane!",
    "Girl_Happy": "Yay! Let's play!",
    "Girl_Wink": "Hello there!",
}

PRAISE = {
    "awesome": "That's awesome!",
    "beautiful": "Beautiful!",
    "GOOD HAIR STYLE ": "Good hairstyle!",
    "I like this one": "I like this one!",
    "i love this one": "I love this one!",
    "it suits me": "It suits me!",
    "its so sparkling": "It's so sparkling!",
    "looks fantastic": "Looks fantastic!",
    "mind blowing": "Mind blowing!",
    "perfect": "Perfect!",
    "so different": "So different!",
    "terrific": "Terrific!",
    "very pretty": "Very pretty!",
    "wonderful": "Wonderful!",
    "oh wow i am looking beautiful thank you so much": "Oh wow! I am looking beautiful! Thank you so much!",
    "wow i am looking beautiful thank you for the help": "Wow! I am looking beautiful! Thank you for the help!",
}

SPA = {
    "i need to look more beautiful i think i need a relaxing spa":
        "I need to look more beautiful. I think I need a relaxing spa!",
    "apply the face wash": "Apply the face wash!",
    "apply another mask": "Apply another mask!",
    "its shower time": "It's shower time!",
    "shower it again": "Shower it again!",
    "use the towel": "Use the towel!",
    "use the spray": "Use the spray!",
    "use the cotton buds to remove the mask": "Use the cotton buds to remove the mask!",
    "its time for eye mask": "It's time for an eye mask!",
    "WOW EYE MASK ": "Wow! An eye mask!",
    "i hate pimples": "I hate pimples!",
    "ALL THE PIMPLES ARE GONE NOW ": "All the pimples are gone now!",
    "use a twisser to shape up the eye brows": "Use the tweezers to shape up the eyebrows!",
    "MY EYE BROWS ARE IN SHAPE ": "My eyebrows are in shape!",
    "remove the dark circles": "Remove the dark circles!",
    "remove the dark circles 2": "Let's remove the dark circles!",
    "dark circles are gone": "The dark circles are gone!",
    "this will glow the face": "This will make my face glow!",
    "WOW MY FACE IS GLOWING ": "Wow! My face is glowing!",
    "hmm feeling fresh": "Hmm! Feeling fresh!",
    "HMM FEELING GOOD ": "Hmm! Feeling good!",
    "hmm feeling much better": "Hmm! Feeling much better!",
    "hmm my skin is glowing": "Hmm! My skin is glowing!",
}

STUDIO = {
    "i need some good make up for the party can you help me":
        "I need some good makeup for the party. Can you help me?",
    "choose your favourite hairastyle": "Choose your favorite hairstyle!",
    "select a nice eye lense": "Select a nice eye lens!",
    "choose an amazing shade of lipstick": "Choose an amazing shade of lipstick!",
    "choose an awesome eye shadow": "Choose an awesome eye shadow!",
    "choose your favourite eye lashes": "Choose your favorite eyelashes!",
    "choose your favourite blusher": "Choose your favorite blusher!",
}

DRESS_UP = {
    "its time for dresup can you help me": "It's time for dress-up! Can you help me?",
    "pick a gorgeous dress": "Pick a gorgeous dress!",
    "choose a beautiful hair style": "Choose a beautiful hairstyle!",
    "choose some nice ornaments": "Choose some nice ornaments!",
    "pick a nice pair of shoes": "Pick a nice pair of shoes!",
    "pick your favourite one": "Pick your favorite one!",
    "lets create some beautiful memories by clickng a photo":
        "Let's create some beautiful memories, by clicking a photo!",
    "select your favourite pose": "Select your favorite pose!",
    "hmm looking good together": "Hmm! Looking good together!",
}

ACCESSORIES = {
    "its time to design the ornaments": "It's time to design the ornaments!",
    "choose your favourite chain": "Choose your favorite chain!",
    "pick a nice pendant": "Pick a nice pendant!",
    "lets add some beats and decorate it": "Let's add some beads and decorate it!",
    "add some more decorative items": "Add some more decorative items!",
    "let's make it more stylish": "Let's make it more stylish!",
    "its time to design the shoes": "It's time to design the shoes!",
    "select your favourite footwear": "Select your favorite footwear!",
    "choose some nice accesories": "Choose some nice accessories!",
    "select your favourite one": "Select your favorite one!",
}

LINES = GREETINGS | PRAISE | SPA | STUDIO | DRESS_UP | ACCESSORIES

# The studio may start its next prompt or praise this many seconds after the last one, over it.
STUDIO_WINDOW = 2.0
STUDIO_PRAISE = ("awesome", "beautiful", "looks fantastic", "mind blowing", "perfect", "wonderful")
STUDIO_OPENING = "i need some good make up for the party can you help me"

# The seconds after which a scene stops the line, or the studio may talk over it.
CUT_OFF = {name: STUDIO_WINDOW for name in (*STUDIO.keys() - {STUDIO_OPENING}, *STUDIO_PRAISE)} | {
    "glimmerlane": 2.58,
    "Girl_Happy": 1.41,
    "Girl_Wink": 1.41,
    "choose your favourite chain": 1.54,
    "pick a nice pendant": 1.17,
    "lets add some beats and decorate it": 2.32,
    "add some more decorative items": 2.37,
    "let's make it more stylish": 2.24,
}


def sentence_sound(sentence, pace):
    if sentence == "Hmm!":
        return hum()
    # A cheer of a word or two is higher and drawn out; at the usual pace it would sound curt.
    is_cheer = len(sentence.split()) <= 2
    return speak(sentence, pace * CHEER_PACE, CHEER_PITCH) if is_cheer else speak(sentence, pace, PITCH)


def spoken(line, pace, say=sentence_sound):
    """Each sentence is spoken by itself, which gives it a melody of its own."""
    breath = np.zeros(audio.samples(BREATH))
    sounds = (say(sentence, pace) for sentence in re.split(r"(?<=[.!?]) ", line))
    return np.concatenate([part for sound in sounds for part in (breath, audio.levelled(sound, LOUDNESS_DB))][1:])


@asset("{}.mp3", LINES)
def voice(name):
    for pace in PACES:
        sound = spoken(LINES[name], pace)
        if len(sound) / audio.RATE < CUT_OFF.get(name, np.inf):
            return audio.mp3(audio.at_loudness(sound, LOUDNESS_LUFS))
    raise ValueError(f"'{LINES[name]}' does not fit into {CUT_OFF[name]} seconds")
