#!/usr/bin/env python3
"""Draws the pictures of the system menu's collection pages: the cat's head icon
(content/AB/Texture/头像/猫.png), the cards' pictures and name tags, the illustrations' frame and the
red dot (content/AB/Templates/UI/Collections/), the two story illustrations in their gallery size
(content/AB/Texture/UICustom/CG02.png, CG04.png) and the pages' atlas (content/AB/Atlas/图鉴.png and
.atlas: the character labels' backgrounds, the record slots, the illustrations' time badges and corner).
Run from anywhere; it overwrites its own files."""

import json
import math
from pathlib import Path

from canvas import Canvas, inside_rounded, mix, noise, pack

AB = Path(__file__).resolve().parent.parent / "content" / "AB"
COLLECTIONS = AB / "Templates/UI/Collections"

INK = (40, 36, 48)
PAPER = (246, 240, 226)

# Card id -> (ground colour, emblem).
CARDS = {
    1: ((120, 86, 60), "book"),
    2: ((60, 62, 84), "cat"),
    3: ((150, 60, 60), "star"),
    4: ((220, 150, 60), "cup"),
    5: ((170, 90, 130), "flower"),
    6: ((80, 140, 170), "bird"),
    7: ((176, 132, 64), "book"),
}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def disc(c, cx, cy, r, colour):
    c.each(int(cx - r) - 1, int(cy - r) - 1, int(cx + r) + 2, int(cy + r) + 2,
           lambda x, y, _: colour if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r else None)


def triangle(c, a, b, d, colour):
    def inside(x, y, _):
        px, py = x + 0.5, y + 0.5
        s = [(q[0] - px) * (r[1] - py) - (q[1] - py) * (r[0] - px) for q, r in ((a, b), (b, d), (d, a))]
        return colour if all(v >= 0 for v in s) or all(v <= 0 for v in s) else None
    xs, ys = [p[0] for p in (a, b, d)], [p[1] for p in (a, b, d)]
    c.each(int(min(xs)), int(min(ys)), int(max(xs)) + 1, int(max(ys)) + 1, inside)


def cat_head(c, cx, cy, r, fur, eye):
    triangle(c, (cx - r, cy - r * 0.2), (cx - r * 0.75, cy - r * 1.25), (cx - r * 0.2, cy - r * 0.8), fur)
    triangle(c, (cx + r, cy - r * 0.2), (cx + r * 0.75, cy - r * 1.25), (cx + r * 0.2, cy - r * 0.8), fur)
    disc(c, cx, cy, r, fur)
    for side in (-1, 1):
        disc(c, cx + side * r * 0.4, cy - r * 0.1, r * 0.2, eye)
        disc(c, cx + side * r * 0.4, cy - r * 0.1, r * 0.08, INK)
    triangle(c, (cx - r * 0.1, cy + r * 0.2), (cx + r * 0.1, cy + r * 0.2), (cx, cy + r * 0.32), (230, 140, 150))


def cat_icon():
    c = Canvas(64, 64)
    c.each(0, 0, 64, 64, lambda x, y, _: (214, 226, 214) if inside_rounded(x, y, 64, 64, 10) > 0 else None)
    cat_head(c, 32, 36, 20, (34, 32, 40), (150, 210, 90))
    return c


