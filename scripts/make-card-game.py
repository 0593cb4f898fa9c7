#!/usr/bin/env python3
"""Draws the card duel's pictures: the board, the track, the marker, a life heart breaking in six frames,
a slapping card flipping in six frames, the small heads and the portraits of the two players, and the
prize card (content/AB/Templates/UI/CardGame/, Texture/Q版头像/, Animation/Role/<name>/肖像表情/,
Texture/卡牌/). RGBA PNGs; run from the repository root; it overwrites its own files."""

from pathlib import Path

from canvas import Canvas, shade

UI = Path("content/AB/Templates/UI/CardGame")
HEADS = Path("content/AB/Texture/Q版头像")
CARDS = Path("content/AB/Texture/卡牌")
ROLES = Path("content/AB/Animation/Role")

FELT = (32, 92, 64)
WOOD = (120, 72, 36)
RED = (220, 40, 40)
GOLD = (250, 200, 40)
HEART = (230, 50, 80)
CARD_BACK = (40, 70, 160)
CARD_FACE = (245, 235, 210)

# The two players: (name, hair, coat).
PLAYERS = {"Brannoc": ((70, 45, 30), (60, 90, 150)), "Maelis": ((30, 30, 40), (170, 60, 90))}


def board():
    c = Canvas(240, 135, WOOD)
    c.rect(6, 6, 234, 129, FELT)
    c.each(6, 6, 234, 129, lambda x, y, old: shade(old, 6) if (x // 8 + y // 8) % 2 else None)
    return c


def track():
    c = Canvas(8, 64, (20, 20, 20, 200))
    c.frame(0, 0, 8, 64, (200, 200, 200))
    return c


def marker():
    c = Canvas(16, 4, GOLD)
    c.frame(0, 0, 16, 4, shade(GOLD, -80))
    return c


def heart(step):
    """The whole heart at step 0; a crack opens and the halves fall apart and fade by step 5."""
    c = Canvas(16, 16)
    shape = ["..XX....XX..", ".XXXX..XXXX.", "XXXXXXXXXXXX", "XXXXXXXXXXXX", ".XXXXXXXXXX.",
             "..XXXXXXXX..", "...XXXXXX...", "....XXXX....", ".....XX....."]
    gap = step
    alpha = max(60, 255 - 40 * step)
    for y, row in enumerate(shape):
        for x, cell in enumerate(row):
            if cell != "X":
                continue
            half = -1 if x < 6 else 1
            dx = half * (gap // 2)
            dy = step if step >= 3 else 0
            colour = HEART if step == 0 else shade(HEART, -20 * step)
            c.put(2 + x + dx, 3 + y + dy, colour[:3] + (alpha,))
    if 0 < step < 3:
        for y in range(3, 12):
            c.put(8 if y % 2 else 7, y, (40, 10, 10, 255))
    return c


def card(step):
    """A card turning over: its width narrows, it shows its face from step 3 with a gold burst."""
    c = Canvas(24, 32)
    widths = [24, 16, 6, 6, 16, 24]
    w = widths[step]
    x0 = (24 - w) // 2
    face = step >= 3
    c.rect(x0, 0, x0 + w, 32, CARD_FACE if face else CARD_BACK)
    c.frame(x0, 0, x0 + w, 32, (20, 20, 20))
    if face and w > 10:
        c.rect(x0 + 4, 8, x0 + w - 4, 24, GOLD)
    if step == 5:
        for i in range(0, 24, 3):
            c.put(i, 1, GOLD)
            c.put(i, 30, GOLD)
    return c


def head(name):
    hair, coat = PLAYERS[name]
    c = Canvas(32, 32)
    c.rect(8, 18, 24, 32, coat)
    c.rect(9, 5, 23, 19, (240, 205, 175))
    c.rect(8, 3, 24, 8, hair)
    c.put(13, 12, (20, 20, 20))
    c.put(18, 12, (20, 20, 20))
    c.rect(14, 15, 18, 16, (180, 80, 80))
    return c


def portrait(name):
    hair, coat = PLAYERS[name]
    c = Canvas(60, 90)
    c.rect(10, 45, 50, 90, coat)
    c.rect(18, 12, 42, 44, (240, 205, 175))
    c.rect(16, 6, 44, 18, hair)
    c.rect(24, 26, 27, 29, (20, 20, 20))
    c.rect(33, 26, 36, 29, (20, 20, 20))
    c.rect(27, 36, 33, 38, (180, 80, 80))
    return c


def prize():
    """The bookshop owner's card: a framed face card with a book on it."""
    c = Canvas(60, 84, CARD_FACE)
    c.frame(0, 0, 60, 84, (90, 60, 30))
    c.frame(3, 3, 57, 81, GOLD)
    c.rect(14, 24, 46, 60, (150, 40, 40))
    c.rect(29, 24, 31, 60, (240, 230, 200))
    c.frame(14, 24, 46, 60, (60, 20, 20))
    return c


def write(path, canvas, scale=1):
    path.parent.mkdir(parents=True, exist_ok=True)
    if scale > 1:
        big = Canvas(canvas.width * scale, canvas.height * scale)
        big.paste(canvas, 0, 0, scale)
        canvas = big
    path.write_bytes(canvas.png())


if __name__ == "__main__":
    write(UI / "board.png", board(), 8)
    write(UI / "track.png", track(), 8)
    write(UI / "marker.png", marker(), 8)
    for i in range(6):
        write(UI / f"heart_{i}.png", heart(i), 4)
        write(UI / f"card_{i}.png", card(i), 8)
    for name in PLAYERS:
        write(HEADS / f"{name}.png", head(name), 4)
        write(ROLES / name / "肖像表情" / "默认.png", portrait(name), 6)
    write(CARDS / "1.png", prize(), 5)
