"""Renders the sounds of one recipe file: render.py RECIPES FOLDER writes FOLDER/<symbol>.raw.

A recipe is one or more library symbols, a colon, and the layers to mix, one to a line:

    win_sound for_win_sound:
        0          _bell C5
        0.1,0.2    -6dB _bell E5 lowpass 3000

A layer is WHEN [LEVEL] SOURCE [sox effects].

    WHEN     0.5                 a time in seconds, or several with commas between
             0..4/0.1            from 0 to 4, every tenth of a second
             0..4/0.05..0.3      the same with gaps that grow, as a wheel slows down
    LEVEL    -6dB                its peak against the other layers
    SOURCE   synth 2 pinknoise   as in sox
             ring 0.5 sine 880   the same, struck and dying away
             say "no more bets"  spoken by flite
             _name [NOTE]        another recipe, moved from C5 to NOTE
             end                 cuts or pads the sound at WHEN, for loops of an exact length

Recipes whose names begin with an underscore are only ingredients; those of instruments.txt serve all
files. Every sound comes out equally loud and with soft edges, as signed 16-bit little-endian mono.
"""

import functools
import itertools
import math
import re
import shlex
import struct
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 22050
FLOATS = ["-t", "f32", "-r", str(RATE), "-c", "1"]
VOICE = "slt"

LOUDNESS_DB = -19  # RMS of the loudest stretch
LOUDNESS_SECONDS = 0.08
CEILING_DB = -2
HEADROOM_DB = -12  # on the way into sox, whose effects would clip
SILENCE_DB = -54
FADE_IN_SECONDS = 0.001
FADE_OUT_SECONDS = 0.015

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def factor(decibels):
    return 10 ** (decibels / 20)


def count_of(seconds):
    return round(seconds * RATE)


def peak_of(samples):
    return max(map(abs, samples))


def scaled(samples, gain):
    return [sample * gain for sample in samples]


def read_recipes(path):
    """Maps each name to its layers, and each layer is a tuple of words."""
    recipes = {}
    for line in path.read_text().splitlines():
        if line.lstrip().startswith("#"):
            continue
        if heading := re.match(r"(\w[\w ]*):(.*)", line):
            layers = []
            recipes.update({name: layers for name in heading[1].split()})
            line = heading[2]
        if line.strip():
            layers.append(tuple(shlex.split(line)))
    return recipes


def times_of(when):
    run = re.fullmatch(r"(.+?)\.\.(.+)/(.+?)(?:\.\.(.+))?", when)
    if not run:
        return [float(time) for time in when.split(",")]
    start, stop, first_gap, last_gap = (float(number or run[3]) for number in run.groups())
    times = []
    time = start
    while time < stop:
        times.append(time)
        # The rate falls evenly, like the speed of a wheel.
        progress = (time - start) / (stop - start)
        time += 1 / ((1 - progress) / first_gap + progress / last_gap)
    return times


def transposition(word):
    """The sox effect that moves C5 to the note `word`; None if it is no note."""
    note = re.fullmatch(r"([A-G])(b?)(\d)", word)
    if not note:
        return None
    semitones = SEMITONES[note[1]] - len(note[2]) + 12 * (int(note[3]) - 5)
    return ["speed", f"{100 * semitones}c", "rate", str(RATE)]


def run(command, given=b""):
    return subprocess.run(command, input=given, stdout=subprocess.PIPE, check=True).stdout


def sox(source, effects, given=b""):
    # -R fixes the seed of the noise and -D leaves dither out, so that every build gives the same bytes.
    return array("f", run(["sox", "-R", "-D", "-V1", *source, *FLOATS, "-", *effects], given))


def treated(samples, effects):
    quiet = scaled(samples, factor(HEADROOM_DB) / peak_of(samples))
    return sox([*FLOATS, "-"], effects, array("f", quiet).tobytes()) if effects else quiet


def spoken(text):
    wave = run(["flite", "-voice", VOICE, "-t", text, "-o", "/dev/stdout"])
    # Less boom and more consonants, so that a small speaker gets the words across.
    clear = "gain -9 highpass 220 equalizer 2800 0.7q 7 silence 1 0.005 0.1%"
    return sox(["-t", "wav", "-"], clear.split(), wave)


class Studio:
    def __init__(self, recipes):
        self.recipes = recipes

    @functools.cache
    def source(self, kind, *words):
        if kind == "synth":
            return sox(["-r", str(RATE), "-n"], ["synth", *words])
        if kind == "ring":
            dying = ["fade", "l", "0", words[0], words[0], "fade", "h", "0.002"]
            return treated(self.source("synth", *words), dying)
        if kind == "say":
            return treated(spoken(words[0]), words[1:])
        moved = transposition(words[0]) if words else None
        return treated(self.mix(kind), [*moved, *words[1:]] if moved else words)

    @functools.cache
    def mix(self, name):
        track = []
        for when, *words in self.recipes[name]:
            if words == ["end"]:
                length = count_of(float(when))
                return (track + [0.0] * length)[:length]
            level = float(words.pop(0).removesuffix("dB")) if words[0].endswith("dB") else 0
            samples = self.source(*words)
            samples = scaled(samples, factor(level) / peak_of(samples))
            for start in map(count_of, times_of(when)):
                track += [0.0] * (start + len(samples) - len(track))
                for index, sample in enumerate(samples, start):
                    track[index] += sample
        silence = peak_of(track) * factor(SILENCE_DB)
        while abs(track[-1]) < silence:
            track.pop()
        return track


def loudness_of(samples):
    window = count_of(LOUDNESS_SECONDS)
    energy = [0, *itertools.accumulate(sample * sample for sample in samples)]
    loudest = max((after - before for before, after in zip(energy, energy[window:])), default=energy[-1])
    return math.sqrt(loudest / window)


def mastered(samples):
    gain = min(factor(LOUDNESS_DB) / loudness_of(samples), factor(CEILING_DB) / peak_of(samples))
    samples = scaled(samples, gain)
    for seconds, edge in ((FADE_IN_SECONDS, lambda step: step), (FADE_OUT_SECONDS, lambda step: -1 - step)):
        for step in range(count_of(seconds)):
            samples[edge(step)] *= step / count_of(seconds)
    return struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples))


def main(recipe_file, folder):
    recipes = read_recipes(recipe_file)
    studio = Studio(read_recipes(Path(__file__).with_name("instruments.txt")) | recipes)
    folder.mkdir(parents=True, exist_ok=True)
    for symbol in recipes:
        if not symbol.startswith("_"):
            (folder / f"{symbol}.raw").write_bytes(mastered(studio.mix(symbol)))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
