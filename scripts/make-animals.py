#!/usr/bin/env python3
"""Draws the street's animals as cut-out rigs, in the grain of make-rigs.py (5 pixels to a
unit, feet on y 0): the shop's cat and a small bird. Each has an atlas of parts, one
".skel" per skeleton written from the same data, the templates that show them and a still picture for
the character's template. Parts are laid out in a frame of their own (pixels, y down, the ground on the
bottom row); a bone sits at a joint of that frame and a part at a pixel offset from its bone's joint, so
a skeleton in its setup pose composes to the still picture.

- The cat (role 11) is about 2.4 units tall: sitting seen from the front ("front": "idle", "idle2",
  "idle3", "take a look"), lying from the side ("idle_side": "idle_side_1", "idle_side_2") and standing
  from the side ("side": "walk", and the jumps "jump" and "jump2" that push off with the event "jump" and
  land with the event "fall"). Its bone-sprite form has the posture children the motions' bands show.
- The bird (npc 1101) is one unit long, a bone-sprite skeleton on its model's root whose animator's
  "EMotion" picks 0 standing, 1 flying, 2 and 3 pecking.
Run from anywhere; it overwrites its own files."""

import math

from canvas import Canvas, pack, shade
from cutout import PX, Rig, asset, blink, curve, event, keys, root_model, skeleton_component, states, wave, write, \
    write_png

# ---------------------------------------------------------------------------------------------- drawing

GINGER = (222, 122, 36)
GINGER_DARK = (170, 84, 22)
CAT_WHITE = (250, 244, 232)
CAT_EYE = (40, 120, 60)
CAT_LID = shade(GINGER, -45)
BIRD_BODY, BIRD_BREAST, BIRD_WING = (92, 120, 196), (238, 206, 74), (54, 76, 150)


def filled(w, h, colour):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, colour)
    return c


def cat_head_front():
    c = Canvas(7, 6)
    c.rect(0, 2, 7, 6, GINGER)
    c.put(0, 1, GINGER)  # the ears
    c.put(1, 1, GINGER)
    c.put(5, 1, GINGER)
    c.put(6, 1, GINGER)
    c.put(0, 0, GINGER_DARK)
    c.put(6, 0, GINGER_DARK)
    c.rect(2, 4, 5, 6, CAT_WHITE)  # the muzzle
    c.put(3, 4, (200, 110, 110))
    return c


def cat_eyes(colour):
    c = Canvas(5, 1)
    c.put(0, 0, colour)
    c.put(4, 0, colour)
    return c


def cat_head_side():
    """Facing -x: the muzzle on the left, the ear over the back of the head."""
    c = Canvas(5, 5)
    c.rect(0, 1, 5, 5, GINGER)
    c.put(3, 0, GINGER_DARK)
    c.put(4, 0, GINGER)
    c.rect(0, 3, 2, 5, CAT_WHITE)
    return c


def cat_body_sitting():
    c = Canvas(8, 7)
    c.rect(1, 0, 7, 7, GINGER)
    c.rect(0, 3, 8, 7, GINGER)
    c.rect(2, 0, 6, 4, CAT_WHITE)  # the chest
    c.rect(1, 6, 3, 7, CAT_WHITE)  # the front paws
    c.rect(5, 6, 7, 7, CAT_WHITE)
    for x in (1, 6):  # stripes on the haunches
        c.put(x, 4, GINGER_DARK)
    return c


def cat_flank(width, arched, stripes, paws):
    """The body from the side, facing -x: standing straight-backed, or lying with its back arched; a few
    stripes along the back and white on the chest (the tucked paws when lying)."""
    c = Canvas(width, 4)
    top = 1 if arched else 0
    c.rect(0, top, width, 4, GINGER)
    if arched:
        c.rect(1, 0, width - 1, 1, GINGER)
    for x in stripes:
        c.put(x, top, GINGER_DARK)
    c.rect(0, 3, paws, 4, CAT_WHITE)
    return c


def cat_parts():
    return {
        "head_front": cat_head_front(), "eyes_front": cat_eyes(CAT_EYE), "eyes_front_shut": cat_eyes(CAT_LID),
        "head_side": cat_head_side(), "eye_side": filled(1, 1, CAT_EYE), "eye_side_shut": filled(1, 1, CAT_LID),
        "body_sit": cat_body_sitting(), "body_side": cat_flank(10, False, (3, 6, 8), 4), "body_lie": cat_flank(11, True, (4, 7, 9), 3),
        "tail": filled(1, 6, GINGER_DARK), "leg": filled(1, 3, GINGER), "leg_back": filled(1, 3, GINGER_DARK),
        "shadow": shadow(14),
    }


def bird_parts():
    body = Canvas(4, 3)
    body.rect(0, 0, 4, 3, BIRD_BODY)
    body.rect(0, 1, 2, 3, BIRD_BREAST)
    head = Canvas(3, 2)
    head.rect(0, 0, 3, 2, BIRD_BODY)
    head.put(1, 0, (20, 20, 30))  # the eye
    beak = filled(1, 1, (230, 150, 40))
    wing = Canvas(3, 2)
    wing.rect(0, 0, 3, 1, BIRD_WING)
    wing.put(2, 1, BIRD_WING)
    return {"bird_body": body, "bird_head": head, "beak": beak, "wing": wing,
            "bird_tail": filled(2, 1, BIRD_WING), "bird_leg": filled(1, 1, (120, 90, 60))}


