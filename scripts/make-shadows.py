#!/usr/bin/env python3
"""Draws the roles' ground shadows as pixel art at 5 pixels to a world unit (as make-characters.py): a
soft-edged ellipse, darkest under the feet and fading out towards its rim, one picture per time of day
for the facings at 45 degrees (also shown at 180 and 0) and one for the side view at 90 degrees, which
is longer. The low sun of dusk stretches the shadow, night and overcast skies blur it. The colour is
black; the game tints and thins it by the weather. Run from anywhere."""

import os

from canvas import Canvas

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB", "Templates",
                    "Characters", "RoleBottom")

# (name, half width and half height in pixels, opacity at the centre, share of the radius kept solid)
WEATHERS = [("白天", 1.0, 230, 0.55), ("傍晚", 1.25, 210, 0.45), ("夜晚", 1.0, 170, 0.3), ("阴天", 1.1, 150, 0.2)]
FACINGS = [("45", 7.0, 2.0), ("90", 9.0, 2.0)]


def ellipse(half_w, half_h, centre_alpha, solid):
    width, height = int(2 * half_w + 2), int(2 * half_h + 2)
    c = Canvas(width, height)
    cx, cy = width / 2, height / 2

    def paint(x, y, _):
        d = (((x + 0.5 - cx) / half_w) ** 2 + ((y + 0.5 - cy) / half_h) ** 2) ** 0.5
        if d >= 1:
            return None
        fade = 1.0 if d <= solid else (1 - d) / (1 - solid)
        return (0, 0, 0, int(round(centre_alpha * fade)))

    c.each(0, 0, width, height, paint)
    return c


for facing, half_w, half_h in FACINGS:
    for index, (weather, stretch, alpha, solid) in enumerate(WEATHERS):
        path = os.path.join(ROOT, "shadow%s_%d.png" % (facing, index))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(ellipse(half_w * stretch, half_h, alpha, solid).png())
