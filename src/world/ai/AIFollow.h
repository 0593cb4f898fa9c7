#pragma once
// Keeps the role near its followRole: it walks towards the leader once farther than the detect distance
// and stops inside the stop distance; in between it keeps doing what it did.

#include "world/ai/AIBehaviour.h"

namespace Zeph {

class AIFollow : public AIBehaviour {
public:
    explicit AIFollow(RoleCharacter& role);

    void MyUpdate() override;
    // Also stands the role still.
    void OnEnd() override;
    // One step towards the target; nothing without one.
    void Follow(const RoleCharacter* target);

    float moveInterval = 0.1f;  // seconds between two follow steps
    float followStart = 0;
    float followStop = 0;
    float detectDistanceScale = 1;
    float stopDistanceScale = 1;
    bool moveFlag = false;
    float pathTimer = 3;  // above moveInterval, so the first tick follows at once
    float pathWaiting = 3;
};

}  // namespace Zeph
