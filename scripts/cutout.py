"""The cut-out rigs shared by the sample's drawing scripts (make-animals.py, make-vehicles.py): a
skeleton over a frame of pixels (y down, the ground on the bottom row), where a bone sits at a joint of the
frame and a part at a pixel offset from its bone's joint, so the setup pose composes to the still picture;
keyframe helpers; and the writers of atlases, ".skel" files and bone-sprite model templates under
content/AB."""

import json
import math
import os

from canvas import Canvas, pack

PX = 5  # pixels to a world unit, the street's grain
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB")


class Rig:
    """A skeleton over a frame of `height` pixels: bones (name, parent, joint), slots (slot, bone,
    region, left, top, attachments) in draw order."""

    def __init__(self, height, bones, slots, px=PX):
        self.height, self.bones, self.slots, self.px = height, bones, slots, px

    def joint(self, name):
        return next(j for n, _, j in self.bones if n == name)

    def local(self, a, b):
        return round((a[0] - b[0]) / self.px, 4), round((b[1] - a[1]) / self.px, 4)

    def bone_json(self):
        out = []
        for name, parent, joint in self.bones:
            bone = {"name": name}
            if parent:
                bone["x"], bone["y"] = self.local(joint, self.joint(parent))
                bone["parent"] = parent
            else:
                bone["x"], bone["y"] = 0, 0
            out.append(bone)
        return out

    def file(self, parts, placed, atlas_path, animations):
        slots, skin = [], {}
        for slot, bone, region, left, top, *alternates in self.slots:
            j = self.joint(bone)

            def att(name):
                p = parts[name]
                x, y = self.local((left + p.width / 2, top + p.height / 2), j)
                return {"region": name, "width": p.width / self.px, "height": p.height / self.px, "x": x, "y": y}
            skin[slot] = {region: att(region)}
            for other in alternates:
                skin[slot][other] = att(other)
            slots.append({"name": slot, "bone": bone, "attachment": region})
        used = sorted({a["region"] for s in skin.values() for a in s.values()})
        page = {"texture": atlas_path,
                "regions": [dict(zip(("name", "x", "y", "width", "height"), (n,) + placed[n])) for n in used]}
        return {"bones": self.bone_json(), "slots": slots, "skins": {"default": skin}, "pages": [page],
                "animations": animations}

    def picture(self, parts, width, dx=0):
        """The setup pose as a still picture, moved right by dx pixels where parts reach left of the frame."""
        c = Canvas(width, self.height)
        for _, _, region, left, top, *_ in self.slots:
            c.paste(parts[region], left + dx, top)
        return c


def r3(v):
    return round(v, 3)


def curve(duration, fn, kind="rotate", steps=8):
    keys = []
    for i in range(steps + 1):
        t, v = duration * i / steps, fn(i / steps)
        keys.append({"time": r3(t), "angle": r3(v)} if kind == "rotate" else {"time": r3(t), "x": r3(v[0]), "y": r3(v[1])})
    return keys


def wave(amplitude, cycles=1):
    return lambda p: amplitude * math.sin(2 * math.pi * cycles * p)


def keys(pairs, kind="rotate"):
    return [{"time": t, "angle": v} if kind == "rotate" else {"time": t, "x": v[0], "y": v[1]} for t, v in pairs]


def blink(at, slot="eyes", open_name=None, shut_name=None):
    return {slot: {"attachment": [{"time": 0, "name": open_name}, {"time": at, "name": shut_name},
                                  {"time": r3(at + 0.15), "name": open_name}]}}


def event(time, name):
    return {"time": time, "name": name, "int": 0, "float": 0, "string": ""}



# ------------------------------------------------------------------------------------------------ output

def write(path, data, pretty=False):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = json.dumps(data, ensure_ascii=False, indent=1 if pretty else None,
                      separators=None if pretty else (",", ":")) + "\n"
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def write_png(path, canvas):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(canvas.png())


def asset(path):
    return {"asset": path}


def skeleton_component(path, bone_sprites):
    fields = {"skeletonDataAsset": asset(path), "initialSkinName": "default"}
    if bone_sprites:
        fields["boneSprites"] = True
    return {"class": "SkeletonAnimation", "fields": fields}


def states(motions):
    return [{"parameter": "EMotion", "value": v, "animation": a, "loop": loop} for v, a, loop in motions]



def root_model(folder, name, skeleton, parts, width, rig, animations, motions):
    """A bone-sprite model whose skeleton sits on the model's root: its atlas and skeleton, named `name`,
    and the template at `folder`/`skeleton`."""
    atlas, placed = pack(parts, width)
    atlas_path = f"{folder}/{name}.png"
    write_png(atlas_path, atlas)
    write(f"{folder}/{name}.skel", rig.file(parts, placed, atlas_path, animations))
    write(f"{folder}/{skeleton}.template", {
        "name": skeleton,
        "components": [{"class": "Zeph.ModelPuppet2D"},
                       {"class": "Animator", "fields": {"states": states(motions)}},
                       skeleton_component(f"{folder}/{name}.skel", True)]}, True)
