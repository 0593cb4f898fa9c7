#!/usr/bin/env python3
"""Draws the sample characters' pictures: flat figures in the story's colours, written as PNG with zlib."""

import os

from pngwrite import png

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB", "Templates")


def figure(body, head):
    """A standing figure: a round head over a rounded body, on a transparent ground."""
    def pixel(x, y):
        if (x - 32) ** 2 + (y - 22) ** 2 <= 14 ** 2:
            return head + (255,)
        if 40 <= y <= 124 and abs(x - 32) <= 18 - max(0, 48 - y) // 2:
            return body + (255,)
        return (0, 0, 0, 0)
    return pixel


def bus(x, y):
    if 8 <= y <= 56:
        if 14 <= y <= 28 and x % 24 > 6:
            return (200, 230, 250, 255)
        return (230, 160, 40, 255)
    if 56 < y <= 64 and (x - 24) ** 2 + (y - 58) ** 2 <= 36 or (x - 104) ** 2 + (y - 58) ** 2 <= 36:
        return (30, 30, 30, 255)
    return (0, 0, 0, 0)


def card(x, y):
    edge = x < 3 or x > 44 or y < 3 or y > 60
    return (120, 60, 20, 255) if edge else (250, 240, 210, 255)


PICTURES = [
    ("Characters/Role/Brannoc.png", 64, 128, figure((60, 80, 130), (240, 205, 175))),
    ("Characters/Role/Maelis.png", 64, 128, figure((170, 60, 80), (245, 215, 190))),
    ("Characters/Role/Teodra.png", 64, 128, figure((70, 140, 120), (240, 210, 185))),
    ("Characters/Npc/大叔.png", 64, 128, figure((90, 110, 70), (225, 190, 160))),
    ("Characters/Vehicle/公交车.png", 128, 64, bus),
    ("MapObject/3951.png", 48, 64, card),
]

for name, w, h, pixel in PICTURES:
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png(w, h, pixel))
