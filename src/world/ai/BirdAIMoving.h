#pragma once
// The bird's flight: straight to a perch, taken from the upper and the lower perches by turns.

#include "engine/math/Vector3.h"
#include "world/ai/AIMoving.h"

namespace Zeph {

class Bird;

class BirdAIMoving : public AIMoving {
public:
    explicit BirdAIMoving(RoleCharacter& role);

    void OnStart() override;
    // Perches on arrival.
    void MyUpdate() override;

    Bird* bird;  // the role itself, when it is a bird; owned by it
    Engine::Vector3 targetPos;
    bool lastPosIsUp = false;
};

}  // namespace Zeph
