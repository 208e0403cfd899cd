"""Reads a score (the format is in assets/music/README.md) and gives its notes, or a MIDI file of them."""

import itertools
import re
import struct
import sys
from dataclasses import dataclass, field
from pathlib import Path

BAR = 16  # all lengths are in sixteenths
DRUM_CHANNEL = 9
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7), "add9": (0, 4, 7, 14), "m9": (0, 3, 7, 10, 14),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "low-tom": 43, "hat": 42, "mid-tom": 45, "open-hat": 46,
    "high-tom": 48, "crash": 49, "ride": 51, "tambourine": 54, "cowbell": 56, "conga": 63, "low-conga": 64,
    "shaker": 70, "clave": 75, "block": 76, "triangle": 81,
}
NOTE_VELOCITIES = {"!": 120, "": 98, "?": 78}
HIT_VELOCITIES = {"X": 124, "x": 100, "o": 68}
VOICE_DEFAULTS = {"program": "0", "level": "100", "pan": "0", "reverb": "30", "hold": "90", "from": "C4"}
NOTE_TOKEN = re.compile(r"([^:!?]+)([!?]?)(?::(\d+))?")


@dataclass
class Note:
    start: float
    length: float
    pitch: int
    velocity: int
    voice: str


@dataclass
class Phrase:
    length: int = 0
    events: list = field(default_factory=list)  # of (start, length, name, velocity)


def pitch_class(name):
    return PITCH_CLASSES[name[0]] + name.count("#", 1, 2) - name.count("b", 1, 2)


def pitch(name):
    return pitch_class(name) + 12 * (int(name[-1]) + 1)


def chord_pitches(degree, chord, lowest):
    """The notes that a figure such as "5" or "*" stands for, at or above the voice's lowest note."""
    root_name, kind = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root = lowest + (pitch_class(root_name) - lowest) % 12
    tones = CHORDS[kind]
    if degree == "*":
        return [lowest + (root + tone - lowest) % 12 for tone in tones]
    seventh = tones[3] if len(tones) > 3 else 12
    steps = {"1": 0, "3": tones[1], "5": 7, "7": seventh, "8": 12, "9": 14, "10": 12 + tones[1], "12": 19}
    return [root + steps[degree]]


def read_phrase(words):
    phrase, length = Phrase(), 4
    for word in [*words, "|"]:
        if word == "|":
            if phrase.length % BAR and "|" in words:
                raise ValueError(f"bar {phrase.length // BAR + 1} is not full")
            continue
        names, accent, given = NOTE_TOKEN.fullmatch(word).groups()
        length = int(given or length)
        if names != "r":
            phrase.events += [(phrase.length, length, name, NOTE_VELOCITIES[accent]) for name in names.split("+")]
        phrase.length += length
    return phrase


def read_groove(rows):
    grids = {drum: "".join(grid) for drum, *grid in rows}
    phrase = Phrase(max(map(len, grids.values())))
    for drum, grid in grids.items():
        hits = zip(range(phrase.length), itertools.cycle(grid))
        phrase.events += [(step, 1, drum, HIT_VELOCITIES[hit]) for step, hit in hits if hit != "."]
    return phrase


def statements(text):
    """Each line that starts at the margin, as words, with the indented lines under it."""
    result = []
    for line in text.splitlines():
        words = re.sub(r"(^|\s)#.*", "", line).split()
        if words and line[0].isspace():
            result[-1][1].append(words)
        elif words:
            result.append((words, []))
    return result


