"""Renders each score given to the MP3 beside it."""

import math
import operator
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from score import Score

RATE = 44100
CHANNELS = 2
INSTRUMENTS = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
FFMPEG = ["ffmpeg", "-v", "error", "-y"]
RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", str(CHANNELS)]
PEAK = 0.79  # leaves room for the encoder's overshoot
LOOP_PASSES = 3


def run(command, samples=None):
    data = samples.tobytes() if samples else b""
    return array("f", subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout)


def index(seconds):
    return round(seconds * RATE) * CHANNELS


def perform(score, seconds, passes):
    if "synth" in score.settings:
        samples = run([*FFMPEG, "-f", "lavfi", "-i", score.settings["synth"], "-t", str(seconds), *RAW, "-"])
    else:
        with tempfile.TemporaryDirectory() as folder:
            midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
            midi.write_bytes(score.midi(seconds, passes))
            run(["fluidsynth", "-niq", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw,
                 "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.width=1", INSTRUMENTS, midi])
            samples = array("f", raw.read_bytes())
    del samples[index(seconds):]
    return samples + array("f", [0]) * (index(seconds) - len(samples))


def loudness(samples):
    """The mean level in dB of those tenths of a second that are within 10 dB of the loudest."""
    size = index(0.1)
    windows = (samples[start:start + size] for start in range(0, len(samples), size))
    powers = [sum(map(operator.mul, window, window)) / size for window in windows]
    floor = max(powers) / 10
    loud = [power for power in powers if power > floor]
    return 10 * math.log10(sum(loud) / len(loud))


def master(samples, target):
    gain = target - loudness(samples)
    filters = f"volume={gain:.2f}dB,alimiter=limit={PEAK}:level=0:attack=2:release=40:latency=1"
    return run([*FFMPEG, *RAW, "-i", "-", "-af", filters, *RAW, "-"], samples)


def fade_out(samples, seconds):
    count = index(seconds)
    for distance in range(count):
        samples[-1 - distance] *= distance / count
    return samples


def cut_loop(samples, seconds):
    """The second pass, which holds the echoes of the first, cut just before the beat and blended with what follows."""
    blend = index(0.02)
    start = index(seconds) - blend
    end = start + index(seconds)
    loop = samples[start:end]
    for at in range(blend):
        loop[at] += (samples[end + at] - loop[at]) * (1 - at / blend)
    return loop


def render(path):
    score = Score(path)
    if "length" in score.settings:
        seconds = score.number("length")
        samples = fade_out(master(perform(score, seconds, 1), score.number("loudness")), min(seconds / 5, 2))
    else:
        seconds = score.form_seconds()
        samples = perform(score, seconds * LOOP_PASSES, LOOP_PASSES)
        samples = cut_loop(master(samples, score.number("loudness")), seconds)
    bit_rate = "128k" if seconds > 30 else "192k"
    run([*FFMPEG, *RAW, "-i", "-", "-b:a", bit_rate, "-bitexact", Path(path).with_suffix(".mp3")], samples)


if __name__ == "__main__":
    with ProcessPoolExecutor(4) as pool:
        list(pool.map(render, sys.argv[1:]))
