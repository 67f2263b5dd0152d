"""Reads a score (the notation is in sound/README.md) into the notes of each part."""

import re
import tomllib
from dataclasses import dataclass

PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
}
# A degree as the index of a chord tone and an octave.
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1)}
DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "low_tom": 43, "pedal_hat": 44, "open_hat": 46,
    "high_tom": 48, "crash": 49, "ride": 51, "ride_bell": 53, "tambourine": 54, "cowbell": 56, "high_bongo": 60,
    "low_bongo": 61, "high_conga": 63, "low_conga": 64, "agogo": 68, "shaker": 70, "guiro": 74, "claves": 75,
    "woodblock": 76, "low_woodblock": 77, "triangle": 81,
}
DRUM_VELOCITIES = {"X": 104, "x": 74}
# The share of its written length for which a note sounds.
GATE = 0.92


@dataclass
class Note:
    start: float  # in beats, as is the end
    end: float
    pitch: int
    velocity: int


@dataclass
class Chord:
    root: int
    shape: tuple

    @staticmethod
    def parse(name):
        letter, accidental, shape = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
        return Chord(PITCH_CLASSES[letter] + ACCIDENTALS[accidental], CHORD_SHAPES[shape])

    def voicing(self, low):
        """The inversion that lies in the octave from `low`, which keeps the steps between chords small."""
        return [low + (self.root + interval - low) % 12 for interval in self.shape]

    def degree(self, name, low):
        tone, octave = DEGREES[name]
        return self.voicing(low)[0] + self.shape[tone] + 12 * octave

    def tone_under(self, melody_pitch):
        """The highest chord tone at least a minor third under the melody."""
        return max(self.voicing(melody_pitch - 14))


def pitch(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + PITCH_CLASSES[letter] + ACCIDENTALS[accidental]


def bars(text):
    return [bar.split() for bar in text.split("|")]


def for_section(table, section):
    """A variation such as A2 plays what A does unless it has an entry of its own."""
    return table.get(section, table.get(section[0]))


class Score:
    def __init__(self, path):
        self._name = path.name
        self._source = tomllib.loads(path.read_text())
        self._beats_per_bar = self._source.get("beats", 4)
        self._chords = []
        self._sections = {}
        for section in self._source["form"]:
            first_bar = len(self._chords)
            self._chords += bars(for_section(self._source["chords"], section))
            self._sections[section] = range(first_bar, len(self._chords))

        self.bpm = self._source["bpm"]
        self.loops = self._source.get("loop", True)
        self.seconds = len(self._chords) * self._beats_per_bar * 60 / self.bpm
        self.parts = list(self._source["parts"].values())
        self.drums = self._source["drums"]

    def part_notes(self, part):
        notes = []
        for section, bar_numbers in self._sections.items():
            role = for_section(part, section)
            if not role:
                continue
            pattern = self._melody(section) if role in ("melody", "harmony") else bars(role)
            for index, bar in enumerate(bar_numbers):
                for start, end, step in self._steps(bar, pattern[index % len(pattern)]):
                    keys = self._pitches(step, role, part, self._chord_at(start))
                    notes += [self._note(start, end, key + part.get("transpose", 0)) for key in keys]
        return notes

    def drum_notes(self):
        notes = []
        for section, bar_numbers in self._sections.items():
            groove = for_section(self.drums, section)
            for index, bar in enumerate(bar_numbers):
                lines = self.drums.get("fill", groove) if bar == bar_numbers[-1] else groove
                if index == 0 and self.drums.get("crash", True):
                    lines = lines | {"crash": "x"}
                for drum, line in lines.items():
                    pattern = bars(line)
                    for start, end, hit in self._steps(bar, pattern[index % len(pattern)][0]):
                        notes.append(self._note(start, end, DRUM_KEYS[drum], DRUM_VELOCITIES[hit]))
        return notes

    def _melody(self, section):
        melody = bars(for_section(self._source["melody"], section))
        if len(melody) != len(self._sections[section]):
            raise ValueError(f"{self._name}: the melody and the chords of {section} differ in length")
        return melody

    def _steps(self, bar, steps):
        """The start, end and text of each sounding step of a bar, with its holds added to it."""
        if len(steps) > 1 and len(steps) % self._beats_per_bar != 0 or steps[0] == "-":
            raise ValueError(f"{self._name}: '{' '.join(steps)}' does not fill bar {bar + 1}")
        length = self._beats_per_bar / len(steps)
        spans = []
        for index, step in enumerate(steps):
            start = bar * self._beats_per_bar + index * length
            if step == "-":
                spans[-1][1] += length
            else:
                spans.append([start, start + length, step])
        return [span for span in spans if span[2] != "."]

    def _chord_at(self, beat):
        bar, position = divmod(beat / self._beats_per_bar + 1e-9, 1)
        names = self._chords[int(bar)]
        return Chord.parse(names[int(position * len(names))])

    @staticmethod
    def _pitches(step, role, part, chord):
        if role == "melody":
            return [pitch(step)]
        if role == "harmony":
            return [chord.tone_under(pitch(step))]
        if step == "x":
            return chord.voicing(pitch(part["low"]))
        return [chord.degree(degree, pitch(part["low"])) for degree in step.split("+")]

    def _note(self, start, end, key, velocity=None):
        accent = 104 if start % self._beats_per_bar == 0 else 96 if start % 1 == 0 else 88
        start, end = self._swung(start), self._swung(end)
        return Note(start, start + (end - start) * GATE, key, velocity or accent)

    def _swung(self, beat):
        return beat - 0.5 + self._source.get("swing", 0.5) if beat % 1 == 0.5 else beat
