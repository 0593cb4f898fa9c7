#pragma once
// A multi-part model whose parts can be swapped for skinned ones, the new part carrying on the motion,
// speed and shown scale of the part it replaces.

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "world/characters/models/ModelMutiplePart.h"

namespace Zeph {

class ModelAnimaSkin : public ModelMutiplePart {
public:
    using ModelAnimation::PlayMotion;
    using ModelMutiplePart::ChangeSkin;
    using ModelAnimation::SetSkin;

    void ChangeSkin(EIdleType idleType) override;
    // Parts by the posture of the motion: standing up to 200, seated at 45 up to 280, facing up to 600.
    bool PlayMotion(EMotion motion, float speed) override;

    void SetAnimator(std::string_view skinName, Engine::Animator& animator);
    void ReserveAnimatorProperty(Engine::Animator& fresh, Engine::Animator& old);
    void SetAlpha(float /*alpha*/) {}

    static const Engine::ClassInfo& StaticClass();

private:
    Engine::Routine SetSkin(std::vector<std::string> skinNames);
};

}  // namespace Zeph
