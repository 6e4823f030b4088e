"""How well a speech recogniser understands her voice, line by line, beside the plain voice that hers is made from.

The recogniser has learnt its English from adults and judges a young voice harshly, so each line is also heard with
its frequency warp, which moves the resonances of a smaller speaker down to where it learnt them.
"""

import argparse
import fnmatch
import json
import multiprocessing
import re
import subprocess
import sys
from pathlib import Path

import numpy as np

from art.sound import audio, voices
from art.sound.speech import hum, plain

ROOT = Path(__file__).resolve().parent.parent
LISTENER = Path("/usr/share/pocketsphinx/model/en-us")
RATE = 16000
SILENCE = 0.3
# Words that the listener knows in another spelling, or not at all and only as parts.
SPELLINGS = {"glimmerlane": "glimmer lane", "dress-up": "dress up"}
# Words that sound the same, and words that are written as one or two: either counts as the other.
SAME = {"yea": "yay", "lets": "let's", "i'm": "i am", "hair style": "hairstyle", "eye shadow": "eyeshadow",
        "eye lashes": "eyelashes", "eye brows": "eyebrows", "make up": "makeup"}
# What the listener writes for her "hmm", which is a hum and no word.
HUM = {"hmm", "hm", "um", "uh"}
LOWEST_PITCH, HIGHEST_PITCH = 100, 700


def words(text):
    text = " ".join(word for word in re.findall(r"[a-z'-]+", text.lower()) if word not in HUM)
    for spelling, known in (SPELLINGS | SAME).items():
        text = re.sub(rf"\b{spelling}\b", known, text)
    return text.split()


def errors(said, heard):
    """Words missed, put in or changed: the edit distance between the two lists of words."""
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        diagonal, row[0] = row[0], i
        for j, other in enumerate(heard, 1):
            diagonal, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, diagonal + (word != other))
    return row[-1]


def heard(sound, warp):
    """The words that the listener makes of a sound at its own rate, with the warp factor `warp` or none.

    Each sound has a listener of its own, because one adapts to the voice of what it has heard before.
    """
    import pocketsphinx  # Only the measure needs it, not the build.

    config = pocketsphinx.Decoder.default_config()
    config.set_string("-hmm", str(LISTENER / "en-us"))
    config.set_string("-lm", str(LISTENER / "en-us.lm.bin"))
    config.set_string("-dict", str(LISTENER / "cmudict-en-us.dict"))
    config.set_string("-logfn", "/dev/null")
    if warp:
        config.set_string("-warp_type", "inverse_linear")
        config.set_string("-warp_params", str(warp))
    decoder = pocketsphinx.Decoder(config)
    decoder.start_utt()
    decoder.process_raw(listened(sound), False, True)
    decoder.end_utt()
    return decoder.hyp().hypstr if decoder.hyp() else ""


def resampled(sound):
    """The sound at the listener's rate."""
    raw = audio.run("sox", "-R", "-t", "f32", "-r", audio.RATE, "-c", 1, "-", "-t", "f32", "-r", RATE, "-", "-D",
                    feed=sound.astype(np.float32).tobytes())
    return np.frombuffer(raw, np.float32).astype(float)


def listened(sound):
    """As the listener takes it: 16-bit samples at 16 kHz, with a little silence either side."""
    quiet = np.zeros(round(SILENCE * RATE))
    return (np.clip(np.concatenate([quiet, sound, quiet]), -1, 1) * 32767).round().astype("<i2").tobytes()


def pitches(sound):
    """The pitch of each voiced 10 ms of the sound, by the normalised difference of the waveform with itself."""
    frame, hop = round(0.04 * RATE), round(0.01 * RATE)
    shortest, longest = RATE // HIGHEST_PITCH, RATE // LOWEST_PITCH
    strongest = max(np.sqrt(np.mean(sound[i:i + frame] ** 2)) for i in range(0, len(sound) - frame, hop))
    found = []
    for start in range(0, len(sound) - frame - longest, hop):
        window = sound[start:start + frame + longest]
        if np.sqrt(np.mean(window[:frame] ** 2)) < strongest * audio.gain(-30):
            continue
        difference = np.array([np.sum((window[:frame] - window[lag:lag + frame]) ** 2)
                               for lag in range(1, longest + 1)])
        normalised = difference * np.arange(1, longest + 1) / np.maximum(np.cumsum(difference), 1e-12)
        dips = np.flatnonzero(normalised[shortest - 1:] < 0.2)
        if dips.size:
            lag = shortest - 1 + dips[0]
            while lag + 1 < longest and normalised[lag + 1] < normalised[lag]:
                lag += 1
            found.append(RATE / (lag + 1))
    return np.array(found)


def survey(name, sound, warps):
    """What is known of one line in one voice."""
    loudness, peak = audio.ebu_loudness(sound)
    sample_peak = 20 * np.log10(np.abs(sound).max())
    seconds = len(sound) / audio.RATE
    sound = resampled(sound)
    line_pitches = pitches(sound)
    said = words(voices.LINES[name])
    hearings = {}
    for warp in (None, *warps):
        text = heard(sound, warp)
        hearings[str(warp)] = {"text": text, "errors": errors(said, words(text))}
    return {"words": len(said), "seconds": seconds, "hearings": hearings,
            "pitches": line_pitches.tolist(), "loudness": loudness, "peak": peak,
            "sample peak": sample_peak}