class Score:
    def __init__(self, path):
        self.settings = {"tempo": "120", "start": "0", "swing": "0"}
        self.voices, self.phrases, self.sections = {}, {}, {}
        for (keyword, *words), rows in statements(Path(path).read_text()):
            try:
                self._read(keyword, words, rows)
            except (ValueError, KeyError, AttributeError) as error:
                sys.exit(f"{path}: {keyword} {words[0]}: {error}")

    def _read(self, keyword, words, rows):
        every_word = words + [word for row in rows for word in row]
        if keyword == "voice":
            self.voices[words[0]] = VOICE_DEFAULTS | dict(word.split("=") for word in words[1:])
        elif keyword == "phrase":
            self.phrases[words[0]] = read_phrase(every_word[1:])
        elif keyword == "groove":
            self.phrases[words[0]] = read_groove(rows)
        elif keyword == "section":
            self.sections[words[0]] = (words[1:], rows)
        else:
            self.settings[keyword] = " ".join(every_word)

    def number(self, setting):
        return float(self.settings[setting])

    def _form(self):
        for entry in self.settings["form"].split():
            name, _, semitones = entry.partition("+")
            yield *self.sections[name], int(semitones or 0)

    def _seconds(self, step):
        swing = self.number("swing") / 100 if step % 2 == 1 else 0
        return (step + swing) * 15 / self.number("tempo")

    def form_seconds(self):
        return self._seconds(sum(len(bars) for bars, _, _ in self._form()) * BAR)

    def _line(self, names, length):
        """The events of these phrases, one after the other and round again until `length` is filled."""
        phrases = []
        for entry in names:
            name, _, times = entry.partition("*")
            phrases += [Phrase(BAR) if name == "-" else self.phrases[name]] * int(times or 1)
        position = 0
        for phrase in itertools.cycle(phrases):
            if position >= length:
                return
            yield from ((position + start, *rest) for start, *rest in phrase.events if position + start < length)
            position += phrase.length

    def _pitches(self, name, voice, bar, step, semitones):
        if name in DRUMS:
            return [DRUMS[name]]
        if name[0] in PITCH_CLASSES:
            return [pitch(name) + semitones + 12 * int(voice.get("octave", 0))]
        chords = bar.split(",")
        chord = chords[step % BAR * len(chords) // BAR]
        return [note + semitones for note in chord_pitches(name, chord, pitch(voice["from"]))]

    def notes(self, passes=1):
        """Every note, with times in seconds."""
        offset = 0
        for bars, parts, semitones in list(self._form()) * passes:
            for voice_name, *phrase_names in parts:
                voice = self.voices[voice_name]
                for step, length, name, velocity in self._line(phrase_names, len(bars) * BAR):
                    start = self.number("start") + self._seconds(offset + step)
                    held = length * 15 / self.number("tempo") * int(voice["hold"]) / 100
                    for note in self._pitches(name, voice, bars[step // BAR], step, semitones):
                        yield Note(start, held, note, velocity, voice_name)
            offset += len(bars) * BAR

    def midi(self, seconds, passes=1):
        """A standard MIDI file of that length, with a tick to the millisecond."""
        free = (channel for channel in range(16) if channel != DRUM_CHANNEL)
        channels = {name: DRUM_CHANNEL if name == "drums" else next(free) for name in self.voices}
        events = []
        for name, voice in self.voices.items():
            events.append((0, 0, (0xC0 | channels[name], int(voice["program"]))))
            controls = {7: int(voice["level"]), 10: 64 + int(voice["pan"]), 91: int(voice["reverb"])}
            events += [(0, 0, (0xB0 | channels[name], *control)) for control in controls.items()]
        for note in self.notes(passes):
            channel = channels[note.voice]
            events.append((round(note.start * 1000), 2, (0x90 | channel, note.pitch, note.velocity)))
            events.append((round((note.start + note.length) * 1000), 1, (0x80 | channel, note.pitch, 0)))
        events.sort()
        events.append((max(round(seconds * 1000), events[-1][0]), 3, (0xFF, 0x2F, 0)))

        track, now = bytearray(), 0
        for time, _, message in events:
            delta, now = time - now, time
            track += bytes(0x80 | delta >> shift & 0x7F for shift in (21, 14, 7) if delta >> shift)
            track += bytes((delta & 0x7F, *message))
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


if __name__ == "__main__":
    # The tests compare the beat record with this list of the times at which notes begin.
    print(*sorted({round(note.start, 4) for note in Score(sys.argv[1]).notes()}), sep="\n")
