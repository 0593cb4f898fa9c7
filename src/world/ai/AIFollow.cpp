/*
 * Steers a role after its leader by setting its horizontal speed, in steps a little over 0.1
 * seconds apart.
 */
#include "world/ai/AIFollow.h"

#include "data/tables/TableService.h"
#include "engine/time/Time.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

AIFollow::AIFollow(RoleCharacter& role) : AIBehaviour(role, EAIState::跟随) {
    const TableService& tables = TableService::Instance();
    followStart = tables.GetFollowDetectDistance();
    followStop = tables.GetFollowDistance();
}

void AIFollow::MyUpdate() {
    pathTimer += Engine::Time::DeltaTime();
    if (pathTimer > moveInterval) {
        pathTimer = 0;
        Follow(aiRole.followRole.Get());
    }
}

void AIFollow::OnEnd() {
    AIBehaviour::OnEnd();
    aiRole.speedHorizontal = 0;
}

void AIFollow::Follow(const RoleCharacter* target) {
    moveFlag = false;
    // Without a target the last speed stays in force.
    if (!target) return;
    const Engine::Vector3 self = aiRole.GetTransform().Position();
    const Engine::Vector3 other = target->GetTransform().Position();
    const float d = Engine::Vector3::Distance(self, other);
    // Between the two distances the speed is left alone, so the role does not flicker between
    // walking and standing. A leader 6 units straight to the left, beyond the detect distance,
    // gives -6.
    if (d < followStop * stopDistanceScale)
        aiRole.speedHorizontal = 0;
    else if (d > followStart * detectDistanceScale)
        aiRole.speedHorizontal = self.x > other.x ? -d : d;
}

}  // namespace Zeph
