#!/usr/bin/env python3
"""Writes the plot tree panel's template (content/AB/Templates/UI/UIPlotTree.template) and draws its day
tabs (content/AB/Texture/隔天/<n>-1.png normal, <n>-2.png focused, <n>-7.png the picked underline): a
paper tab with the day's number in pixel digits; and the paper plane of the panel's background
(Templates/UI/texture/剧情树/飞机.png). Run from the repository root; it overwrites its own
files."""

import json
from pathlib import Path

from pngwrite import png

AB = Path("content/AB")
WHITE = "Templates/UI/texture/白底.png"
FONT = {"asset": "Localization/Font/UI_CHS.ttf"}
NAVY = {"r": 0.03, "g": 0.14, "b": 0.31, "a": 1}
PAPER = {"r": 0.96, "g": 0.94, "b": 0.89, "a": 1}
PAPER_LABEL = {"r": 0.96, "g": 0.94, "b": 0.89, "a": 0.8}

DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"]


def tab_picture(n, ground, ink):
    w, h, scale = 120, 56, 4
    text = str(n)
    left = (w - (len(text) * 4 - 1) * scale) // 2
    top = (h - 5 * scale) // 2

    def pixel(x, y):
        for i, ch in enumerate(text):
            gx, gy = (x - left - i * 4 * scale) // scale, (y - top) // scale
            if 0 <= gx < 3 and 0 <= gy < 5 and DIGITS[int(ch)][gy * 3 + gx] == "1":
                return ink
        edge = x < 2 or y < 2 or x >= w - 2 or y >= h - 2
        return ink if edge else ground
    return png(w, h, pixel)


def underline():
    return png(120, 8, lambda x, y: (2, 158, 244, 255))


def texture(name, w, h, colour, depth, active=True, children=None, pivot=None):
    fields = {"texture": {"asset": WHITE}, "width": w, "height": h, "depth": depth, "color": colour}
    if pivot is not None:
        fields["pivot"] = pivot
    node = {"name": name, "components": [{"class": "UITexture", "fields": fields}]}
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def label(name, w, size, depth, colour, position=(0, 0), active=True, overflow=2, pivot=None, alignment=None):
    fields = {"text": "", "width": w, "height": size + 10, "fontSize": size, "depth": depth, "color": colour,
              "font": FONT, "overflow": overflow}
    if pivot is not None:
        fields["pivot"] = pivot
    if alignment is not None:
        fields["alignment"] = alignment
    node = {"name": name, "position": [position[0], position[1], 0],
            "components": [{"class": "UILabel", "fields": fields}]}
    if not active:
        node["active"] = False
    return node


def node_template(name, style):
    return {"name": name, "active": False,
            "components": [{"class": "Zeph.UIInteractivePlot"},
                           {"class": "Zeph.UILabelButton", "fields": {"buttonStyle": style, "fontSize": 30,
                                                                      "showIcon": False}}],
            "children": [texture("bg", 230, 74, {"r": 1, "g": 1, "b": 1, "a": 1}, 8),
                         texture("bgFocus", 240, 84, {"r": 1, "g": 1, "b": 1, "a": 1}, 7),
                         label("tip", 420, 26, 30, PAPER, (400, 25), active=False, overflow=3),
                         {"name": "leaf", "active": False},
                         {"name": "linkPoint", "position": [-175, 0, 0]}]}


def day_template():
    return {"name": "day", "active": False,
            "components": [{"class": "Zeph.UIInteractivePlot"},
                           {"class": "UITexture", "fields": {"texture": {"asset": WHITE}, "width": 260, "height": 120,
                                                             "depth": 8, "color": {"r": 1, "g": 1, "b": 1, "a": 1}}},
                           {"class": "UIBoxCollider", "fields": {"size": {"x": 260, "y": 120}}}],
            "children": [texture("face", 250, 110, {"r": 0.16, "g": 0.33, "b": 0.55, "a": 1}, 9),
                         # The number on the left half: the title stands right of it, above or below the
                         # middle by the side of its column.
                         label("name", 100, 32, 12, NAVY, (-72, 0)),
                         # Right-aligned at its place, so a long name stays inside the face.
                         label("title", 200, 28, 12, NAVY, (100, -30), pivot=5, alignment=3),
                         texture("reasoning", 560, 200, PAPER, 5, pivot=0, children=[
                             label("content", 500, 26, 14, NAVY, (30, -40), overflow=3, pivot=0),
                             {"name": "tag", "position": [500, -20, 0], "children": [
                                 texture("yellow", 40, 14, {"r": 1, "g": 0.74, "b": 0.19, "a": 1}, 15),
                                 texture("red", 40, 14, {"r": 0.98, "g": 0.22, "b": 0.24, "a": 1}, 15, active=False)]}])]}


