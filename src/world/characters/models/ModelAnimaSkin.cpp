/*
 * Plays a motion on one of three skinned parts, picked by the number of the motion, and lets a
 * part be swapped while the character is in use. SetAnimator fills the slots, and until a slot is
 * filled PlayMotion returns false for its range. When a filled slot gets a new animator,
 * ReserveAnimatorProperty moves motion, speed and scale across first. Scale stands for visibility
 * throughout: a part at zero scale counts as hidden.
 */
#include "world/characters/models/ModelAnimaSkin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

const Engine::ClassInfo& ModelAnimaSkin::StaticClass() {
    static const auto info =
        Engine::ComponentClass<ModelAnimaSkin>("Zeph.ModelAnimaSkin").Base<ModelMutiplePart>().Build();
    return *info;
}

void ModelAnimaSkin::ChangeSkin(EIdleType idleType) {
    std::vector<std::string> names;
    switch (static_cast<int32_t>(idleType)) {
        case 33: names = {"45pifuSitting", "90pifu"}; break;
        case 21: names = {"0pifu"}; break;
        case 1: names = {"90pifu"}; break;
        default: return;
    }
    StartRoutine(SetSkin(std::move(names)));
}

Engine::Routine ModelAnimaSkin::SetSkin(std::vector<std::string> /*skinNames*/) {
    // The skinned parts come in through SetAnimator; this only lets a frame pass.
    co_await Engine::NextFrame{};
}

void ModelAnimaSkin::SetAnimator(std::string_view skinName, Engine::Animator& animator) {
    Engine::Ref<Engine::Animator>* slot = skinName == "45pifuSitting" ? &animatorSitting45
                                          : skinName == "90pifu"      ? &animator90
                                          : skinName == "0pifu"       ? &animator0
                                                                      : nullptr;
    if (!slot) return;
    // Runs before the slot is overwritten, since the slot is the only way here to reach the old
    // part. A first part for a slot has nothing to take over and keeps its own settings.
    if (Engine::Animator* old = slot->Get()) ReserveAnimatorProperty(animator, *old);
    *slot = &animator;
}

void ModelAnimaSkin::ReserveAnimatorProperty(Engine::Animator& fresh, Engine::Animator& old) {
    Engine::Transform& oldTransform = old.GetTransform();
    // A hidden part passes on nothing, so the new one is not given a zero scale or a motion that
    // was not being shown.
    if (oldTransform.LocalScale() == Engine::Vector3::Zero()) return;
    const int32_t motion = old.GetInteger("EMotion");
    fresh.SetInteger("EMotion", motion);
    fresh.speed = old.speed;
    Log("Puppet2D动作：" + std::to_string(motion));
    fresh.GetTransform().SetLocalScale(oldTransform.LocalScale());
    oldTransform.SetLocalScale(Engine::Vector3::Zero());
}

bool ModelAnimaSkin::PlayMotion(EMotion motion, float speed) {
    const auto v = static_cast<int32_t>(motion);
    Log("puppet2D动作：" + std::to_string(v));
    // The first bound that fits wins, so 200 goes to animator90, 201 to animatorSitting45 and 281
    // to animator0; 601 and above have no part.
    Engine::Animator* animator = v <= 200   ? animator90.Get()
                                 : v <= 280 ? animatorSitting45.Get()
                                 : v <= 600 ? animator0.Get()
                                            : nullptr;
    if (!animator) return false;
    animator->GetTransform().SetLocalScale(Engine::Vector3::One());
    animator->SetInteger("EMotion", v);
    animator->speed = speed;
    Log("Puppet2D动作：" + std::to_string(v));
    return true;
}

}  // namespace Zeph
