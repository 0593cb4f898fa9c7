#!/usr/bin/env python3
"""Draws the dialogue box's pictures under content/AB/Templates/UI/texture/: the dialogue frame (a cream
card with a navy edge and a short name rule), the monologue frame (a pale strip fading out at both ends,
dotted above and below) and the white dot the continue marker is made of. The panel stretches the
frames, so they are drawn small. Run from the repository root; it writes the same bytes on every run."""

from pathlib import Path

from canvas import inside_rounded
from pngwrite import png

OUT = Path("content/AB/Templates/UI/texture")
FRAME_W, FRAME_H = 560, 104
DOT = 16

NAVY = (7, 36, 80)
CREAM = (250, 246, 236)
TAN = (214, 196, 160)
MIST = (226, 233, 243)


def dialogue(x, y):
    depth = inside_rounded(x, y, FRAME_W, FRAME_H, 10)
    if depth <= 0:
        return bytes((0, 0, 0, 0))
    alpha = round(255 * min(1.0, depth))
    if depth < 2.5:
        return bytes(NAVY + (alpha,))
    if 5 <= depth < 6:
        return bytes(TAN + (255,))
    # The rule under the speaker's name, top left.
    if 24 <= y < 26 and 22 <= x < 150:
        return bytes(TAN + (255,))
    return bytes(CREAM + (255,))


def monologue(x, y):
    edge = min(x, FRAME_W - 1 - x) / 60
    alpha = min(1.0, edge) * 0.92
    dotted = (y in (6, FRAME_H - 7)) and x % 8 < 3
    colour = NAVY if dotted else MIST
    if dotted:
        alpha = min(1.0, edge) * 0.6
    return bytes(colour + (round(255 * alpha),))


def dot(x, y):
    c = (DOT - 1) / 2
    d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
    alpha = max(0.0, min(1.0, DOT / 2 - d))
    return bytes((255, 255, 255, round(255 * alpha)))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "对话框.png").write_bytes(png(FRAME_W, FRAME_H, dialogue))
    (OUT / "独白框.png").write_bytes(png(FRAME_W, FRAME_H, monologue))
    (OUT / "白点.png").write_bytes(png(DOT, DOT, dot))


if __name__ == "__main__":
    main()
