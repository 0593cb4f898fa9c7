#!/usr/bin/env python3
"""Draws the frames of the speech bubble, one per size child of its template
(content/AB/Animation/UI/BubbleDialog/frame_<size>.png): a paper box with a dark rim and rounded corners
whose tail points down to the speaker's head at the bottom left, and writes the template that places
them. A picture's pixel is three units of the bubble's canvas. Run from anywhere; it overwrites its own
files."""

import json
import math
import os

from canvas import Canvas

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB", "Animation", "UI",
                   "BubbleDialog")
INK = (45, 45, 70)
PAPER = (250, 248, 238)
UNIT = 3        # canvas units a pixel
TAIL = 72       # the tail's height below the box, canvas units
TAIL_X = 72     # where its tip stands from the box's left edge, canvas units
RIM = 3         # pixels
RADIUS = 12     # pixels
FONT_SIZE = 100

# Size child: box width and height, canvas units. The text fills the box less a margin.
SIZES = {"1": (288, 234), "5": (756, 270), "10": (1008, 360), "20": (1296, 468), "50": (1620, 684)}
MARGIN = 54


def box_distance(x, y, w, h):
    """How far inside the rounded box a point is (negative outside), pixels."""
    cx = min(max(x, RADIUS), w - RADIUS)
    cy = min(max(y, RADIUS), h - RADIUS)
    if (cx, cy) != (x, y):
        return RADIUS - math.hypot(x - cx, y - cy)
    return min(x, y, w - x, h - y)


def in_tail(x, y, h, tail):
    """The tail: a triangle from the box's bottom edge down to its tip."""
    tip_x = TAIL_X / UNIT
    if y < h - RIM or y > h + tail:
        return None
    t = (y - (h - RIM)) / (tail + RIM)
    left = tip_x + 4 - (1 - t) * 4
    right = tip_x + 22 * (1 - t)
    if x < left or x > right:
        return None
    rim = x < left + RIM or x > right - RIM or y > h + tail - RIM
    return INK if rim else PAPER


def frame(size):
    w, h = (v // UNIT for v in SIZES[size])
    tail = TAIL // UNIT
    pic = Canvas(w, h + tail)

    def paint(x, y, _):
        px, py = x + 0.5, y + 0.5
        shaped = in_tail(px, py, h, tail)
        if shaped is not None:
            return shaped
        d = box_distance(px, py, w, h)
        if d < 0:
            return None
        return INK if d < RIM else PAPER

    pic.each(0, 0, w, h + tail, paint)
    return pic


def child(size):
    w, h = SIZES[size]
    centre_x = w / 2 - TAIL_X
    return {
        "name": size,
        "active": False,
        "components": [{"class": "Animator", "fields": {"states": [
            {"parameter": "status", "value": 1, "animation": "show", "shows": ["frame", "text"]},
            {"parameter": "status", "value": 2, "animation": "hide", "shows": []}]}}],
        "children": [
            {"name": "frame", "active": False, "position": [centre_x, (h + TAIL) / 2, 0],
             "components": [{"class": "RawImage", "fields": {
                 "texture": {"asset": f"Animation/UI/BubbleDialog/frame_{size}.png"},
                 "width": w, "height": h + TAIL}}]},
            {"name": "text", "active": False, "position": [centre_x, TAIL + h / 2, 0],
             "components": [{"class": "CanvasText", "fields": {
                 "text": "……", "fontSize": FONT_SIZE, "alignment": 4, "verticalOverflow": True,
                 "width": w - 2 * MARGIN, "height": h - 2 * MARGIN,
                 "color": {"r": 7 / 255, "g": 36 / 255, "b": 80 / 255, "a": 1}}}]},
        ],
    }


def template():
    return {
        "name": "BubbleDialog",
        "components": [
            {"class": "Canvas", "fields": {"renderMode": 1, "sortingLayerName": "ForeGround", "sortingOrder": 10}},
            {"class": "Zeph.BubbleDialog", "fields": {"defaultScale": 0.01}},
        ],
        "children": [child(size) for size in SIZES],
    }


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(OUT, f"frame_{size}.png"), "wb") as f:
            f.write(frame(size).png())
    with open(os.path.join(OUT, "BubbleDialog.template"), "w", encoding="utf-8") as f:
        f.write(json.dumps(template(), ensure_ascii=False, indent=2) + "\n")
