#pragma once
// Drives the sprite strip on its object by a target's x, scaled by a factor, so the strip drifts at its
// own depth as the target moves.

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "story/maps/ZephSpriteCycle.h"

namespace Zeph {

class ZephSpriteCycleParallax final : public Engine::Component {
public:
    static const Engine::ClassInfo& StaticClass();  // template fields: target, factorX

    void OnCreated() override;
    void OnFrame() override;

    Engine::Ref<Engine::Transform> target;
    float factorX = 0;
    Engine::Ref<ZephSpriteCycle> spriteCicle;
};

}  // namespace Zeph