def shadow(width):
    c = Canvas(width, 3)
    half = width / 2
    c.each(0, 0, width, 3, lambda x, y, _: (0, 0, 0, 70) if ((x + 0.5 - half) / half) ** 2 + ((y + 0.5 - 1.5) / 1.5) ** 2 <= 1
           else None)
    return c


# The cat. Frames: sitting 9 by 12 pixels, lying and standing 16 by 12, feet on row 12.
CAT_FRONT = Rig(12, [("root", None, (4.5, 12)), ("body", "root", (4.5, 12)), ("head", "body", (4.5, 6)),
                     ("tail", "body", (7.5, 11))],
                [("tail", "tail", "tail", 8, 6), ("body", "body", "body_sit", 0, 5),
                 ("head", "head", "head_front", 1, 0), ("eyes", "head", "eyes_front", 2, 3, "eyes_front_shut")])
CAT_LYING = Rig(12, [("root", None, (8, 12)), ("body", "root", (8, 12)), ("head", "body", (3, 8)),
                     ("tail", "body", (13, 11))],
                [("tail", "tail", "tail", 13, 5), ("body", "body", "body_lie", 2, 8),
                 ("head", "head", "head_side", 0, 4), ("eyes", "head", "eye_side", 1, 6, "eye_side_shut")])
CAT_SIDE = Rig(12, [("root", None, (8, 12)), ("body", "root", (8, 9)), ("head", "body", (4, 6)),
                    ("tail", "body", (13, 6)), ("leg_fb", "body", (5.5, 9)), ("leg_bb", "body", (11.5, 9)),
                    ("leg_ff", "body", (4.5, 9)), ("leg_bf", "body", (10.5, 9))],
               [("tail", "tail", "tail", 13, 0), ("leg_fb", "leg_fb", "leg_back", 5, 9),
                ("leg_bb", "leg_bb", "leg_back", 11, 9), ("body", "body", "body_side", 3, 5),
                ("head", "head", "head_side", 0, 2), ("eyes", "head", "eye_side", 1, 4, "eye_side_shut"),
                ("leg_ff", "leg_ff", "leg", 4, 9), ("leg_bf", "leg_bf", "leg", 10, 9)])


def cat_animations():
    sway = {"tail": {"rotate": curve(2.0, wave(14))}}
    breathe = {"body": {"translate": curve(2.0, lambda p: (0, 0.06 * (1 - math.cos(2 * math.pi * p)) / 2), "translate")}}
    front = {
        "idle": {"bones": {**sway, **breathe}},
        # A tilt of the head, a slow blink and a look over the shoulder: each plays once, then the idle.
        "idle2": {"bones": {"head": {"rotate": keys([(0, 0), (0.4, 14), (1.1, 14), (1.5, 0)])}, **sway}},
        "idle3": {"bones": sway, "slots": blink(0.5, "eyes", "eyes_front", "eyes_front_shut")},
        "take a look": {"bones": {"head": {"scale": keys([(0, (1, 1)), (0.3, (-1, 1)), (1.5, (-1, 1)), (1.8, (1, 1))], "scale"),
                                           "rotate": keys([(0, 0), (0.3, -6), (1.5, -6), (1.8, 0)])}, **sway}},
    }
    lying = {
        "idle_side_1": {"bones": {"tail": {"rotate": curve(2.0, wave(20, 2))}, **breathe}},
        "idle_side_2": {"bones": {"head": {"rotate": keys([(0, 0), (0.5, 18), (1.2, 18), (1.6, 0)])}},
                        "slots": blink(0.6, "eyes", "eye_side", "eye_side_shut")},
    }

    def legs(duration, swing):
        out = {}
        for bone, phase in (("leg_ff", 0), ("leg_bb", 0), ("leg_fb", 0.5), ("leg_bf", 0.5)):
            out[bone] = {"rotate": curve(duration, lambda p, ph=phase: swing * math.sin(2 * math.pi * (p + ph)), steps=16)}
        return out

    def jump(up):
        """Crouch, push off on "jump" (the role flies from here, a straight line at 20 units a second),
        stretch through the air, land on "fall" and settle."""
        lean = -25 if up else 0
        body = keys([(0, (0, 0)), (0.2, (0, -0.4)), (0.3, (0, 0.3)), (0.5, (0, 0.2)), (0.6, (0, -0.3)), (0.7, (0, 0))],
                    "translate")
        stretch = keys([(0, 0), (0.2, 0), (0.3, lean), (0.5, lean), (0.6, 0)])
        return {"bones": {"body": {"translate": body, "rotate": stretch},
                          "leg_ff": {"rotate": keys([(0, 0), (0.2, 30), (0.3, -50), (0.5, -50), (0.6, 0)])},
                          "leg_fb": {"rotate": keys([(0, 0), (0.2, 30), (0.3, -45), (0.5, -45), (0.6, 0)])},
                          "leg_bf": {"rotate": keys([(0, 0), (0.2, -30), (0.3, 50), (0.5, 50), (0.6, 0)])},
                          "leg_bb": {"rotate": keys([(0, 0), (0.2, -30), (0.3, 45), (0.5, 45), (0.6, 0)])},
                          "tail": {"rotate": keys([(0, 0), (0.3, -40), (0.6, 0)])}},
                "events": [event(0.2, "jump"), event(0.6, "fall")]}
    side = {"walk": {"bones": {**legs(0.8, 28), "tail": {"rotate": curve(0.8, wave(8))}}},
            "jump": jump(False), "jump2": jump(True)}
    return front, lying, side


