#pragma once
// Keeps its object at a target's position plus an offset, every frame, until it is switched off.

#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Zeph {

class FollowTransform final : public Engine::Component {
public:
    // Template fields: target, offset.
    static const Engine::ClassInfo& StaticClass();

    // Moves there at once when there is a target.
    void Init(Engine::Transform* newTarget, float x, float y, float z);
    void OnFrame() override;
    // The target is let go: switched on again, it stays where it is until given one.
    void OnDisabled() override { target.Reset(); }

    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset;
};

}  // namespace Zeph
