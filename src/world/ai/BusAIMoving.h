#pragma once
// The bus on the road: in towards its stop at 8 units/s, stopping after 2.5 s; or away from it at 5,
// carrying the story on to the bus's next task 2 s after it leaves. Either way it drives left.

#include "world/ai/AIMoving.h"

namespace Zeph {

class Bus;

class BusAIMoving : public AIMoving {
public:
    // The switch's data[0] tells whether the bus drives in (true) or away (false).
    explicit BusAIMoving(RoleCharacter& role);

    void MyUpdate() override;

    float moveSpeed = 0;
    bool beforeEnterStop = false;
    Bus* bus;  // the role itself, when it is the bus; owned by it
};

}  // namespace Zeph
