#!/usr/bin/env python3
"""Synthesises the sample data's music and sounds into content/AB/Audio as mono 16-bit WAVE files.

The output is the same on every run (seeded noise, no time stamps), so rerunning the script after a
change shows only that change. Usage: scripts/synth-audio.py [content folder]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 11025
A4 = 440.0


def note(name):
    """Frequency of a note such as "C4", "F#3" or "Bb2"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    if rest[0] in "#b":
        steps += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return A4 * 2 ** ((steps + 12 * (int(rest) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(track, samples, at):
    start = int(at * RATE)
    for i, s in enumerate(samples):
        if start + i < len(track):
            track[start + i] += s


def tone(freq, seconds, level, harmonics=(1.0, 0.3, 0.1), attack=0.01, decay=3.0):
    """A plucked or bowed tone: a few harmonics under an attack and an exponential decay."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        # The last 20 ms fade to zero so notes never click when they stop.
        env *= min(1.0, (seconds - t) / 0.02)
        out.append(level * env * sum(h * math.sin(2 * math.pi * freq * (k + 1) * t)
                                     for k, h in enumerate(harmonics)))
    return out


def noise(seconds, level, smooth, rng):
    """Low-passed white noise; `smooth` near 1 gives a darker sound."""
    out, last = [], 0.0
    for _ in range(int(seconds * RATE)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(level * last)
    return out


def theme():
    # A slow waltz in C major, four bars, looping without a seam.
    beat = 0.5
    tune = [(0, "E5", 1), (1, "G5", 1), (2, "C6", 1), (3, "B5", 2), (5, "G5", 1),
            (6, "A5", 1), (7, "F5", 1), (8, "D5", 1), (9, "E5", 3)]
    bass = [(0, "C3"), (3, "G2"), (6, "F2"), (9, "C3")]
    track = silence(12 * beat)
    for start, name, beats in tune:
        mix_into(track, tone(note(name), beats * beat, 0.30), start * beat)
    for start, name in bass:
        mix_into(track, tone(note(name), 3 * beat, 0.25, harmonics=(1.0, 0.5), attack=0.05, decay=1.0),
                 start * beat)
    return track


def daily():
    # A light arpeggio over G and D, eight steps a bar.
    step = 0.25
    chords = [["G4", "B4", "D5", "G5"], ["D4", "F#4", "A4", "D5"]]
    track = silence(16 * step)
    for i in range(16):
        chord = chords[i // 8]
        mix_into(track, tone(note(chord[i % 4]), step * 1.5, 0.28, harmonics=(1.0, 0.2), decay=6.0),
                 i * step)
    for i, root in enumerate(["G2", "D3"]):
        mix_into(track, tone(note(root), 8 * step, 0.22, harmonics=(1.0, 0.4), attack=0.03, decay=0.8),
                 i * 8 * step)
    return track


def rainy(rng):
    # Soft rain over a low hum; the hum's period divides the length so the loop has no seam.
    seconds = 3.0
    track = noise(seconds, 0.5, 0.55, rng)
    hum = [0.08 * math.sin(2 * math.pi * 110 * i / RATE) for i in range(int(seconds * RATE))]
    return [a + b for a, b in zip(track, hum)]


def thunder(rng):
    rumble = noise(1.5, 2.0, 0.97, rng)
    return [s * math.exp(-2.5 * i / RATE) * min(1.0, i / (0.03 * RATE)) for i, s in enumerate(rumble)]


def click():
    return tone(1800, 0.04, 0.6, harmonics=(1.0,), attack=0.001, decay=80.0)


def tick():
    return tone(2600, 0.025, 0.5, harmonics=(1.0,), attack=0.001, decay=150.0)


def confirm():
    track = silence(0.14)
    mix_into(track, tone(note("E6"), 0.07, 0.4, harmonics=(1.0, 0.2), attack=0.002, decay=20.0), 0.0)
    mix_into(track, tone(note("A6"), 0.08, 0.4, harmonics=(1.0, 0.2), attack=0.002, decay=20.0), 0.06)
    return track


def page(rng):
    # A sheet turned over: a short swish of bright noise that swells and dies away.
    swish = noise(0.3, 0.9, 0.3, rng)
    n = len(swish)
    return [s * math.sin(math.pi * i / n) ** 2 for i, s in enumerate(swish)]


def popup():
    # A box opening: two soft notes going up.
    track = silence(0.2)
    mix_into(track, tone(note("C6"), 0.09, 0.35, harmonics=(1.0, 0.3), attack=0.004, decay=14.0), 0.0)
    mix_into(track, tone(note("G6"), 0.11, 0.35, harmonics=(1.0, 0.3), attack=0.004, decay=14.0), 0.08)
    return track


def cancel():
    # The box closing unanswered: the same notes going down.
    track = silence(0.2)
    mix_into(track, tone(note("G5"), 0.09, 0.35, harmonics=(1.0, 0.3), attack=0.004, decay=14.0), 0.0)
    mix_into(track, tone(note("C5"), 0.11, 0.35, harmonics=(1.0, 0.3), attack=0.004, decay=14.0), 0.08)
    return track


def footsteps(rng, smooth, level):
    # A looping walk: two steps a loop, each a short thud of low-passed noise; the walking state sets the
    # pitch, so the steps follow the pace.
    track = silence(0.8)
    for at in (0.0, 0.4):
        step = noise(0.09, level, smooth, rng)
        mix_into(track, [s * math.exp(-40 * i / RATE) for i, s in enumerate(step)], at)
    return track


def looped(samples, fade=0.05):
    """A loop whose ends meet at zero, so it repeats without a click."""
    n, edge = len(samples), int(fade * RATE)
    return [s * min(1.0, i / edge, (n - 1 - i) / edge) for i, s in enumerate(samples)]


def bus_engine(rng):
    # A diesel idling: a low hum with its harmonics under a rattle; 30 Hz divides the length.
    seconds = 2.0
    rattle = noise(seconds, 0.25, 0.85, rng)
    hum = [0.3 * math.sin(2 * math.pi * 30 * i / RATE) + 0.15 * math.sin(2 * math.pi * 60 * i / RATE)
           + 0.08 * math.sin(2 * math.pi * 90 * i / RATE) for i in range(int(seconds * RATE))]
    return looped([a * (0.8 + 0.2 * math.sin(2 * math.pi * 5 * i / RATE)) + b
                   for i, (a, b) in enumerate(zip(hum, rattle))])


def static_noise(rng):
    # A screen of snow: bright, even hiss.
    return looped(noise(2.0, 0.6, 0.1, rng))


def writing(rng):
    # A pen on paper: short scratches of bright noise, some longer strokes between them.
    track = silence(2.0)
    at = 0.0
    while at < 1.8:
        length = rng.uniform(0.05, 0.2)
        stroke = noise(length, 0.5, 0.2, rng)
        n = len(stroke)
        mix_into(track, [s * math.sin(math.pi * i / n) for i, s in enumerate(stroke)], at)
        at += length + rng.uniform(0.02, 0.12)
    return looped(track)


def chirp():
    # A small bird: two quick rising whistles.
    track = silence(0.4)
    for at in (0.0, 0.16):
        n = int(0.09 * RATE)
        mix_into(track, [0.4 * math.sin(math.pi * i / n) * math.sin(2 * math.pi * (3200 * i / RATE + 9000 * (i / RATE) ** 2))
                         for i in range(n)], at)
    return track


def write(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    content = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    audio = content / "AB" / "Audio"
    rng = random.Random(17)
    write(audio / "Music" / "theme.wav", theme())
    write(audio / "Music" / "daily.wav", daily())
    write(audio / "Music" / "rainy.wav", rainy(rng))
    write(audio / "Sound" / "thunder.wav", thunder(rng))
    write(audio / "Sound" / "click.wav", click())
    write(audio / "Sound" / "tick.wav", tick())
    write(audio / "Sound" / "confirm.wav", confirm())
    write(audio / "Sound" / "page.wav", page(rng))
    write(audio / "Sound" / "popup.wav", popup())
    write(audio / "Sound" / "cancel.wav", cancel())
    # Soft soles, boots and hard shoes.
    write(audio / "Sound" / "steps_soft.wav", footsteps(rng, 0.9, 1.6))
    write(audio / "Sound" / "steps_boots.wav", footsteps(rng, 0.8, 1.4))
    write(audio / "Sound" / "steps_shoes.wav", footsteps(rng, 0.6, 1.0))
    # The street's sounds draw on noise of their own, so the ones above stay as they were.
    street = random.Random(38)
    write(audio / "Sound" / "bus_engine.wav", bus_engine(street))
    write(audio / "Sound" / "static.wav", static_noise(street))
    write(audio / "Sound" / "writing.wav", writing(street))
    write(audio / "Sound" / "chirp.wav", chirp())


if __name__ == "__main__":
    main()
