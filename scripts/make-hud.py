#!/usr/bin/env python3
"""Draws the pictures of the in-game HUD and of the dialogue portraits as small RGBA PNGs: the menu atlas
(content/AB/Atlas/HUD/), the speakers' portraits (content/AB/Texture/肖像/), their head icons and the
juice-shop keeper's (content/AB/Texture/头像/), the general portrait's own picture and one speaker's
pictures per expression (content/AB/Animation/Role/Maelis/). Run from the repository root; it overwrites its own files."""

import json
import math
from pathlib import Path

from pngwrite import png

AB = Path("content/AB")
SAMPLES = 3

# Hair, skin and coat of the sample speakers; the general portrait is a grey figure.
LOOKS = {
    "Brannoc": ((60, 45, 35), (236, 200, 170), (70, 90, 130)),
    "Maelis": ((30, 30, 40), (240, 210, 185), (170, 60, 70)),
    "Teodra": ((150, 90, 40), (235, 205, 175), (80, 130, 90)),
    "男学生1": ((40, 40, 40), (225, 190, 160), (50, 60, 90)),
}
GENERAL = ((110, 110, 120), (160, 160, 170), (90, 90, 100))
# People met in the street who have a head icon but no portrait: the juice-shop keeper in his green apron.
HEADS = {"饮品店老板": ((150, 150, 150), (230, 195, 165), (70, 150, 80))}


def coverage(inside, x, y):
    hits = sum(inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
               for sy in range(SAMPLES) for sx in range(SAMPLES))
    return hits / (SAMPLES * SAMPLES)


def layered(width, height, layers):
    """A pixel function painting (inside, rgb) layers bottom first over a transparent ground."""
    def pixel(x, y):
        r = g = b = a = 0.0
        for inside, rgb in layers:
            c = coverage(inside, x, y)
            if c == 0:
                continue
            r, g, b = (r * (1 - c) + rgb[0] * c, g * (1 - c) + rgb[1] * c, b * (1 - c) + rgb[2] * c)
            a = a + c * (1 - a)
        return bytes((round(r), round(g), round(b), round(255 * a)))
    return pixel


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def mouth(cx, cy, w, curve):
    """A thick arc: curve > 0 smiles, < 0 frowns, 0 is a line; an open mouth for a large curve."""
    def inside(x, y):
        if abs(x - cx) > w:
            return False
        t = (x - cx) / w
        centre = cy + curve * (1 - t * t)
        return abs(y - centre) <= 2.2
    return inside


def figure(width, height, look, face):
    hair, skin, coat = look
    cx = width / 2
    layers = [
        (ellipse(cx, height * 1.02, width * 0.46, height * 0.36), coat),
        (ellipse(cx, height * 0.40, width * 0.27, height * 0.27), hair),
        (ellipse(cx, height * 0.44, width * 0.22, height * 0.22), skin),
        (rect(cx - width * 0.24, height * 0.18, cx + width * 0.24, height * 0.30), hair),
    ]
    if face is not None:
        eye_y, eye_h, curve = face
        ink = (40, 30, 30)
        for side in (-1, 1):
            layers.append((ellipse(cx + side * width * 0.08, height * eye_y, width * 0.022, eye_h), ink))
        layers.append((mouth(cx, height * 0.55, width * 0.06, curve), ink))
    return png(width, height, layered(width, height, layers))


# Eye height, eye opening and mouth curve per expression of the speaker with her own pictures:
# 默认, 开怀大笑, 失落.
EXPRESSIONS = [("默认", (0.43, 6, 2)), ("开怀大笑", (0.43, 3, 7)), ("失落", (0.45, 4, -4))]


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def portraits():
    for name, look in LOOKS.items():
        write(AB / "Texture/肖像" / f"{name}.png", figure(256, 320, look, (0.43, 6, 2)))
        write(AB / "Texture/头像" / f"{name}.png", figure(64, 64, look, None))
    for name, look in HEADS.items():
        write(AB / "Texture/头像" / f"{name}.png", figure(64, 64, look, None))
    write(AB / "Templates/Characters/通用肖像.png", figure(256, 320, GENERAL, None))
    for index, (_, face) in enumerate(EXPRESSIONS):
        write(AB / "Animation/Role/Maelis" / f"肖像_{index}.png", figure(256, 320, LOOKS["Maelis"], face))


def book(picked, girl):
    paper = (250, 240, 215) if picked else (200, 190, 170)
    cover = (200, 90, 110) if girl else (70, 100, 150)
    if picked:
        cover = tuple(min(255, c + 40) for c in cover)
    return [(rect(18, 14, 78, 82), cover), (rect(26, 20, 72, 76), paper), (rect(30, 30, 66, 33), cover),
            (rect(30, 42, 66, 45), cover)]


def tree(picked):
    ink = (120, 200, 140) if picked else (90, 140, 100)
    layers = [(rect(45, 50, 51, 84), (120, 90, 60))]
    for cx, cy, r in ((48, 34, 20), (30, 48, 13), (66, 48, 13)):
        layers.append((ellipse(cx, cy, r, r), ink))
    return layers


def bubble(picked):
    ink = (240, 240, 250) if picked else (180, 180, 195)
    tail = lambda x, y: 26 <= x <= 40 and 66 <= y <= 80 and (x - 26) >= (y - 66)
    layers = [(ellipse(48, 44, 34, 26), ink), (tail, ink)]
    for dx in (-14, 0, 14):
        layers.append((ellipse(48 + dx, 44, 4, 4), (90, 90, 110)))
    return layers


def atlas():
    cell = 96
    sprites = [
        ("手帐_选中", book(True, False)),
        ("手帐_未选中", book(False, False)),
        ("手帐_女_未选中", book(False, True)),
        ("剧情树_选中", tree(True)),
        ("剧情树_未选中", tree(False)),
        ("对话历史_选中", bubble(True)),
        ("对话历史_未选中", bubble(False)),
    ]
    dot = [(ellipse(12, 12, 11, 11), (230, 50, 50))]
    width, height = cell * len(sprites) + 24 + 32, cell

    def pixel(x, y):
        if x < cell * len(sprites):
            index = x // cell
            return layered(cell, cell, sprites[index][1])(x - index * cell, y)
        x -= cell * len(sprites)
        if x < 24:
            return layered(24, 24, dot)(x, y) if y < 24 else bytes(4)
        x -= 24
        if y < 32:
            inner = 4 <= x < 28 and 4 <= y < 28
            return bytes((20, 24, 36, 220)) if inner else bytes((200, 190, 150, 255))
        return bytes(4)

    write(AB / "Atlas/HUD/菜单.png", png(width, height, pixel))
    entries = [{"name": n, "x": i * cell, "y": 0, "width": cell, "height": cell} for i, (n, _) in enumerate(sprites)]
    x = cell * len(sprites)
    entries.append({"name": "红点", "x": x, "y": 0, "width": 24, "height": 24})
    entries.append({"name": "提示底", "x": x + 24, "y": 0, "width": 32, "height": 32,
                    "border": [6, 6, 6, 6]})
    (AB / "Atlas/HUD/菜单.atlas").write_text(
        json.dumps({"texture": "Atlas/HUD/菜单.png", "sprites": entries}, ensure_ascii=False, indent=2) + "\n",
        encoding="utf-8")


if __name__ == "__main__":
    portraits()
    atlas()
