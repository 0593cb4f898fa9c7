#pragma once
// Plays flip-books one after another: each is switched on in turn and switched off once it has stopped.

#include <cstdint>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "world/effects/SpriteArrayAnimation.h"

namespace Zeph {

class MultiArrayAnimation final : public Engine::Component {
public:
    // Template fields: animationArr.
    static const Engine::ClassInfo& StaticClass();

    // Back to the first, every one switched off until its turn.
    void OnEnabled() override;
    void OnPhysicsStep() override;

    std::vector<Engine::Ref<SpriteArrayAnimation>> animationArr;
    int32_t nowIndex = 0;
};

}  // namespace Zeph
