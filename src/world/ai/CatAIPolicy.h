#pragma once
// The cat's mind: it starts static and decides nothing; the story moves it.

#include "world/ai/AIPolicy.h"

namespace Zeph {

class CatAIPolicy : public AIPolicy {
public:
    using AIPolicy::AIPolicy;
};

}  // namespace Zeph
