#pragma once
// A traffic vehicle's mind: a static vehicle with a drive speed drives off.

#include "world/ai/AIPolicy.h"

namespace Zeph {

class VehicleAIPolicy : public AIPolicy {
public:
    using AIPolicy::AIPolicy;

    void ThinkFunction() override;
    void SetSetting(float speed) { moveSpeed = speed; }

    float moveSpeed = 0;  // units per second to the left; 0 keeps the vehicle standing
};

}  // namespace Zeph
