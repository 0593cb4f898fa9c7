/*
 * Holds the pose that animations write and turns it into world affines. Bones, slots and setup
 * attachments run parallel to the data's arrays, so one index serves both sides. The shared data
 * is held for the skeleton's whole life, which keeps the raw pointers into it valid. A change to a
 * bone's local values reaches its world values only through UpdateWorldTransform, so that call
 * comes last.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->Bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->Bones()[i];
    slots_.resize(data_->Slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->Slots()[i];
    // The skin is chosen before the setup attachments are looked up in it, and those before
    // SetToSetupPose copies them into the slots.
    skin_ = data_->DefaultSkin();
    setupAttachments_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i)
        setupAttachments_[i] = FindAttachment(static_cast<int>(i), slots_[i].data->attachment);
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

const std::string& Skeleton::SkinName() const {
    static const std::string kNone;
    return skin_ ? skin_->name : kNone;
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = data_->FindSkin(name);
    if (!skin) return false;
    skin_ = skin;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const int slot = static_cast<int>(i);
        setupAttachments_[i] = FindAttachment(slot, slots_[i].data->attachment);
        // The old attachment belongs to the shared data, so its name is still readable here. A
        // slot that is empty now stays empty.
        if (slots_[i].attachment) slots_[i].attachment = FindAttachment(slot, slots_[i].attachment->name);
    }
    return true;
}

const RegionAttachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (const RegionAttachment* a = skin_->Find(slot, name)) return a;
    const SkinData* fallback = data_->DefaultSkin();
    return fallback && fallback != skin_ ? fallback->Find(slot, name) : nullptr;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots_.size()) return;
    Slot& s = slots_[static_cast<size_t>(slot)];
    // The same name needs no new search, because SetSkin has already looked up each filled slot
    // again in the active skin.
    if (s.attachment && s.attachment->name == name) return;
    s.attachment = FindAttachment(slot, name);
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& d = *bone.data;
        bone.x = d.x;
        bone.y = d.y;
        bone.rotation = d.rotation;
        bone.scaleX = d.scaleX;
        bone.scaleY = d.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = setupAttachments_[i];
        slots_[i].color = slots_[i].data->color;
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents come first, so each parent's world affine is ready when its children need it.
    for (Bone& bone : bones_) {
        const float radians = bone.rotation * Mathf::kDeg2Rad;
        const float cosR = std::cos(radians), sinR = std::sin(radians);
        // With rotation 90 and scale (2, 1) this gives about a 0, b -1, c 2, d 0: the bone's x
        // axis points along +y with length 2.
        const float la = cosR * bone.scaleX, lb = -sinR * bone.scaleY, lc = sinR * bone.scaleX, ld = cosR * bone.scaleY;
        if (bone.data->parent < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x, bone.worldY = bone.y;
            continue;
        }
        const Bone& p = bones_[static_cast<size_t>(bone.data->parent)];
        // Parent matrix times local matrix. Under an unrotated parent at x 10 with scale 2, a
        // child with x 3 lands at 2 * 3 + 10 = 16.
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    }
}

}  // namespace Engine
