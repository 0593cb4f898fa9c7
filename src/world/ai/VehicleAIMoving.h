#pragma once
// A traffic vehicle driving left at its policy's speed, its engine louder near the player, until it is
// past an end of the map and goes back to the crowd's pool.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "world/ai/AIMoving.h"

namespace Zeph {

class VehicleAIMoving : public AIMoving {
public:
    explicit VehicleAIMoving(RoleCharacter& role);

    void OnStart() override;
    void MyUpdate() override;

    Engine::Ref<Engine::AudioSource> audio;
    float moveSpeed = 0;
    float minX = 0;
    float maxX = 0;
};

}  // namespace Zeph