# The fold lines are L-shaped: the edges each one draws, by its name. The picture is stretched over the
# connector's rectangle, so its lines stay thin only while they are thin in the picture.
FOLDS = {"折线左上": "left top", "折线左下": "left bottom", "折线右上": "left bottom", "折线右下": "left top"}
FOLD_SIZE, FOLD_WIDTH = 128, 2


def plane_picture():
    """A paper plane flying up to the right, 96 x 64, seen from the side: a pale upper wing over a shaded
    lower one, on a clear ground."""
    w, h = 96, 64

    def pixel(x, y):
        # The upper wing: the triangle (0, 40) (95, 4) (40, 46); the lower: (40, 46) (95, 4) (52, 62).
        def inside(ax, ay, bx, by, cx, cy):
            d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
            d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
            d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
            return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
        if inside(0, 40, 95, 4, 40, 46):
            return (246, 240, 226, 255)
        if inside(40, 46, 95, 4, 52, 62):
            return (196, 204, 220, 255)
        return (0, 0, 0, 0)
    return png(w, h, pixel)


def fold_picture(edges):
    def pixel(x, y):
        on = ("left" in edges and x < FOLD_WIDTH) or ("top" in edges and y < FOLD_WIDTH) or \
             ("bottom" in edges and y >= FOLD_SIZE - FOLD_WIDTH)
        return (245, 240, 227, 230) if on else (0, 0, 0, 0)
    return png(FOLD_SIZE, FOLD_SIZE, pixel)


def line(name):
    node = texture(name, 100, 15, {"r": 0.96, "g": 0.94, "b": 0.89, "a": 0.9}, 3)
    if name in FOLDS:
        fields = node["components"][0]["fields"]
        fields["texture"] = {"asset": f"Templates/UI/texture/剧情树/{name}.png"}
        fields["color"] = {"r": 1, "g": 1, "b": 1, "a": 1}
    return node


def tab_template():
    faces = [texture(n, 120, 56, {"r": 1, "g": 1, "b": 1, "a": 1}, 22 + i, active=(n != "pickOn"))
             for i, n in enumerate(["normal", "focus", "pickOn"])]
    faces[1]["active"] = False
    faces[2]["position"] = [0, -34, 0]
    return {"name": "tab", "active": False,
            "components": [{"class": "UIBoxCollider", "fields": {"size": {"x": 120, "y": 56}}},
                           {"class": "Zeph.UIZephButton"}],
            "children": faces + [{"name": "PickOn", "active": False}]}


# A fixed panel draws at its depth + 1000 (the panel service's fixed layer): the inner panels stand above it.
FIXED_DEPTH = 20 + 1000


