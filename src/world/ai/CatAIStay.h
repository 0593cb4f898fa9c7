#pragma once
// The cat sits 12 to 20 s, then goes static.

#include "world/ai/AIStay.h"

namespace Zeph {

class CatAIStay : public AIStay {
public:
    using AIStay::AIStay;

    void OnStart() override;
    void MyUpdate() override;

    float stayTime = 0;
};

}  // namespace Zeph
