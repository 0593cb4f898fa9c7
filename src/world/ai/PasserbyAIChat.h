#pragma once
// Two passers-by talking: after chatTime they walk on.

#include "world/ai/AIChat.h"

namespace Zeph {

class PasserbyAIChat : public AIChat {
public:
    using AIChat::AIChat;

    void OnStart() override;
    void MyUpdate() override;

    float chatTime = 5;
};

}  // namespace Zeph
