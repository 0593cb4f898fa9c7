#!/usr/bin/env python3
"""Draws the illustration of the sample story's second day: Inky found by the bench of the bus shelter in
the evening drizzle, 林晓 bending down beside him. The story fits it to the screen
(content/AB/Texture/插画/CG06_1.png, 480 x 270), the gallery at its own
(content/AB/Texture/UICustom/CG06_1.png, 320 x 180); its gallery badge comes from make-collections.py.
The cat, the heroine and the ground line are day three's (make-day-three.py). Run from anywhere; it
overwrites its own files."""

import importlib.util
from pathlib import Path

from canvas import Canvas, mix, noise

HERE = Path(__file__).resolve().parent
AB = HERE.parent / "content" / "AB"

spec = importlib.util.spec_from_file_location("day_three", HERE / "make-day-three.py")
day_three = importlib.util.module_from_spec(spec)
spec.loader.exec_module(day_three)
W, H, GROUND = day_three.W, day_three.H, day_three.GROUND
ellipse = day_three.ellipse

ROOF = (58, 84, 96)
POST = (70, 76, 84)


def dusk(c):
    c.each(0, 0, W, GROUND, lambda x, y, _: mix((86, 96, 134), (214, 150, 120), y / GROUND))
    for k in range(7):
        ellipse(c, 30 + k * 72, 30 + 12 * (k % 3), 40, 10, (120, 124, 150))
    # The drizzle: short slanted streaks everywhere but under the roof.
    for k in range(260):
        x, y = int(noise(k, 1) * W), int(noise(k, 2) * GROUND)
        if 96 <= x <= 384 and 60 <= y:
            continue
        for d in range(6):
            c.put(min(W - 1, x + d // 3), min(H - 1, y + d), (200, 210, 230))


def shelter(c):
    """The bus shelter: its roof, two posts, the glass back with the timetable and the bench."""
    c.each(100, 72, 380, GROUND - 4, lambda x, y, _: mix((150, 184, 196), (120, 150, 170), (y - 72) / 140))
    c.rect(300, 96, 350, 150, (236, 232, 214))
    for k in range(6):
        c.rect(306, 104 + k * 7, 344, 106 + k * 7, (120, 120, 130))
    c.rect(90, 58, 390, 72, ROOF)
    c.rect(96, 72, 106, GROUND, POST)
    c.rect(374, 72, 384, GROUND, POST)
    c.rect(150, 166, 330, 174, (150, 100, 60))
    for x in (160, 316):
        c.rect(x, 174, x + 6, GROUND, POST)


def ground(c):
    c.each(0, GROUND, W, H, lambda x, y, _: mix((120, 116, 126), (84, 82, 96), (y - GROUND) / (H - GROUND)))
    for k in range(7):
        ellipse(c, 30 + k * 70 + int(noise(k, 5) * 20), 236 + int(noise(k, 6) * 24), 24, 4, (196, 170, 160))


def found():
    c = Canvas(W, H)
    dusk(c)
    shelter(c)
    ground(c)
    day_three.cat(c, 232, GROUND)
    # Bending down to him: the standing figure drawn short, her head at the bench.
    day_three.figure(c, 176, (40, 30, 34), (196, 64, 58), (60, 60, 80), 58)
    return c


if __name__ == "__main__":
    picture = found()
    day_three.write(AB / "Texture/插画/CG06_1.png", picture.png(alpha=False))
    day_three.write(AB / "Texture/UICustom/CG06_1.png",
                    day_three.smaller(picture, 320, 180).png(alpha=False, filter_mode=None))
