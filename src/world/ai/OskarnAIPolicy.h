#pragma once
// Oskarn's mind: a static Oskarn with someone to follow starts following.

#include "world/ai/AIPolicy.h"

namespace Zeph {

class OskarnAIPolicy : public AIPolicy {
public:
    using AIPolicy::AIPolicy;

    void ThinkFunction() override;
};

}  // namespace Zeph
