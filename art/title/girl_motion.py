"""The title girl's animations. All begin and end in her rest pose, so any may follow any other."""

# A mood starts every 4 seconds, so one mood and one breath bring her back to rest just in time for the next.
MOOD_SECONDS = 1.4
BREATH_SECONDS = 2.6
BLINK_SECONDS = 0.05


def _keys(duration, *values, rest=0):
    """From rest through evenly spaced values, and back."""
    values = (rest, *values, rest)
    return [{"time": round(duration * i / (len(values) - 1), 3), "value": value} for i, value in enumerate(values)]


def _shown(start, end):
    times = (start - BLINK_SECONDS, start, end, end + BLINK_SECONDS)
    return {"opacity": [{"time": round(time, 3), "value": value, "ease": "linear"}
                        for time, value in zip(times, (0, 1, 1, 0))]}


def _animation(duration, turns, stretch, slots):
    """`turns` lists each bone's angles; `stretch` lists the heights of her chest, which the skirt answers."""
    bones = {bone: {"rotation": _keys(duration, *angles)} for bone, angles in turns.items()}
    bones.setdefault("chest", {})["y"] = _keys(duration, *stretch)
    bones["skirt"] = {"scaleY": _keys(duration, *(round(1 + lift / 320, 4) for lift in stretch), rest=1)}
    return {"duration": duration, "bones": bones, "slots": slots}


def _eyes_shut(start, end):
    return {"left_lid": _shown(start, end), "right_lid": _shown(start, end)}


def _breathing(duration, depth, slots):
    turns = {"head": (-1.6,), "left_tress": (2.2, -1.6), "right_tress": (1.6, -2.2), "forearm": (3,), "hand": (-4, 6)}
    return _animation(duration, {bone: [angle * depth for angle in angles] for bone, angles in turns.items()},
                      (4 * depth,), slots)


def animations():
    laugh = {"laugh": _shown(0.14, 1.22)}
    wave = {"chest": (-1.2, -1.2), "head": (-4, -5, -3), "left_tress": (1, 4.5, 1, -1), "right_tress": (2, 4, 2, -1),
            "forearm": (5, -6, 5, -6, 4), "hand": (11, -12, 11, -12, 9)}
    giggle = {"head": (-4, 2.5, -3), "left_tress": (3, -2.5, 3), "right_tress": (3.5, -2.5, 3), "forearm": (-5, -3, -5),
              "hand": (-10, 6, -10)}
    nod = {"chest": (-1, -1), "head": (-3, -4, -3), "left_tress": (1, 3.5, 2), "right_tress": (1, 3.5, 2),
           "forearm": (5, 5), "hand": (11, 0, 10)}
    return {
        "Idle": _breathing(BREATH_SECONDS, 1, {}),
        "Idle_EB": _breathing(MOOD_SECONDS, 0.5, _eyes_shut(0.25, 0.37)),
        "Happy": _animation(MOOD_SECONDS, wave, (9, 0, 8), laugh),
        "Happy_EB": _animation(MOOD_SECONDS, giggle, (7, 0, 7, 0, 5), laugh | _eyes_shut(0.2, 1.14)),
        "wink": _animation(MOOD_SECONDS, nod, (4, 4), {"right_lid": _shown(0.3, 1)}),
    }
