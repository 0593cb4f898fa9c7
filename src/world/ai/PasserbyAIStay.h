#pragma once
// A passer-by stopped by something it met: it stands 3 to 6 s, then walks on, turning back 4 times in 10.

#include "world/ai/AIStay.h"

namespace Zeph {

class PasserbyAIStay : public AIStay {
public:
    using AIStay::AIStay;

    void OnStart() override;
    void MyUpdate() override;

    float stayTime = 0;
};

}  // namespace Zeph
