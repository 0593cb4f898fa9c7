#pragma once
// The bus at its stop: it stands for stayTime, then drives away.

#include "world/ai/AIStay.h"

namespace Zeph {

class Bus;

class BusAIStay : public AIStay {
public:
    explicit BusAIStay(RoleCharacter& role);

    void OnStart() override;
    void MyUpdate() override;

    Bus* bus;  // the role itself, when it is the bus; owned by it
    float stayTime = 1.5f;
};

}  // namespace Zeph
