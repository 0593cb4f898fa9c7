#!/usr/bin/env python3
"""Draws the pictures of the sample story's third day. The good ending's illustration: the bookshop on the
morning after the rain, its window mended, Inky back on the sill, 林晓 and 周守文 on the wet pavement below;
the story fits it to the screen (content/AB/Texture/插画/CG05_1.png, 480 x 270), the gallery at
its own (content/AB/Texture/UICustom/CG05_1.png, 320 x 180). The bookend card 7: lying on the street
(content/AB/Templates/MapObject/3957.png) and as the prize the pick-up shows (content/AB/Texture/卡牌/7.png).
Its collection pictures come from make-collections.py. Run from anywhere; it overwrites its own files."""

import math
from pathlib import Path

from canvas import Canvas, mix, noise

AB = Path(__file__).resolve().parent.parent / "content" / "AB"

W, H = 480, 270
GROUND = 214
INK = (36, 32, 44)


def ellipse(c, cx, cy, rx, ry, colour):
    c.each(int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 2, int(cy + ry) + 2,
           lambda x, y, _: colour if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1 else None)


def sky(c):
    c.each(0, 0, W, GROUND, lambda x, y, _: mix((252, 214, 150), (140, 190, 230), 1 - y / GROUND))
    ellipse(c, 404, 58, 26, 26, (255, 244, 200))
    for k in range(5):
        ellipse(c, 60 + k * 90, 34 + 10 * (k % 2), 30, 8, (255, 250, 240))


def bookshop(c):
    c.rect(90, 40, 390, GROUND, (128, 84, 58))
    c.rect(84, 34, 396, 46, (92, 58, 42))
    c.rect(150, 52, 330, 78, (60, 40, 30))
    c.rect(154, 56, 326, 74, (236, 210, 140))
    for k in range(9):
        c.rect(170 + k * 18, 62, 180 + k * 18, 68, (92, 58, 42))
    # The mended window with its new glass and the sill where the cat sits.
    c.rect(120, 92, 300, 176, (92, 58, 42))
    c.each(126, 98, 294, 170, lambda x, y, _: mix((190, 226, 240), (150, 196, 226), (y - 98) / 72))
    c.rect(208, 98, 212, 170, (92, 58, 42))
    c.rect(126, 132, 294, 135, (92, 58, 42))
    for d in range(18):
        c.put(140 + d, 104 + d, (250, 252, 255))
        c.put(226 + d, 104 + d, (250, 252, 255))
    c.rect(114, 176, 306, 184, (170, 150, 130))
    c.rect(320, 96, 372, GROUND, (70, 46, 34))
    c.rect(326, 102, 366, GROUND, (96, 64, 44))
    ellipse(c, 358, 160, 3, 3, (230, 200, 90))


def cat(c, x, y):
    """Inky sitting on the sill, facing the street: body, head, ears, tail and green eyes."""
    ellipse(c, x, y - 12, 11, 13, INK)
    ellipse(c, x, y - 30, 9, 8, INK)
    for side in (-1, 1):
        for k in range(7):
            c.rect(x + side * 7 - (k // 2 if side > 0 else 0) - 1, y - 43 + k, x + side * 7 + (k // 2 if side < 0 else 0) + 1,
                   y - 42 + k, INK)
        c.rect(x + side * 4 - 1, y - 32, x + side * 4 + 2, y - 29, (150, 220, 90))
    for k in range(16):
        c.rect(x + 10 + int(4 * math.sin(k / 3)), y - 2 - k, x + 13 + int(4 * math.sin(k / 3)), y - k, INK)


def figure(c, x, hair, coat, legs, height, bald=False):
    """A standing person seen from the front: legs, coat, arms, head and hair."""
    top = GROUND - height
    c.rect(x - 7, GROUND - 22, x - 2, GROUND, legs)
    c.rect(x + 2, GROUND - 22, x + 7, GROUND, legs)
    c.rect(x - 12, top + 20, x + 12, GROUND - 20, coat)
    c.rect(x - 16, top + 22, x - 12, GROUND - 30, coat)
    c.rect(x + 12, top + 22, x + 16, GROUND - 30, coat)
    ellipse(c, x, top + 10, 9, 10, (242, 206, 176))
    if bald:
        c.rect(x - 10, top + 2, x - 6, top + 12, hair)
        c.rect(x + 6, top + 2, x + 10, top + 12, hair)
    else:
        c.rect(x - 10, top - 1, x + 10, top + 6, hair)
        c.rect(x - 11, top + 2, x - 7, top + 22, hair)
        c.rect(x + 7, top + 2, x + 11, top + 22, hair)
    c.rect(x - 4, top + 9, x - 2, top + 12, INK)
    c.rect(x + 2, top + 9, x + 4, top + 12, INK)
    c.rect(x - 2, top + 15, x + 3, top + 16, (170, 90, 80))


def pavement(c):
    c.each(0, GROUND, W, H, lambda x, y, _: mix((150, 146, 150), (110, 108, 118), (y - GROUND) / (H - GROUND)))
    for k in range(6):
        ellipse(c, 40 + k * 82 + int(noise(k, 3) * 20), 240 + int(noise(k, 4) * 18), 26, 4, (200, 216, 236))


def ending():
    c = Canvas(W, H)
    sky(c)
    bookshop(c)
    pavement(c)
    cat(c, 282, 176)
    figure(c, 176, (40, 30, 34), (196, 64, 58), (60, 60, 80), 74)
    figure(c, 232, (200, 200, 206), (120, 96, 70), (70, 60, 52), 80, bald=True)
    return c


BRASS = (210, 160, 60)
CARD_FACE = (246, 238, 214)


def bookend(c, x0, y0, s):
    """An L-shaped brass bookend standing on its foot, s pixels a step."""
    c.rect(x0, y0, x0 + 3 * s, y0 + 8 * s, BRASS)
    c.rect(x0, y0 + 8 * s, x0 + 7 * s, y0 + 10 * s, BRASS)
    c.rect(x0 + s, y0 + s, x0 + 2 * s, y0 + 7 * s, (240, 200, 110))
    c.frame(x0, y0, x0 + 3 * s, y0 + 8 * s, (120, 84, 30))


def card(w, h, edge, inner, inset, step):
    """The bookend card: a face with two frames round the bookend, drawn `step` pixels a step."""
    c = Canvas(w, h, CARD_FACE)
    c.frame(0, 0, w, h, edge)
    c.frame(inset, inset, w - inset, h - inset, inner)
    bookend(c, (w - 7 * step) // 2, (h - 10 * step) // 2 - step, step)
    return c


def larger(c, scale):
    out = Canvas(c.width * scale, c.height * scale)
    out.paste(c, 0, 0, scale)
    return out


def smaller(c, w, h):
    out = Canvas(w, h)
    out.each(0, 0, w, h, lambda x, y, _: c.rows[y * c.height // h][x * c.width // w])
    return out


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


if __name__ == "__main__":
    picture = ending()
    write(AB / "Texture/插画/CG05_1.png", picture.png(alpha=False))
    write(AB / "Texture/UICustom/CG05_1.png", smaller(picture, 320, 180).png(alpha=False, filter_mode=None))
    # Lying on the street, and larger as the prize the pick-up shows.
    write(AB / "Templates/MapObject/3957.png", card(48, 64, (150, 110, 50), (150, 110, 50), 2, 3).png())
    write(AB / "Texture/卡牌/7.png", larger(card(60, 84, (90, 60, 30), (250, 200, 40), 3, 4), 5).png())
