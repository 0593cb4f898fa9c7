#pragma once
// Thinks for one ambient role: the bird flies from perch to perch when it has rested.

#include "world/ai/AIPolicy.h"

namespace Zeph {

class Bird;

class BirdAIPolicy : public AIPolicy {
public:
    explicit BirdAIPolicy(RoleCharacter& role);

    void ThinkFunction() override;

    Bird* bird;  // the role itself, when it is one; owned by it
};

}  // namespace Zeph
