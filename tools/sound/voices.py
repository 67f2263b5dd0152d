"""Speaks the villain's lines and the announcer's words."""

import re
import tempfile
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

import audio

LUFS = -18
QUALITY = ["-b", 64]
COMPRESSOR = "compand 0.005,0.1 6:-70,-70,-30,-22,0,-10 0 -90 0.005"


@dataclass
class Speaker:
    voice: str
    stretch: float
    sox_effects: str


# A lower pitch, a deeper warble or compression each make the villain markedly harder to understand.
VILLAIN = Speaker("rms", 1.03, "highpass 70 chorus 0.8 0.9 22 0.1 0.4 1.5 -s tremolo 30 25 reverb 15 50 30 100 10 -10")
ANNOUNCER = Speaker("slt", 1.08, f"highpass 110 treble 4 3000 {COMPRESSOR} pad 0 0.2 reverb 15 50 30 100 10 -9")


def villain_clips(lines_path, folders):
    """The words of each clip, by its path without the extension. Later lines only borrow a clip."""
    clips = {}
    for line in ElementTree.parse(lines_path).find("vorlaxis"):
        if line.get("mp3") not in clips:
            folder = next(name for name, last_id in folders.items() if int(line.get("id")) <= last_id)
            words = line.get("says", line.text).strip().replace("’", "'")
            clips[line.get("mp3")] = (f"vorlaxis/{folder}/{line.get('mp3')}", words)
    return dict(clips.values())


def make(speaker, text, respellings, path):
    spoken = re.sub(r"[\w-]+", lambda word: respellings.get(word[0], word[0]), text.replace(" ...", "."))
    # The synthesiser runs sentences together; spoken one by one, each gets its own tune and a pause.
    sentences = [_say(speaker, sentence) for sentence in re.split(r"(?<=[.!?]) ", spoken)]
    audio.encode(audio.master(audio.trim(np.concatenate(sentences)), LUFS), path, QUALITY)


def _say(speaker, sentence):
    with tempfile.TemporaryDirectory() as folder:
        dry = Path(folder, "dry.wav")
        audio.run("flite", "-voice", speaker.voice, "--setf", f"duration_stretch={speaker.stretch}", "-t", sentence,
                  "-o", dry)
        wet = audio.run("sox", "-R", dry, "-t", "f32", "-", "gain", -6, "rate", audio.RATE,
                        *speaker.sox_effects.split())
    return audio.from_bytes(wet.stdout, 1)
