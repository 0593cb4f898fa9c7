#pragma once
// Thinks for one ambient role: a passer-by the crowd lets walk sets off.

#include "world/ai/AIPolicy.h"

namespace Zeph {

class Passerby;

class PasserbyAIPolicy : public AIPolicy {
public:
    explicit PasserbyAIPolicy(RoleCharacter& role);

    void ThinkFunction() override;

    Passerby* passerby;  // the role itself, when it is one; owned by it
};

}  // namespace Zeph