def panel():
    paths = {"tab": "templates/tab", "node": "templates/node", "day": "templates/day",
             "dashedNode": "templates/dashedNode", "tagTemplate": "templates/tagTemplate",
             "lineTopNode": "templates/lineTopNode", "nodeScrollView": "tree/nodeScrollView",
             "nodeScrollBar": "tree/nodeScrollBar", "tabParent": "tab/tabParent",
             "tabScrollView": "tab/tabParent/tabScrollView", "tabGrid": "tab/tabParent/tabScrollView/tabGrid",
             "tabBtnDown": "tab/tabParent/tabBtnDown", "tabBtnLeft": "tab/tabParent/tabBtnLeft",
             "tabBtnRight": "tab/tabParent/tabBtnRight", "statisticsGrid": "statisticsGrid",
             "bgIllustrationParent": "bgIllustrationParent"}
    refs = {k: {"ref": v} for k, v in paths.items()}
    fields = {"FormMode": 1, "depth": FIXED_DEPTH - 1000, "maxTabIndex": 0, **refs}
    tag = {"name": "tagTemplate", "active": False, "children": [
        texture("green", 36, 12, {"r": 0.3, "g": 0.75, "b": 0.4, "a": 1}, 16),
        texture("red", 36, 12, {"r": 0.98, "g": 0.22, "b": 0.24, "a": 1}, 16, active=False)]}
    dashed = node_template("dashedNode", 4)
    dashed["children"][0]["components"][0]["fields"]["color"] = {"r": 0.55, "g": 0.58, "b": 0.64, "a": 1}
    return {"name": "UIPlotTree",
            "components": [{"class": "Zeph.UIPlotTree", "fields": fields}, {"class": "UIPanel"}],
            "children": [
                texture("bg1", 1920, 1080, {"r": 0.07, "g": 0.12, "b": 0.22, "a": 1}, 1),
                # The background's plane keeps its place from the right edge when a narrow screen cuts the
                # panel's width.
                {"name": "bgIllustrationParent", "children": [
                    {"name": "飞机", "position": [800, -400, 0],
                     "components": [{"class": "UITexture", "fields": {
                         "texture": {"asset": "Templates/UI/texture/剧情树/飞机.png"}, "width": 192, "height": 128,
                         "depth": 2, "color": {"r": 1, "g": 1, "b": 1, "a": 0.35}}}]}]},
                # The row of counts (topics held, endings reached of each kind) is filled and kept hidden.
                {"name": "statisticsGrid", "position": [-860, -470, 0],
                 "components": [{"class": "UIGrid", "fields": {"cellWidth": 220, "cellHeight": 40}}],
                 "children": [label(n, 200, 26, 3, PAPER_LABEL, active=False, pivot=3)
                              for n in ["话题", "BE", "TE", "HE"]]},
                {"name": "tree", "children": [
                    {"name": "nodeScrollView",
                     "components": [{"class": "UIPanel", "fields": {"clipping": 1, "depth": FIXED_DEPTH + 3,
                                                                    # The whole screen's width, about the
                                                                    # screen's centre while the tree starts
                                                                    # 700 to its left.
                                                                    "clipRegion": {"x": 700, "y": 0, "z": 1920, "w": 1000}}},
                                    {"class": "UIScrollView", "fields": {"movement": 0,
                                                                         "horizontalScrollBar": {"ref": "tree/nodeScrollBar"}}}],
                     "position": [-700, 0, 0]},
                    {"name": "nodeScrollBar", "position": [0, -520, 0],
                     "components": [{"class": "UIScrollBar", "fields": {"foregroundWidget": {"ref": "tree/nodeScrollBar/bar"}}}],
                     "children": [texture("bar", 1800, 8, {"r": 0.96, "g": 0.94, "b": 0.89, "a": 0.6}, 4)]},
                    {"name": "dragBox", "components": [{"class": "UIBoxCollider", "fields": {"size": {"x": 1920, "y": 1000}}},
                                                       {"class": "UIDragScrollView", "fields": {"scrollView": {"ref": "tree/nodeScrollView"}}}]}]},
                {"name": "tab", "children": [
                    {"name": "tabParent", "position": [0, 665, 0],
                     "components": [{"class": "UIPanel", "fields": {"depth": FIXED_DEPTH + 6}}],
                     "children": [
                         texture("bg", 1920, 110, {"r": 0.03, "g": 0.14, "b": 0.31, "a": 0.9}, 20),
                         {"name": "tabScrollView",
                          "components": [{"class": "UIPanel", "fields": {"clipping": 1, "depth": FIXED_DEPTH + 7,
                                                                         "clipRegion": {"x": 0, "y": 0, "z": 1700, "w": 110}}},
                                         {"class": "UIScrollView", "fields": {"movement": 0}}],
                          "children": [{"name": "tabGrid", "position": [-780, 0, 0],
                                        "components": [{"class": "UIGrid", "fields": {"cellWidth": 140, "cellHeight": 60}}]}]},
                         {"name": "tabBtnLeft", "position": [-900, 0, 0],
                          "components": [{"class": "UIBoxCollider", "fields": {"size": {"x": 50, "y": 60}}}],
                          "children": [texture("arrow", 24, 40, PAPER, 24)]},
                         {"name": "tabBtnRight", "position": [900, 0, 0],
                          "components": [{"class": "UIBoxCollider", "fields": {"size": {"x": 50, "y": 60}}}],
                          "children": [texture("arrow", 24, 40, PAPER, 24)]},
                         {"name": "tabBtnDown", "position": [0, -75, 0],
                          "components": [{"class": "UIBoxCollider", "fields": {"size": {"x": 80, "y": 40}}}],
                          "children": [texture("arrow", 60, 16, PAPER, 24)]}]}]},
                {"name": "templates", "children": [
                    tab_template(), node_template("node", 1), day_template(), dashed, tag,
                    {"name": "lineTopNode", "active": False,
                     "children": [line(n) for n in ["折线左上", "折线左下", "折线右上", "折线右下", "竖线"]]}]}]}


def main():
    (AB / "Templates/UI/UIPlotTree.template").write_text(json.dumps(panel(), ensure_ascii=False, indent=2) + "\n")
    folds = AB / "Templates/UI/texture/剧情树"
    folds.mkdir(parents=True, exist_ok=True)
    for name, edges in FOLDS.items():
        (folds / f"{name}.png").write_bytes(fold_picture(edges))
    (folds / "飞机.png").write_bytes(plane_picture())
    folder = AB / "Texture/隔天"
    folder.mkdir(parents=True, exist_ok=True)
    for n in range(1, 13):
        (folder / f"{n}-1.png").write_bytes(tab_picture(n, (245, 240, 227, 255), (7, 36, 80, 255)))
        (folder / f"{n}-2.png").write_bytes(tab_picture(n, (2, 158, 244, 255), (255, 255, 255, 255)))
    for n in range(0, 12):
        (folder / f"{n}-7.png").write_bytes(underline())


if __name__ == "__main__":
    main()
