#!/usr/bin/env python3
"""Draws the pictures of the reasoning, refining and notebook screens as RGBA PNGs: the screens' small
marks (content/AB/Atlas/推理.png with its atlas: a topic's diamond, the right and wrong marks, the close
cross and the paging arrows), the refining trial's picture, its chain strip and broken strip
(content/AB/Texture/试炼/), and the trial's floating words in Chinese and English
(content/AB/Localization/Texture/<folder>/话题/<name>.png, white on clear so the screen tints them).
The words are set in the machine's WenQuanYi Micro Hei and DejaVu Sans through glyphs.py. Run from the
repository root; it overwrites its own files."""

import json
import math
from pathlib import Path

from canvas import Canvas, mix
from glyphs import Font, coverage, layout
from pngwrite import png

AB = Path("content/AB")
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
LATIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SAMPLES = 3

# The trial's words: the topic name (also the picture's file name) and its English face.
WORDS = {"候车棚": "Bus shelter", "老板娘": "Landlady", "随身听": "Walkman", "手帐": "Notebook", "药": "Medicine"}
WORD_SIZE = 64


def smooth(inside, x, y):
    hits = sum(inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
               for sy in range(SAMPLES) for sx in range(SAMPLES))
    return hits / (SAMPLES * SAMPLES)


def shape(size, inside, colour):
    """A size x size sprite: the colour where inside(x, y) holds (in 0..1 units), edges smoothed."""
    return [[colour[:3] + (int(colour[3] * smooth(lambda u, v: inside(u / size, v / size), x, y)),)
             for x in range(size)] for y in range(size)]


def near_segment(px, py, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) <= width


def sprites():
    white = (255, 255, 255, 255)
    return {
        "话题": (32, shape(32, lambda u, v: abs(u - 0.5) + abs(v - 0.5) <= 0.42, white)),
        "正确": (48, shape(48, lambda u, v: near_segment(u, v, 0.15, 0.5, 0.42, 0.78, 0.09)
                           or near_segment(u, v, 0.42, 0.78, 0.88, 0.2, 0.09), (90, 200, 110, 255))),
        "错误": (48, shape(48, lambda u, v: near_segment(u, v, 0.2, 0.2, 0.8, 0.8, 0.09)
                           or near_segment(u, v, 0.8, 0.2, 0.2, 0.8, 0.09), (220, 70, 70, 255))),
        "关闭": (48, shape(48, lambda u, v: (math.hypot(u - 0.5, v - 0.5) <= 0.46
                                            and not math.hypot(u - 0.5, v - 0.5) <= 0.38)
                           or near_segment(u, v, 0.32, 0.32, 0.68, 0.68, 0.05)
                           or near_segment(u, v, 0.68, 0.32, 0.32, 0.68, 0.05), white)),
        "箭头左": (48, shape(48, lambda u, v: u >= 0.25 and abs(v - 0.5) <= (u - 0.25) * 0.9 and u <= 0.75, white)),
        "箭头右": (48, shape(48, lambda u, v: u <= 0.75 and abs(v - 0.5) <= (0.75 - u) * 0.9 and u >= 0.25, white)),
    }


def atlas():
    parts = sprites()
    width = sum(size for size, _ in parts.values())
    height = max(size for size, _ in parts.values())
    sheet = Canvas(width, height)
    entries, x = [], 0
    for name, (size, rows) in parts.items():
        for y in range(size):
            for dx in range(size):
                sheet.put(x + dx, y, rows[y][dx])
        entries.append({"name": name, "x": x, "y": 0, "width": size, "height": size})
        x += size
    save(sheet, AB / "Atlas/推理.png")
    (AB / "Atlas/推理.atlas").write_text(
        json.dumps({"texture": "Atlas/推理.png", "sprites": entries}, ensure_ascii=False, indent=2) + "\n",
        encoding="utf-8")


def word(fonts, text, path):
    outlines, width, height = layout(fonts, text, WORD_SIZE)
    w, h = int(math.ceil(width)) + 8, int(math.ceil(height)) + 4
    cover = coverage([[(x + 4, y + 2) for x, y in o] for o in outlines], w, h)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png(w, h, lambda x, y: (255, 255, 255, int(255 * min(1.0, cover[y][x])))))


def words():
    cjk, latin = Font(CJK), Font(LATIN)
    for name, english in WORDS.items():
        word([cjk], name, AB / "Localization/Texture/ZhCHS/话题" / (name + ".png"))
        # Found by the topic's Chinese name in every language.
        word([latin, cjk], english, AB / "Localization/Texture/EnUS/话题" / (name + ".png"))


def picture():
    """The trial's picture: a dusk room in soft paper tones, a window and a figure hugging her knees."""
    w, h = 480, 270
    sky, wall = (236, 222, 200), (206, 190, 170)
    sheet = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            sheet.put(x, y, mix(sky, wall, y / h))
    sheet.rect(300, 40, 420, 150, (250, 240, 222))
    sheet.frame(300, 40, 420, 150, (150, 130, 110))
    sheet.rect(359, 40, 361, 150, (150, 130, 110))
    figure, shade = (120, 100, 95), (96, 80, 78)

    def body(x, y):
        head = math.hypot(x - 170, y - 118) < 20
        back = ((x - 175) / 34) ** 2 + ((y - 190) / 58) ** 2 < 1
        knees = ((x - 212) / 30) ** 2 + ((y - 182) / 40) ** 2 < 1
        feet = 200 <= x <= 250 and 236 <= y <= 248
        return head or back or knees or feet

    sheet.each(120, 90, 270, 250, lambda x, y, old: (shade if x > 200 else figure) if body(x, y) else None)
    sheet.rect(100, 248, 300, 252, (170, 150, 130))
    save(sheet, AB / "Texture/试炼/Brannoc.png")


def chain(broken):
    """A strip of chain links, 96 wide and as long as the strip is drawn; the broken one ends halfway."""
    w, h = 96, 2048
    sheet = Canvas(w, h)
    steel, dark = (200, 205, 215, 255), (90, 95, 110, 255)

    def link(x, y, cy, upright):
        rx, ry = (16, 34) if upright else (30, 18)
        d = ((x - 48) / rx) ** 2 + ((y - cy) / ry) ** 2
        return 0.55 <= d <= 1.0

    for y in range(h):
        if broken and y > h // 2:
            break
        for x in range(w):
            for k, cy in enumerate(range(24, h + 48, 48)):
                if link(x + 0.5, y + 0.5, cy, k % 2 == 0):
                    sheet.put(x, y, steel if (x + y) % 7 else dark)
    save(sheet, AB / "Texture/试炼" / ("chain_broken.png" if broken else "chain.png"))


def save(sheet, path):
    # Smoothed pictures, not pixel art: the game may draw them scaled.
    path.write_bytes(sheet.png(filter_mode=None))


def main():
    (AB / "Texture/试炼").mkdir(parents=True, exist_ok=True)
    atlas()
    words()
    picture()
    chain(False)
    chain(True)


if __name__ == "__main__":
    main()
