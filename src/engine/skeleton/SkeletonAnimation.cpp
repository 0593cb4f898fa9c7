/*
 * Runs a skeleton on a scene object. Initialize builds the pose and the animation state from the
 * fields; after that, time enters through Advance, which updates the tracks, applies them,
 * recomputes the world affines and, in the bone-sprite form, moves the child objects. The driver's
 * update mode decides whether the frame or the physics callback advances, so the two never both do
 * so under one mode. Skeleton and state are built and dropped together, which is why testing the
 * skeleton alone is enough.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Types.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/time/Time.h"

namespace Engine {

const ClassInfo& SkeletonAnimation::StaticClass() {
    static const auto info = ComponentClass<SkeletonAnimation>("SkeletonAnimation")
                                 .Field<&SkeletonAnimation::skeletonDataAsset>("skeletonDataAsset")
                                 .Field<&SkeletonAnimation::initialSkinName>("initialSkinName")
                                 .Field<&SkeletonAnimation::animationName>("animationName")
                                 .Field<&SkeletonAnimation::loop>("loop")
                                 .Field<&SkeletonAnimation::timeScale>("timeScale")
                                 .Field<&SkeletonAnimation::boneSprites>("boneSprites")
                                 .Build();
    return *info;
}

// An animator may have built it already while its object was inactive.
void SkeletonAnimation::OnCreated() {
    if (!Valid()) Initialize();
}

void SkeletonAnimation::Initialize() {
    // Removes the children of an earlier build, so that a repeated call does not leave a second
    // set in the scene.
    for (const Ref<SpriteRenderer>& sprite : sprites_)
        if (SpriteRenderer* s = sprite.Get()) s->GetSceneObject().GetWorld().Destroy(s->GetSceneObject());
    sprites_.clear();
    state_.reset();
    skeleton_.reset();
    // Called for its side effect: the object gets its renderer even when there is no data to show.
    GetRenderer();
    // Without data the component stays invalid, with the earlier skeleton already gone, and
    // Advance does nothing.
    if (!skeletonDataAsset) return;
    const std::string& where = GetSceneObject().Name();
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    // An unknown skin only warns, since SetSkin then leaves the skin chosen by the constructor
    // active.
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        Log::Warning("SkeletonAnimation on " + where + ": the skeleton has no skin " + initialSkinName);
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
    // The driver is read when an event fires, so one set or replaced after this call still gets
    // the events.
    state_->AddEvent([this](TrackEntry&, const SkeletonEvent& event) {
        if (Animator* animator = driver_.Get()) animator->RelayEvent(event);
    });
    if (!animationName.empty() && !state_->SetAnimation(0, animationName, loop))
        Log::Warning("SkeletonAnimation on " + where + ": the skeleton has no animation " + animationName);
    if (boneSprites) BuildBoneSprites();
    // Zero seconds adds no time but still applies and poses, so the skeleton is in place before
    // its first frame. The sprites have to be built first, as this poses them too.
    Advance(0);
}

SkeletonRenderer& SkeletonAnimation::GetRenderer() {
    return GetSceneObject().GetOrAddComponent<SkeletonRenderer>();
}

void SkeletonAnimation::SetDriver(Animator* animator) {
    driver_ = animator;
}

Animator* SkeletonAnimation::Driver() const {
    return driver_.Get();
}

void SkeletonAnimation::OnFrame() {
    const Animator* driver = driver_.Get();
    if (!driver || driver->updateMode != AnimatorUpdateMode::AnimatePhysics) Advance(Time::DeltaTime());
}

void SkeletonAnimation::OnPhysicsStep() {
    const Animator* driver = driver_.Get();
    if (driver && driver->updateMode == AnimatorUpdateMode::AnimatePhysics) Advance(Time::DeltaTime());
}

void SkeletonAnimation::Advance(float seconds) {
    if (!Valid()) return;
    const Animator* driver = driver_.Get();
    // The factors multiply: 0.02 seconds with timeScale 2 and driver speed 0.5 passes on 0.02. A
    // speed of zero stops time, but the pose is still applied below.
    state_->Update(seconds * timeScale * (driver ? driver->speed : 1.0f));
    // A handler may have rebuilt the skeleton from other data.
    if (!Valid()) return;
    // Apply writes local values, UpdateWorldTransform derives the affines from them, and the
    // sprites read those affines, so this order has to stay.
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    if (boneSprites) PoseBoneSprites();
}

void SkeletonAnimation::BuildBoneSprites() {
    const SkeletonRenderer& renderer = GetRenderer();
    // A slot gets a child even when it is empty now, because sprites_[i] must belong to slot i.
    // Layer and sorting are copied here and not refreshed by posing.
    for (const Slot& slot : skeleton_->Slots()) {
        SceneObject& child = SceneObject::Create(slot.data->name, &GetTransform());
        child.SetLayer(GetSceneObject().Layer());
        auto& sprite = child.AddComponent<SpriteRenderer>();
        // The slot's colour once: posing leaves the colour to the sprite's owner, which may tint it.
        sprite.color = slot.color;
        sprite.sortingLayerName = renderer.sortingLayerName;
        sprite.sortingOrder = renderer.sortingOrder;
        sprites_.emplace_back(&sprite);
    }
}

void SkeletonAnimation::PoseBoneSprites() {
    const auto& slots = skeleton_->Slots();
    for (size_t i = 0; i < slots.size() && i < sprites_.size(); ++i) {
        SpriteRenderer* sprite = sprites_[i].Get();
        // A sprite that no longer exists is skipped without shifting the others, and is not made
        // again until the next Initialize.
        if (!sprite) continue;
        const Slot& slot = slots[i];
        const RegionAttachment* attachment = slot.attachment;
        // Width and both pixel sizes end up in divisors below, so a region without area is hidden
        // before any of that is computed.
        const bool shown = attachment && attachment->width > 0 && attachment->height > 0 &&
                           attachment->pixels.width > 0 && attachment->pixels.height > 0;
        if (sprite->Enabled() != shown) sprite->SetEnabled(shown);
        if (!shown) continue;
        sprite->sprite = skeletonDataAsset->Pages()[static_cast<size_t>(attachment->page)].texture;
        sprite->rect = attachment->pixels;
        // The picture's width sets the texel size; its height is reached through the y scale.
        sprite->pixelsPerUnit = attachment->pixels.width / attachment->width;
        // A picture of 100 by 50 pixels meant to be 2 wide and 2 high gets 50 pixels per unit.
        // That alone would make it 1 high, so the factor is 2.
        const float heightFactor = attachment->height / (attachment->pixels.height / sprite->pixelsPerUnit);
        const Bone& bone = skeleton_->Bones()[static_cast<size_t>(slot.data->bone)];
        const float radians = attachment->rotation * Mathf::kDeg2Rad;
        const float cosR = std::cos(radians), sinR = std::sin(radians);
        const float sx = attachment->scaleX, sy = attachment->scaleY * heightFactor;
        // The bone's affine times the attachment's rotation and scale, taken apart again without shear.
        const float a = bone.a * cosR * sx + bone.b * sinR * sx;
        const float c = bone.c * cosR * sx + bone.d * sinR * sx;
        const float b = -bone.a * sinR * sy + bone.b * cosR * sy;
        const float d = -bone.c * sinR * sy + bone.d * cosR * sy;
        // (a, c) is the picture's x axis and (b, d) its y axis. The length of the first is the x
        // scale and its angle the rotation; the determinant over that length is the y scale,
        // negative when mirrored. For a 2, b 0, c 0, d -3 the scales are 2 and -3 at angle 0.
        const float scaleX = std::hypot(a, c);
        // The attachment's offset is in bone space, so its own rotation and scale do not act on
        // it.
        const Vector2 at = bone.LocalToWorld({attachment->x, attachment->y});
        Transform& transform = sprite->GetTransform();
        transform.SetLocalPosition({at.x, at.y, 0});
        transform.SetLocalEulerAngles({0, 0, std::atan2(c, a) * Mathf::kRad2Deg});
        transform.SetLocalScale({scaleX, scaleX > 0 ? (a * d - b * c) / scaleX : 0, 1});
    }
}

void RegisterSkeletons(ComponentRegistry& components, AssetManager& assets) {
    // The decoder keeps a reference to the asset manager and loads page textures through it, so
    // the manager must outlive the decoder.
    assets.RegisterDecoder(".skel", [&assets](const std::string& path, std::vector<uint8_t> bytes) {
        return SkeletonData::Decode(assets, path, std::move(bytes));
    });
    components.Register<SkeletonAnimation>();
    components.Register<SkeletonRenderer>();
}

}  // namespace Engine