def shipped(name, folder):
    """The line as the game decodes it: ffmpeg, like the game, leaves out the padding that the encoder records."""
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", folder / f"{name}.mp3", "-f", "f32le", "-ac", "1",
                          "-ar", str(audio.RATE), "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<f4").astype(float)


def plainly(sentence, pace):
    return hum() if sentence == "Hmm!" else plain(sentence)


def both(name, warps, folder):
    return (survey(name, shipped(name, folder), warps),
            survey(name, voices.spoken(voices.LINES[name], 1, plainly), warps))


def melody(record):
    """How far the pitch of a line roams: the semitones between its 10th and 90th percentiles."""
    pitch = np.array(record["pitches"])
    return 12 * np.log2(np.percentile(pitch, 90) / np.percentile(pitch, 10)) if pitch.size > 4 else np.nan


def summary(records, warps):
    """The overall figures of one voice."""
    total = sum(record["words"] for record in records)
    rates = {warp: sum(record["hearings"][warp]["errors"] for record in records) / total
             for warp in ("None", *map(str, warps))}
    loudness = [record["loudness"] for record in records]
    return {"word errors": rates,
            "median pitch": float(np.median(np.concatenate([record["pitches"] for record in records]))),
            "median melody": float(np.nanmedian([melody(record) for record in records])),
            "loudness": (float(np.median(loudness)), min(loudness), max(loudness)),
            "true peak": max(record["peak"] for record in records),
            "sample peak": max(record["sample peak"] for record in records)}


def report(names, ours, theirs, warps):
    columns = ("None", *map(str, warps))
    title = {"None": "as is", **{str(warp): f"warp {warp}" for warp in warps}}
    for name, mine, plain_one in zip(names, ours, theirs):
        limit = f" of {voices.CUT_OFF[name]:.2f}" if name in voices.CUT_OFF else ""
        print(f"\n{name}: {voices.LINES[name]}  ({mine['seconds']:.3f} s{limit}, plain {plain_one['seconds']:.2f} s)")
        for column in columns:
            for label, record in ((title[column], mine), ("", plain_one)):
                hearing = record["hearings"][column]
                print(f"  {label:>9}  {'hers' if label else 'plain':<5}  {hearing['errors']}: {hearing['text']}")
    figures = summary(ours, warps), summary(theirs, warps)
    print(f"\n{'':24}{'hers':>10}{'plain':>10}")
    for column in columns:
        rates = [figure["word errors"][column] for figure in figures]
        ratio = f"   ratio {rates[0] / rates[1]:.2f}" if rates[1] else ""
        print(f"{'word errors, ' + title[column]:24}{rates[0]:>10.1%}{rates[1]:>10.1%}{ratio}")
    print(f"{'median pitch, Hz':24}" + "".join(f"{figure['median pitch']:>10.0f}" for figure in figures))
    print(f"{'melody, semitones':24}" + "".join(f"{figure['median melody']:>10.1f}" for figure in figures))
    for index, label in enumerate(("loudness median, LUFS", "quietest line, LUFS", "loudest line, LUFS")):
        print(f"{label:24}" + "".join(f"{figure['loudness'][index]:>10.1f}" for figure in figures))
    print(f"{'loudness spread, LU':24}"
          + "".join(f"{figure['loudness'][2] - figure['loudness'][1]:>10.1f}" for figure in figures))
    print(f"{'true peak, dBTP':24}" + "".join(f"{figure['true peak']:>10.1f}" for figure in figures))
    print(f"{'sample peak, dBFS':24}" + "".join(f"{figure['sample peak']:>10.1f}" for figure in figures))
    print("\nher hardest lines, as is:")
    hardest = sorted(zip(names, ours), key=lambda pair: -pair[1]["hearings"]["None"]["errors"] / pair[1]["words"])
    for name, mine in hardest[:10]:
        hearing = mine["hearings"]["None"]
        print(f"  {hearing['errors']}/{mine['words']}  {voices.LINES[name]}  heard: {hearing['text']}")
    for column in columns:
        lost = [name for name, mine, plain_one in zip(names, ours, theirs)
                if plain_one["hearings"][column]["errors"] == 0
                and not set(words(mine["hearings"][column]["text"])) & set(words(voices.LINES[name]))]
        print(f"lines that the plain voice gets right and hers not at all, {title[column]}: "
              + (", ".join(lost) or "none"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("patterns", nargs="*", default=["*"], metavar="NAME", help="line names or shell patterns")
    parser.add_argument("--warp", type=float, nargs="*", default=[1.1, 1.2, 1.3],
                        help="the listener's warp factors to try beside none (default: 1.1 1.2 1.3)")
    parser.add_argument("--json", type=Path, help="also write every figure to this file")
    parser.add_argument("--assets", type=Path, default=ROOT / "assets", help="where her lines are (default: assets/)")
    arguments = parser.parse_args()
    names = sorted({name for pattern in arguments.patterns for name in fnmatch.filter(voices.LINES, pattern)})
    if not names:
        sys.exit("error: no line matches")
    with multiprocessing.Pool() as pool:
        results = pool.starmap(both, [(name, arguments.warp, arguments.assets) for name in names], chunksize=1)
    ours, theirs = zip(*results)
    report(names, ours, theirs, arguments.warp)
    if arguments.json:
        arguments.json.write_text(json.dumps(dict(zip(names, results)), indent=1))


if __name__ == "__main__":
    main()