def emblem(c, kind, cx, cy, s):
    if kind == "book":
        c.rect(int(cx - s), int(cy - s * 0.7), int(cx + s), int(cy + s * 0.7), PAPER)
        c.rect(int(cx - 1), int(cy - s * 0.7), int(cx + 1), int(cy + s * 0.7), INK)
        for k in range(3):
            y = int(cy - s * 0.4 + k * s * 0.35)
            c.rect(int(cx - s * 0.8), y, int(cx - s * 0.2), y + 2, INK)
            c.rect(int(cx + s * 0.2), y, int(cx + s * 0.8), y + 2, INK)
    elif kind == "cat":
        cat_head(c, cx, cy, s * 0.9, (24, 22, 30), (150, 210, 90))
    elif kind == "star":
        points = [(cx + s * (1 if k % 2 == 0 else 0.45) * math.sin(k * math.pi / 5),
                   cy - s * (1 if k % 2 == 0 else 0.45) * math.cos(k * math.pi / 5)) for k in range(10)]
        for k in range(10):
            triangle(c, (cx, cy), points[k], points[(k + 1) % 10], (250, 220, 100))
    elif kind == "cup":
        c.rect(int(cx - s * 0.55), int(cy - s * 0.6), int(cx + s * 0.55), int(cy + s * 0.8), PAPER)
        c.rect(int(cx - s * 0.55), int(cy - s * 0.3), int(cx + s * 0.55), int(cy + s * 0.8), (250, 170, 70))
        c.rect(int(cx + s * 0.1), int(cy - s * 1.0), int(cx + s * 0.2), int(cy - s * 0.4), (220, 60, 80))
    elif kind == "flower":
        for k in range(5):
            a = k * 2 * math.pi / 5
            disc(c, cx + s * 0.5 * math.sin(a), cy - s * 0.5 * math.cos(a), s * 0.38, (250, 200, 220))
        disc(c, cx, cy, s * 0.3, (250, 210, 90))
    elif kind == "bird":
        disc(c, cx, cy + s * 0.1, s * 0.6, (120, 90, 70))
        disc(c, cx + s * 0.45, cy - s * 0.35, s * 0.35, (120, 90, 70))
        disc(c, cx + s * 0.55, cy - s * 0.4, s * 0.08, INK)
        triangle(c, (cx + s * 0.75, cy - s * 0.45), (cx + s * 1.05, cy - s * 0.3), (cx + s * 0.75, cy - s * 0.2),
                 (240, 170, 60))
        triangle(c, (cx - s * 0.5, cy), (cx - s * 1.0, cy - s * 0.3), (cx - s * 0.6, cy + s * 0.35), (90, 70, 55))


def card_picture(ground, kind):
    w, h = 96, 128
    c = Canvas(w, h)

    def paint(x, y, _):
        d = inside_rounded(x, y, w, h, 8)
        if d <= 0:
            return None
        if d <= 3:
            return PAPER
        t = y / h
        return mix(ground, tuple(max(0, v - 50) for v in ground), t)
    c.each(0, 0, w, h, paint)
    emblem(c, kind, w / 2, h * 0.45, 26)
    return c


def card_tag(ground):
    w, h = 120, 28
    c = Canvas(w, h)
    c.each(0, 0, w, h, lambda x, y, _: mix(ground, PAPER, 0.25) if inside_rounded(x, y, w, h, 6) > 0 else None)
    c.frame(0, 0, w, h, (0, 0, 0, 0))
    return c


def frame_picture(w, h, colour, width):
    c = Canvas(w, h)
    c.each(0, 0, w, h, lambda x, y, _: colour if min(x, y, w - 1 - x, h - 1 - y) < width else None)
    return c


def red_dot():
    c = Canvas(16, 16)
    disc(c, 8, 8, 7.5, (230, 70, 60))
    disc(c, 6, 6, 2, (250, 160, 150))
    return c


def corner():
    c = Canvas(24, 24)
    c.each(0, 0, 24, 24, lambda x, y, _: (250, 220, 120) if x + y < 20 and (x < 4 or y < 4 or x + y > 14) else None)
    return c


