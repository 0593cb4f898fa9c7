#pragma once
// The bone-sprite model: sprites on bones, its clip chosen by the animator's integer "EMotion", one
// posture child shown at a time.

#include "engine/render/Animator.h"
#include "world/characters/models/ModelAnimation.h"

namespace Zeph {

class ModelPuppet2D : public ModelAnimation {
public:
    using ModelAnimation::PlayMotion;

    // Its animator steps with physics.
    void Init(Character& owner) override;
    // Layer and order of the character; the shadow under it, the crowd dark and see-through.
    void RefreshSprite() override;
    void SetSkin(ESkin skin) override;
    bool PlayMotion(EMotion motion, float speed) override;
    // Only while shown.
    void SetSpeed(float speed) override;

    bool IsInMotion(int32_t motion) const;
    // Shows only the posture child of the motion.
    void HideModel(EMotion motion);

    Engine::Ref<Engine::Animator> animator;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
