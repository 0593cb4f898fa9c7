#pragma once
// The cat's stroll: 5 to 9 s at 1.5 units/s one way or the other, turning back rather than walk off the
// map, then it sits.

#include "world/ai/AIMoving.h"

namespace Zeph {

class CatAIMoving : public AIMoving {
public:
    explicit CatAIMoving(RoleCharacter& role);

    void OnStart() override;
    void MyUpdate() override;

    float moveTime = 0;
    float minX = 0;
    float maxX = 0;
};

}  // namespace Zeph
