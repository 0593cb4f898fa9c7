#!/usr/bin/env python3
"""Draws the key-icon atlases of the three device kinds (keyboard and mouse, gamepad, touch) as pixel art:
content/AB/Atlas/按键图标/<atlas>.png with its <atlas>.atlas. Every icon is 32 pixels high and as wide as
the game draws it (wider faces for the long keys). Run from the repository root; it overwrites its own
files."""

import json
import sys
from pathlib import Path

from canvas import Canvas, shade

OUT = Path("content/AB/Atlas/按键图标")
HEIGHT = 32

# A 5 x 7 pixel font, rows top to bottom, for the letters on the key caps.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "b": ["10000", "10000", "10110", "11001", "10001", "10001", "11110"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "f": ["00110", "01001", "01000", "11100", "01000", "01000", "01000"],
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "p": ["00000", "00000", "11110", "10001", "11110", "10000", "10000"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "s": ["00000", "00000", "01110", "10000", "01110", "00001", "11110"],
    "t": ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
}

CAP = (236, 236, 228)
CAP_EDGE = (40, 44, 56)
INK = (34, 38, 50)
GREEN = (58, 168, 74)
RED = (206, 58, 52)
BLUE = (52, 110, 200)
YELLOW = (222, 172, 30)
PAD = (70, 76, 92)
TOUCH = (56, 92, 140)


def text_width(text, scale):
    return len(text) * 6 * scale - scale


def letters(c, text, cx, cy, scale, colour):
    """The text centred on (cx, cy)."""
    x = cx - text_width(text, scale) // 2
    y = cy - 7 * scale // 2
    for ch in text:
        for row, bits in enumerate(GLYPHS[ch]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    c.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)
        x += 6 * scale


