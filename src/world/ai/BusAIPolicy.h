#pragma once
// Thinks for the bus: when it is not running and has waited long enough, it drives in to its stop.

#include "world/ai/AIPolicy.h"

namespace Zeph {

class Bus;

class BusAIPolicy : public AIPolicy {
public:
    explicit BusAIPolicy(RoleCharacter& role);

    void ThinkFunction() override;

    static constexpr float inactiveTime = 30;  // seconds before the bus comes again
    Bus* bus;  // the role itself, when it is the bus; owned by it
};

}  // namespace Zeph
