#!/usr/bin/env python3
"""Draws the explore tip the player shows over its head for a moment while looking around
(content/AB/Templates/UI/TipExplore.png): pixel art of a round white badge with a dark rim holding a
magnifying glass. Run from anywhere; it overwrites its own file."""

import math
import os

from canvas import Canvas

SIZE = 64
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB", "Templates", "UI",
                   "TipExplore.png")

INK = (45, 45, 70)
PAPER = (250, 248, 238)
GLASS = (170, 210, 235)


def colour_at(x, y):
    """The colour at a point of the picture, or None outside the badge."""
    c = SIZE / 2
    d = math.hypot(x - c, y - c)
    if d > 30:
        return None
    if d > 27:
        return INK
    # The glass: a ring round a pale lens, up and to the left of the badge's centre.
    gx, gy = 27, 27
    g = math.hypot(x - gx, y - gy)
    if g <= 10:
        return GLASS
    if g <= 14:
        return INK
    # The handle: a thick stroke from the ring down to the right.
    along = ((x - gx) + (y - gy)) / math.sqrt(2)
    across = abs((x - gx) - (y - gy)) / math.sqrt(2)
    if 12 <= along <= 26 and across <= 3.5:
        return INK
    return PAPER


if __name__ == "__main__":
    tip = Canvas(SIZE, SIZE)
    tip.each(0, 0, SIZE, SIZE, lambda x, y, _: colour_at(x + 0.5, y + 0.5))
    with open(OUT, "wb") as f:
        f.write(tip.png())
