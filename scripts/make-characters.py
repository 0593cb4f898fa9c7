#!/usr/bin/env python3
"""Draws the sample characters' pictures as pixel art at 5 pixels to a world unit (the maps' grain, see
make-maps.py), marked to be drawn with sharp pixels: standing figures 16 by 32 pixels (3.2 by 6.4 units,
the height the game's characters have: their head at 5.4, their reach boxes 10 high round y 3; the feet
on the bottom row, which the character's object stands on) and the card; the vehicles are drawn by
make-vehicles.py. A figure's map scale makes it 7.7 units tall on the street and 9.6 at home, a seventh
and a sixth of the picture's height. Run from anywhere."""

import os

from canvas import Canvas
from figures import figure

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB", "Templates")


def card():
    c = Canvas(48, 64, (250, 240, 210, 255))
    for inset in range(3):
        c.frame(inset, inset, 48 - inset, 64 - inset, (120, 60, 20, 255))
    return c


# The crowd's uncle and day two's park uncle, a story role, wear the same clothes.
UNCLE = figure((90, 110, 70), (225, 190, 160), (90, 80, 70), (60, 60, 50))

PICTURES = [
    ("Characters/Role/Brannoc.png", figure((60, 80, 130), (240, 205, 175), (60, 40, 30), (40, 50, 90), skirt=True,
                                                long_hair=True)),
    ("Characters/Role/Maelis.png",
     figure((170, 60, 80), (245, 215, 190), (130, 130, 130), (70, 60, 60), apron=(236, 226, 204))),
    ("Characters/Role/Teodra.png", figure((70, 140, 120), (240, 210, 185), (30, 30, 30), (50, 50, 70))),
    ("Characters/Npc/大叔.png", UNCLE),
    ("Characters/Role/大排档老板.png", UNCLE),
    ("Characters/Npc/大妈.png", figure((160, 90, 120), (230, 195, 165), (80, 70, 70), (60, 60, 90), skirt=True)),
    ("Characters/Role/饮品店老板.png",
     figure((230, 230, 226), (236, 200, 168), (120, 116, 110), (70, 70, 80), apron=(120, 170, 90), shoes=(110, 70, 40))),
    ("MapObject/3951.png", card()),
]

for name, picture in PICTURES:
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(picture.png())