# The bird: a frame of 6 by 5 pixels facing -x, its feet on row 5.
BIRD = Rig(5, [("root", None, (3, 5)), ("body", "root", (3, 4)), ("head", "body", (2, 2)),
               ("wing", "body", (2.5, 2)), ("tail", "body", (5, 2.5))],
           [("leg", "root", "bird_leg", 2, 4), ("tail", "tail", "bird_tail", 4, 2), ("body", "body", "bird_body", 1, 1),
            ("head", "head", "bird_head", 0, 0), ("beak", "head", "beak", -1, 1), ("wing", "wing", "wing", 2, 1)])


def bird_animations():
    hop = keys([(0, (0, 0)), (0.1, (0, 0.2)), (0.2, (0, 0)), (1.5, (0, 0))], "translate")
    # A peck plays once and hands the bird back to standing, which its perching waits for.
    peck = lambda deep, pace: {"bones": {"head": {"rotate": keys([(0, 0), (pace, deep), (2 * pace, 0), (3 * pace, deep),
                                                                    (4 * pace, 0), (1.2, 0)])},
                                         "body": {"rotate": keys([(0, 0), (pace, 15), (4 * pace, 0)])}},
                               "events": [event(1.2, "BackToDefaultState")]}
    return {"stand": {"bones": {"body": {"translate": hop}, "tail": {"rotate": curve(1.5, wave(10))}}},
            "fly": {"bones": {"wing": {"rotate": curve(0.2, wave(70), steps=4)},
                              "body": {"translate": curve(0.4, lambda p: (0, 0.15 * math.sin(2 * math.pi * p)), "translate", 4)}}},
            "peck": peck(40, 0.15), "peck2": peck(55, 0.1)}


def cat():
    folder = "Animation/Role/猫"
    parts = cat_parts()
    atlas, placed = pack(parts, 64)
    atlas_path = f"{folder}/猫.png"
    write_png(atlas_path, atlas)
    front, lying, side = cat_animations()
    skeletons = {"front": (CAT_FRONT, front), "idle_side": (CAT_LYING, lying), "side": (CAT_SIDE, side)}
    for name, (rig, animations) in skeletons.items():
        write(f"{folder}/{name}.skel", rig.file(parts, placed, atlas_path, animations))
    write(f"{folder}/rig2D.template", {"name": "rig2D", "children": [
        {"name": name, "components": [skeleton_component(f"{folder}/{name}.skel", False)]} for name in skeletons]}, True)
    # The bone-sprite form: the child of each motion band (坐姿0 531-549, 坐姿90 301-399, 站姿90 101-199).
    postures = [("坐姿0", "front", [(531, "idle", True), (532, "idle3", False), (533, "idle2", False),
                                    (534, "take a look", False)]),
                ("坐姿90", "idle_side", [(301, "idle_side_1", True), (303, "idle_side_2", False)]),
                ("站姿90", "side", [(161, "walk", True), (103, "jump", False), (104, "jump2", False)])]
    shadow_rect = dict(zip(("x", "y", "width", "height"), placed["shadow"]))
    write(f"{folder}/puppet2D.template", {
        "name": "puppet2D",
        "components": [{"class": "Zeph.ModelPuppet2D"},
                       {"class": "Animator", "fields": {"states": states([m for _, _, ms in postures for m in ms])}}],
        "children": [{"name": child, "children": [
            {"name": "阴影", "components": [{"class": "SpriteRenderer", "fields": {
                "sprite": asset(atlas_path), "rect": shadow_rect, "pixelsPerUnit": PX}}]}],
            "components": [skeleton_component(f"{folder}/{skel}.skel", True)]} for child, skel, _ in postures]}, True)
    write_png("Templates/Characters/Role/猫.png", CAT_FRONT.picture(parts, 9))


def bird():
    parts = bird_parts()
    root_model("Animation/NPC/鸟", "鸟", "puppet2D", parts, 16, BIRD, bird_animations(),
               [(0, "stand", True), (1, "fly", True), (2, "peck", False), (3, "peck2", False)])
    write_png("Templates/Characters/Npc/鸟.png", BIRD.picture(parts, 7, 1))


def main():
    cat()
    bird()


main()
