"""Plays a score on the sound font and mixes its parts."""

import struct
import tempfile
from pathlib import Path

import numpy as np

import audio
from score import Score

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LUFS = -16
QUALITY = ["-V", 4]
TAIL_SECONDS = 3
TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN, REVERB = 10, 91
# Parts below this note stay dry, since reverberation muddies a bass line.
BASS_BELOW = 40


def make(score_path, path):
    score = Score(score_path)
    stems = [_stem(score, part, score.part_notes(part), 0, part["program"]) for part in score.parts]
    stems.append(_stem(score, score.drums, score.drum_notes(), DRUM_CHANNEL, score.drums.get("kit", 0)))
    mix = audio.remove_rumble(sum(stems))
    if score.loops:
        audio.encode_loop(audio.master(_fold_tail(mix, audio.frames(score.seconds)), LUFS), path, QUALITY)
    else:
        audio.encode(audio.master(audio.trim(mix), LUFS), path, QUALITY)


def _fold_tail(mix, length):
    """What still rings after the last bar belongs over the first."""
    loop, tail = mix[:length].copy(), mix[length:]
    loop[: len(tail)] += tail * np.linspace(1, 0, len(tail))[:, None]
    return loop


def _stem(score, part, notes, channel, program):
    """One part alone, set by measurement to its level: the sound font's instruments differ widely in loudness."""
    is_dry = min(note.pitch for note in notes) < BASS_BELOW
    events = [
        (0, bytes([PROGRAM | channel, program])),
        (0, bytes([CONTROL | channel, PAN, round(64 + 63 * part.get("pan", 0))])),
        (0, bytes([CONTROL | channel, REVERB, 20 if is_dry else 70])),
    ]
    for note in notes:
        events.append((note.start, bytes([NOTE_ON | channel, note.pitch, note.velocity])))
        events.append((note.end, bytes([NOTE_OFF | channel, note.pitch, 0])))
    seconds = score.seconds + TAIL_SECONDS
    stem = _synthesise(_midi_file(events, score.bpm, seconds))[: audio.frames(seconds)]
    return audio.at_loudness(stem, LUFS + part["level"])


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "part.mid"), Path(folder, "part.raw")
        source.write_bytes(midi)
        audio.run("fluidsynth", "-niq", "-g", 0.5, "-r", audio.RATE, "-o", "synth.dynamic-sample-loading=1",
                  "-o", "synth.reverb.room-size=0.55", "-O", "float", "-T", "raw", "-F", output, SOUND_FONT, source)
        return audio.from_bytes(output.read_bytes(), 2)


def _midi_file(events, bpm, seconds):
    tempo = (0, b"\xff\x51\x03" + round(60e6 / bpm).to_bytes(3, "big"))
    end_of_track = (seconds * bpm / 60, b"\xff\x2f\x00")
    track, previous = b"", 0
    for beat, message in sorted([tempo, *events, end_of_track], key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track += _variable_length(tick - previous) + message
        previous = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
