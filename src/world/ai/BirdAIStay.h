#pragma once
// The perching bird: it chirps as it lands, louder the nearer the player, then pecks now and then until
// it has pecked more than its manager allows and rests.

#include <cstdint>

#include "world/ai/AIStay.h"

namespace Zeph {

class Bird;

class BirdAIStay : public AIStay {
public:
    explicit BirdAIStay(RoleCharacter& role);

    void OnStart() override;
    void MyUpdate() override;

    Bird* bird;  // the role itself, when it is a bird; owned by it
    int32_t motionCount = 0;  // pecks since it landed
    float timeInterval = 1;   // seconds between two chances to peck
};

}  // namespace Zeph
