#pragma once
// A vehicle that drives itself left at a set speed, its engine sound and drive animation on, and goes
// back to its pool once it is past either end of its stretch of road.

#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Zeph {

class VehicleAI final : public Engine::Component {
public:
    // Silent until it is given its road.
    void OnCreated() override;
    void Init(float maxX, float minX, float driveSpeed);
    void OnFrame() override;

    Engine::Ref<Engine::Animator> animator;
    float max = 0;  // x beyond which it leaves
    float min = 0;
    float speed = 0;  // units a second to the left

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
