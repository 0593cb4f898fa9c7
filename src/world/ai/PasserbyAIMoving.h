#pragma once
// A passer-by walking the walk the crowd gave it: it goes back to the crowd's pool once past the far end
// of the map in its direction, and on the main street it climbs and descends the two slopes.

#include <memory>

#include "world/ai/AIMoving.h"

namespace Zeph {

class CharacterOperation;

class PasserbyAIMoving : public AIMoving {
public:
    explicit PasserbyAIMoving(RoleCharacter& role);

    void OnStart() override;
    void MyUpdate() override;

    std::shared_ptr<CharacterOperation> operation;
    float minX = 0;
    float maxX = 0;
    float moveSpeedRate = 1;  // of the slopes' rise; old people climb slowly
};

}  // namespace Zeph