def key_cap(c, x0, width, label=None, scale=2):
    """A keyboard key seen from above: a light cap with a dark rim and a shaded lower lip."""
    x1 = x0 + width
    c.rect(x0 + 2, 1, x1 - 2, HEIGHT - 1, CAP_EDGE)
    c.rect(x0 + 1, 2, x1 - 1, HEIGHT - 2, CAP_EDGE)
    c.rect(x0 + 3, 3, x1 - 3, HEIGHT - 3, shade(CAP, -60))
    c.rect(x0 + 3, 3, x1 - 3, HEIGHT - 7, CAP)
    if label:
        letters(c, label, x0 + width // 2, (HEIGHT - 4) // 2, scale, INK)


def space_bar(c, x0, width):
    """The space key's face: a long bar with the bracket mark under it."""
    key_cap(c, x0, width)
    mid = (HEIGHT - 4) // 2
    c.rect(x0 + 10, mid + 2, x0 + width - 10, mid + 4, INK)
    c.rect(x0 + 10, mid - 3, x0 + 12, mid + 4, INK)
    c.rect(x0 + width - 12, mid - 3, x0 + width - 10, mid + 4, INK)


def disc(c, x0, colour, label):
    """A round gamepad face button with its letter."""
    cx, cy, r = x0 + 16, 16, 14.5
    for y in range(HEIGHT):
        for x in range(x0, x0 + 32):
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d <= r:
                c.put(x, y, shade(colour, -70) if d > r - 2 else colour)
    letters(c, label, cx, cy, 2, (255, 255, 255))


def shoulder(c, x0, name):
    """One shoulder button with its name."""
    c.rect(x0 + 2, 6, x0 + 30, 26, shade(PAD, -40))
    c.rect(x0 + 3, 7, x0 + 29, 25, PAD)
    letters(c, name, x0 + 16, 16, 2, (255, 255, 255))


def shoulders(c, x0):
    """The two shoulder buttons side by side."""
    for i, name in enumerate(("LB", "RB")):
        shoulder(c, x0 + i * 32, name)


def d_pad(c, x0):
    """The cross-shaped direction pad with its four arrow notches."""
    dark, face = shade(PAD, -40), PAD
    c.rect(x0 + 11, 2, x0 + 21, 30, dark)
    c.rect(x0 + 2, 11, x0 + 30, 21, dark)
    c.rect(x0 + 12, 3, x0 + 20, 29, face)
    c.rect(x0 + 3, 12, x0 + 29, 20, face)
    white = (255, 255, 255)
    for i in range(3):
        c.rect(x0 + 15 - i, 5 + i, x0 + 17 + i, 6 + i, white)  # up
        c.rect(x0 + 15 - i, 26 - i, x0 + 17 + i, 27 - i, white)  # down
        c.rect(x0 + 5 + i, 15 - i, x0 + 6 + i, 17 + i, white)  # left
        c.rect(x0 + 26 - i, 15 - i, x0 + 27 - i, 17 + i, white)  # right


def mouse(c, x0, right):
    """A mouse from above with its left or right button lit."""
    body, edge, lit = CAP, CAP_EDGE, (240, 170, 40)
    for y in range(2, 30):
        for x in range(x0 + 6, x0 + 26):
            # A rounded body: corners cut on a circle of radius 8.
            cx = min(max(x + 0.5, x0 + 14), x0 + 18)
            cy = min(max(y + 0.5, 10), 22)
            d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            if d <= 8:
                c.put(x, y, edge if d > 6.8 else body)
    if right:
        c.rect(x0 + 17, 4, x0 + 25, 14, lit)
    else:
        c.rect(x0 + 8, 4, x0 + 16, 14, lit)
    c.rect(x0 + 16, 3, x0 + 17, 15, edge)
    c.rect(x0 + 7, 14, x0 + 25, 15, edge)


def touch_button(c, x0, width, draw_mark):
    """A round-cornered touch button with its mark."""
    c.rect(x0 + 2, 1, x0 + width - 2, HEIGHT - 1, shade(TOUCH, -40))
    c.rect(x0 + 1, 2, x0 + width - 1, HEIGHT - 2, shade(TOUCH, -40))
    c.rect(x0 + 3, 3, x0 + width - 3, HEIGHT - 3, TOUCH)
    draw_mark(x0, width)


def hand_mark(c):
    def draw(x0, width):
        white = (255, 255, 255)
        cx = x0 + width // 2
        c.rect(cx - 2, 6, cx + 2, 18, white)  # pointing finger
        c.rect(cx - 7, 15, cx + 8, 26, white)  # palm and folded fingers
        c.rect(cx + 2, 12, cx + 5, 16, white)
        c.rect(cx + 5, 13, cx + 8, 16, white)
    return draw


def back_mark(c):
    def draw(x0, width):
        white = (255, 255, 255)
        cx = x0 + width // 2
        for i in range(7):
            c.rect(cx - 8 + i, 15 - i, cx - 7 + i, 17 + i, white)  # arrow head
        c.rect(cx - 4, 14, cx + 6, 18, white)
        c.rect(cx + 4, 14, cx + 8, 24, white)  # the turn back
    return draw


ATLASES = {
    "键鼠按键": [("E", 32), ("W", 32), ("Esc", 32), ("ctrl", 48), ("shift", 48), ("tab", 48), ("空格", 48),
                ("Space", 112), ("左键", 32), ("F", 32), ("Q", 32), ("R", 32), ("S", 32), ("右键", 32)],
    "手柄按键": [("A", 32), ("B", 32), ("LBRB", 64), ("十字键", 32), ("X", 32), ("Y", 32), ("LB", 32), ("RB", 32)],
    "触控按键": [("互动", 48), ("返回", 32)],
}


def painter(c, name, x, w):
    painters = {
        **{key: (lambda key=key: key_cap(c, x, w, key)) for key in ("E", "W", "F", "Q", "R", "S")},
        "Esc": lambda: key_cap(c, x, w, "Esc", 1),
        "ctrl": lambda: key_cap(c, x, w, "ctrl", 1),
        "shift": lambda: key_cap(c, x, w, "shift", 1),
        "tab": lambda: key_cap(c, x, w, "tab", 1),
        "空格": lambda: space_bar(c, x, w),
        "Space": lambda: key_cap(c, x, w, "Space", 2),
        "左键": lambda: mouse(c, x, False),
        "右键": lambda: mouse(c, x, True),
        "A": lambda: disc(c, x, GREEN, "A"),
        "B": lambda: disc(c, x, RED, "B"),
        "X": lambda: disc(c, x, BLUE, "X"),
        "Y": lambda: disc(c, x, YELLOW, "Y"),
        "LB": lambda: shoulder(c, x, "LB"),
        "RB": lambda: shoulder(c, x, "RB"),
        "LBRB": lambda: shoulders(c, x),
        "十字键": lambda: d_pad(c, x),
        "互动": lambda: touch_button(c, x, w, hand_mark(c)),
        "返回": lambda: touch_button(c, x, w, back_mark(c)),
    }
    painters[name]()


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for atlas, icons in ATLASES.items():
        width = sum(w for _, w in icons)
        c = Canvas(width, HEIGHT)
        sprites, x = [], 0
        for name, w in icons:
            painter(c, name, x, w)
            sprites.append({"name": name, "x": x, "y": 0, "width": w, "height": HEIGHT})
            x += w
        (OUT / f"{atlas}.png").write_bytes(c.png())
        description = {"texture": f"Atlas/按键图标/{atlas}.png", "sprites": sprites}
        (OUT / f"{atlas}.atlas").write_text(json.dumps(description, ensure_ascii=False, indent=2) + "\n")
    print(f"{len(ATLASES)} key atlases in {OUT}", file=sys.stderr)


if __name__ == "__main__":
    main()
