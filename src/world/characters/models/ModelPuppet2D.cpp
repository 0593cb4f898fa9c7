/*
 * Drives a figure built from sprites through one animator: a motion becomes the integer
 * \"EMotion\", and the animator's own speed sets the pace. Init takes the animator and listens to
 * its clip events before the base Init picks the look and idles the role. RefreshSprite copies
 * layer and order from the character, SetSkin swaps the material, and HideModel switches the
 * posture children. Without an animator PlayMotion returns false, so the caller can tell that
 * nothing was played.
 */
#include "world/characters/models/ModelPuppet2D.h"

#include <fmt/format.h>

#include <string>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "world/characters/Character.h"
#include "world/characters/Passerby.h"

namespace Zeph {

namespace {

constexpr std::string_view kShadow = "阴影";
// Drawn just under the figure it belongs to.
constexpr int32_t kShadowBelow = 2;
const Engine::Color kCrowdTint{0.26666668f, 0.26666668f, 0.26666668f, 0.9f};
constexpr int32_t kNoPostures = 25;
// Its one posture's parts show in every motion, standing, flying or pecking.
constexpr int32_t kBird = 1101;

}  // namespace

const Engine::ClassInfo& ModelPuppet2D::StaticClass() {
    static const auto info =
        Engine::ComponentClass<ModelPuppet2D>("Zeph.ModelPuppet2D").Base<ModelAnimation>().Build();
    return *info;
}

void ModelPuppet2D::Init(Character& owner) {
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    if (Engine::Animator* a = animator.Get()) {
        a->updateMode = Engine::AnimatorUpdateMode::AnimatePhysics;
        // The handler holds a Ref instead of a bare this and checks it on each event, so a null
        // model is skipped.
        a->AddEventListener([self = Engine::Ref<ModelPuppet2D>(this)](const Engine::SkeletonEvent& event) {
            if (ModelPuppet2D* model = self.Get()) model->OnClipEvent(event);
        });
    }
    // Comes last because the base Init sets the role's idle state, by which time the animator and
    // its listener should be in place.
    ModelAnimation::Init(owner);
}

void ModelPuppet2D::RefreshSprite() {
    const Character* owner = character.Get();
    if (!owner) return;
    const int32_t order = owner->rootSortingOrder + owner->sortOrderOffset;
    const bool crowd = dynamic_cast<const Passerby*>(owner) != nullptr;
    for (Engine::SpriteRenderer* sprite : GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        sprite->sortingLayerName = owner->sortingLayer;
        // With a root order of 100 and an offset of 5, the body sprites get 105 and the shadow
        // 103.
        sprite->sortingOrder = sprite->GetSceneObject().Name() == kShadow ? order - kShadowBelow : order;
        if (crowd) sprite->color = kCrowdTint;
    }
}

void ModelPuppet2D::SetSkin(ESkin skin) {
    const auto index = static_cast<size_t>(skin);
    // A negative skin turns into a huge size_t, so this one test covers both ends. The material in
    // use then stays as it was.
    if (index >= ZephConfig::puppet2DMaterials.size()) return;
    ZephHelper::SetRenderShader<Engine::SpriteRenderer>(GetSceneObject(), ZephConfig::puppet2DMaterials[index]);
}

bool ModelPuppet2D::PlayMotion(EMotion motion, float speed) {
    Log("puppet2D动作：" + std::to_string(static_cast<int32_t>(motion)));
    Engine::Animator* a = animator.Get();
    if (!a) return false;
    a->SetInteger("EMotion", static_cast<int32_t>(motion));
    // Set after the motion and subject to showFlag: a hidden model takes the new motion, keeps its
    // old speed and still reports true.
    SetSpeed(speed);
    return true;
}

void ModelPuppet2D::SetSpeed(float speed) {
    Engine::Animator* a = animator.Get();
    if (!a || !showFlag) return;
    a->speed = speed;
    Log(fmt::format("puppet2D调整速度：{}", speed));
}

bool ModelPuppet2D::IsInMotion(int32_t motion) const {
    const Engine::Animator* a = animator.Get();
    return a && a->GetInteger("EMotion") == motion;
}

void ModelPuppet2D::HideModel(EMotion motion) {
    const Character* owner = character.Get();
    if (!animator || !owner) return;
    const int32_t id = owner->CharacterId();
    // For these characters the children are left as they are, since hiding by posture name would
    // take away parts they need.
    if (ZephHelper::IsPassersby(id) || id == kNoPostures || id == kBird) return;
    for (Engine::Transform* child : GetTransform().Children())
        child->GetSceneObject().SetActive(
            ZephHelper::IsSamePostrureTrans(child->GetSceneObject().Name(), static_cast<int32_t>(motion)));
}

}  // namespace Zeph