def rain_window():
    """CG02: the bookshop's broken window on a rainy night."""
    w, h = 320, 180
    c = Canvas(w, h)
    c.each(0, 0, w, h, lambda x, y, _: mix((20, 30, 60), (50, 60, 90), y / h))
    c.rect(70, 30, 250, 150, (90, 70, 50))
    c.rect(80, 40, 240, 140, (240, 200, 120))
    c.rect(158, 40, 162, 140, (90, 70, 50))
    c.rect(80, 88, 240, 92, (90, 70, 50))
    for k in range(14):
        a = k * 2 * math.pi / 14
        for r in range(4, 48):
            c.put(int(200 + r * math.cos(a)), int(64 + r * math.sin(a) * 0.8), (250, 250, 255))
    c.rect(0, 150, w, h, (40, 40, 55))
    for k in range(160):
        x, y = int(noise(k, 1) * w), int(noise(k, 2) * h)
        for d in range(8):
            c.put(x + d // 3, y + d, (150, 170, 210))
    return c


def dusk_street():
    """CG04: the street at dusk, the cat on the kerb."""
    w, h = 320, 180
    c = Canvas(w, h)
    c.each(0, 0, w, h, lambda x, y, _: mix((250, 150, 90), (120, 80, 140), y / 110) if y < 110 else (70, 60, 70))
    for k, (x0, top) in enumerate(((10, 40), (80, 60), (150, 30), (230, 55))):
        c.rect(x0, top, x0 + 60, 110, (60 + 10 * k, 50, 70))
        for wy in range(top + 10, 100, 20):
            c.rect(x0 + 10, wy, x0 + 20, wy + 8, (250, 220, 130))
            c.rect(x0 + 35, wy, x0 + 45, wy + 8, (250, 220, 130))
    c.rect(0, 110, w, 116, (150, 140, 140))
    cat_head(c, 250, 130, 12, (24, 22, 30), (150, 210, 90))
    return c


def label_bg(fill, edge):
    w, h = 200, 56
    c = Canvas(w, h)
    c.each(0, 0, w, h, lambda x, y, _: (edge if inside_rounded(x, y, w, h, 8) <= 2 else fill)
           if inside_rounded(x, y, w, h, 8) > 0 else None)
    return c


def badge(sun):
    w, h = 64, 28
    c = Canvas(w, h)
    c.each(0, 0, w, h, lambda x, y, _: (30, 30, 40, 200) if inside_rounded(x, y, w, h, 8) > 0 else None)
    if sun:
        disc(c, 32, 14, 8, (250, 200, 80))
    else:
        disc(c, 32, 14, 8, (230, 230, 250))
        disc(c, 36, 11, 7, (30, 30, 40, 255))
    return c


def atlas():
    parts = {
        "tabA": label_bg((236, 228, 210), (150, 130, 100)),
        "tabB": label_bg((222, 212, 192), (150, 130, 100)),
        "tab选中": label_bg((252, 214, 120), (180, 120, 40)),
        "未激活": label_bg((180, 180, 180), (120, 120, 120)),
        "已激活": label_bg((246, 240, 226), (150, 130, 100)),
        "CG02": badge(False),
        "CG04": badge(True),
        "CG05_1": badge(True),
        "CG06_1": badge(False),
        "角标": corner(),
    }
    sheet, placed = pack(parts, 420)
    write(AB / "Atlas/图鉴.png", sheet.png(filter_mode=None))
    sprites = []
    for name in sorted(placed):
        x, y, w, h = placed[name]
        sprite = {"name": name, "x": x, "y": y, "width": w, "height": h}
        if w == 200:
            sprite["border"] = [10, 10, 10, 10]
        sprites.append(sprite)
    text = json.dumps({"texture": "Atlas/图鉴.png", "sprites": sprites}, ensure_ascii=False, indent=2)
    write(AB / "Atlas/图鉴.atlas", (text + "\n").encode("utf-8"))


if __name__ == "__main__":
    write(AB / "Texture/头像/猫.png", cat_icon().png(filter_mode=None))
    for card, (ground, kind) in CARDS.items():
        write(COLLECTIONS / f"卡牌_{card}.png", card_picture(ground, kind).png(filter_mode=None))
        write(COLLECTIONS / f"卡签_{card}.png", card_tag(ground).png(filter_mode=None))
    write(COLLECTIONS / "边框.png", frame_picture(64, 64, (255, 255, 255), 4).png(filter_mode=None))
    write(COLLECTIONS / "红点.png", red_dot().png(filter_mode=None))
    write(AB / "Texture/UICustom/CG02.png", rain_window().png(alpha=False, filter_mode=None))
    write(AB / "Texture/UICustom/CG04.png", dusk_street().png(alpha=False, filter_mode=None))
    atlas()
