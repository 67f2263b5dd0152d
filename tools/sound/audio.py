"""Measuring, mastering and encoding. A signal is a float array of frames by channels."""

import re
import subprocess

import numpy as np
from scipy import ndimage, signal

RATE = 44100
MP3_FRAME = 1152
# Leaves room below -1 dB for the overshoot that MP3 coding adds.
CEILING_DB = -2.5


def run(*command, stdin=None):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result


def amplitude(decibels):
    return 10 ** (decibels / 20)


def frames(seconds):
    return round(seconds * RATE)


def from_bytes(data, channels):
    return np.frombuffer(data, "<f4").reshape(-1, channels).astype(float)


def decode(path, channels):
    return from_bytes(run("ffmpeg", "-i", path, "-f", "f32le", "-ac", channels, "-").stdout, channels)


def _meter(source, options, stdin=None):
    # The meter needs 400 ms to report anything, hence the padding.
    log = run("ffmpeg", *source, "-af", f"apad=whole_dur=1,ebur128={options}", "-f", "null", "-", stdin=stdin)
    return log.stderr.decode().rpartition("Summary:")[2]


def _reading(summary, label):
    return float(re.search(rf"{label}:\s+(\S+)", summary)[1])


def loudness(sound):
    source = ["-f", "f32le", "-ar", RATE, "-ac", sound.shape[1], "-i", "-"]
    return _reading(_meter(source, "peak=none", sound.astype("<f4").tobytes()), "I")


def measure_file(path):
    """The loudness in LUFS and the true peak in dB."""
    summary = _meter(["-i", path], "peak=true")
    return _reading(summary, "I"), _reading(summary, "Peak")


def at_loudness(sound, lufs):
    return sound * amplitude(lufs - loudness(sound))


def limit(sound):
    """Ducks the peaks. The window wraps round, so a loop's gain is continuous at its seam."""
    window = frames(0.012) | 1
    gain = amplitude(CEILING_DB) / np.maximum(np.abs(sound).max(axis=1), amplitude(CEILING_DB))
    gain = ndimage.minimum_filter1d(gain, window, mode="wrap")
    return sound * ndimage.uniform_filter1d(gain, window, mode="wrap")[:, None]


def master(sound, lufs):
    # Limiting takes a little loudness away; the second pass puts it back.
    for _ in range(2):
        sound = limit(at_loudness(sound, lufs))
    return sound


def remove_rumble(sound):
    return signal.sosfilt(signal.butter(2, 30, "highpass", fs=RATE, output="sos"), sound, axis=0)


def trim(sound):
    """Cuts the silence off both ends, so that a sound starts on its cue and stops playing when it is over."""
    level = np.abs(sound).max(axis=1)
    audible = np.flatnonzero(level > level.max() * amplitude(-48))
    sound = sound[max(audible[0] - frames(0.01), 0) : audible[-1] + frames(0.01)].copy()
    fade = frames(0.01)
    sound[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return sound


def encode(sound, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    mode = "m" if sound.shape[1] == 1 else "j"
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    run("lame", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-m", mode, "--scale", 1, *quality, "-", path,
        stdin=pcm)


def encode_loop(sound, path, quality):
    """Encodes a loop with a frame of its other end on each side, which the gapless header tells decoders to skip.

    Otherwise the encoder sees a jump from silence at both ends and smears it into the seam.
    """
    encode(np.concatenate([sound[-MP3_FRAME:], sound, sound[:MP3_FRAME]]), path, quality)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    # Two 12-bit fields: the samples to skip at the start and at the end.
    skips, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    data[skips] = (int.from_bytes(data[skips], "big") + (MP3_FRAME << 12) + MP3_FRAME).to_bytes(3, "big")
    data[checksum] = _crc16(data[: checksum.start]).to_bytes(2, "big")
    path.write_bytes(data)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
