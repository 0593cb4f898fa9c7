#pragma once
// One pose of a skeleton: each bone's local transform (set by animations) and its world affine in the
// skeleton's own space, each slot's current attachment and colour, and the active skin. An attachment is
// looked up in the active skin, then in "default".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local, degrees
    // World affine: (x, y) in bone space maps to (a x + b y + worldX, c x + d y + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vector2 LocalToWorld(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
};

struct Slot {
    const SlotData* data = nullptr;
    const RegionAttachment* attachment = nullptr;  // null: nothing shown
    Color color = Color::White();
};

class Skeleton {
public:
    // In the setup pose with the "default" skin (or none), world transforms up to date.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // False, and nothing changes, for a skin the data lacks. Every slot's attachment is looked up again
    // by its name in the new skin.
    bool SetSkin(std::string_view name);
    const SkinData* Skin() const { return skin_; }
    const std::string& SkinName() const;

    // The attachment `name` of a slot in the active skin, else in "default"; null when neither has it.
    const RegionAttachment* FindAttachment(int slot, std::string_view name) const;
    // An empty name empties the slot; a name neither skin has empties it too.
    void SetAttachment(int slot, std::string_view name);

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose() {
        SetBonesToSetupPose();
        SetSlotsToSetupPose();
    }
    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    // Each slot's setup attachment in the active skin, found once per skin change.
    std::vector<const RegionAttachment*> setupAttachments_;
    const SkinData* skin_ = nullptr;
};

}  // namespace Engine
