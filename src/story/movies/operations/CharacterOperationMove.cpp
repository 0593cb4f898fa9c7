// The character kinds that move: walks for a time, moves to a position, by an offset or up to another
// character (placed at once, walking or jumping), and following.

#include <cmath>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "diagnostics/LogOutService.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapMgr.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CharacterOperationLookup.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

using Lookup = CharacterOperationLookup;

constexpr int32_t kLamp = 3213;
constexpr int32_t kCat = 11;
constexpr int32_t kOskarn = 4;

// Walks the role the distance along x at the speed of a character in or out of the player's hands;
// the walking time becomes the step's run time.
float WalkBy(CharacterOperation& operation, RoleCharacter& role, float distance) {
    // StartMoving receives the step itself, so walkType, moveSpeed and moveTime must be filled in
    // before that call.
    operation.walkType = EWalkType::前进;
    const float speed = ZephConfig::WalkSpeed * (role.allowControl ? 1.0f : ZephConfig::WalkSpeedMovieRate);
    if (speed == 0) {
        // Without a walking speed the walk would never end and hold its movie for good.
        LogOutService::Instance().LogInfo("角色操作" + operation.name + "：行走速度为0，不能行走",
                                          Engine::LogType::Warning);
        operation.moveSpeed = 0;
        operation.moveTime = operation.RunTime = 0;
        return 0;
    }
    // The direction lives in the sign of moveSpeed, while the time stays positive: at speed 2, a
    // distance of -6 gives moveSpeed -2 and a time of 3. A distance of 0 still calls StartMoving,
    // with a time of 0.
    operation.moveSpeed = distance < 0 ? -speed : speed;
    operation.moveTime = operation.RunTime = std::fabs(distance / operation.moveSpeed);
    role.StartMoving(operation);
    return operation.RunTime;
}

// The step is const here, so unlike WalkBy a jump leaves RunTime as it was.
void JumpTo(const CharacterOperation& operation, RoleCharacter& role, const Engine::Vector3& target) {
    role.forbiddenIdleAfterJumping = operation.forbiddenIdleAfterMoving;
    role.StartJumping(target);
}

// The gap kept to the target: things stood at closely, doorways and the cat further off, roles further.
float Gap(int32_t aimCharacterId, const Character& target) {
    if (aimCharacterId == kLamp || aimCharacterId == 3301) return 1;
    if (aimCharacterId == kCat || aimCharacterId == 3400 || ZephHelper::IsBorderEntrance(aimCharacterId))
        return 2;
    if (!ZephHelper::IsRole(aimCharacterId)) return 0;
    const auto* role = dynamic_cast<const RoleCharacter*>(&target);
    // The cast guards the read of defaultIdleType; a target with this id that is no RoleCharacter,
    // or has another default idle, falls through to 3.
    if (aimCharacterId == kOskarn && role && role->defaultIdleType == EIdleType::站姿0闲置) return 1;
    return 3;
}

}  // namespace

// The speed is worked out afresh from moveSpeedRate, so running the step again does not compound
// it. The step's times are left alone.
void CharacterOperation::Walk() {
    RoleCharacter* role = Lookup::FindRole(*this, characterId);
    if (!role) return;
    moveSpeed = ZephConfig::WalkSpeed * moveSpeedRate;
    role->StartMoving(*this);
}

// Signed distance along x to the near edge of the gap around the target, the gap being scaled by
// the map's role scale over 1.5. At scale 1.5 and gap 3, dx 10 gives 7 and dx -10 gives -7. With
// dx 2 the sum is -1, a step backwards; its sign differs from that of dx, so 0 is returned.
float CharacterOperation::GetMove(const Character& mover, const Character& target) const {
    const float dx = target.GetTransform().Position().x - mover.GetTransform().Position().x;
    const float gap = Gap(aimCharacterId, target);
    const float signedGap = dx < 0 ? gap : -gap;
    const float b = dx + signedGap * ZephConfig::GetDefaultRoleScale(MapMgr::nowMapId) / 1.5f;
    return dx * b < 0 ? 0 : b;
}

// Returns the walking time, 1 for a jump, and 0 for an instant move, a missing character or no
// distance to walk. A caller that already holds the mover passes it; null looks it up by
// characterId. The jump starts from the mover's own position plus initPosition.
float CharacterOperation::MoveCharacterToCharacter(Character* mover) {
    if (!mover) mover = Lookup::Find(*this, characterId);
    Character* target = Lookup::Find(*this, aimCharacterId);
    if (!mover || !target) return 0;
    auto* role = dynamic_cast<RoleCharacter*>(mover);
    switch (eMoveType) {
        case EMoveType::跳跃:
            if (!role) return 0;
            JumpTo(*this, *role, mover->GetTransform().Position() + initPosition.V3());
            return 1;
        case EMoveType::行走: {
            const float d = GetMove(*mover, *target);
            if (d == 0 || !role) return 0;
            return WalkBy(*this, *role, d);
        }
        case EMoveType::瞬时: {
            const float moverX = mover->GetTransform().Position().x;
            // The mover turns towards the target before it is placed, and does so even when
            // GetMove finds no distance to cover. 1.0 faces left.
            mover->ChangeDirection(moverX > target->GetTransform().Position().x ? 1.0f : -1.0f);
            if (const float d = GetMove(*mover, *target); d != 0) {
                mover->GetTransform().SetPosition(mover->GetTransform().Position() +
                                                  Engine::Vector3{d, 0, 0});
                Lookup::BindCamera(*mover);
            }
            return 0;
        }
    }
    return 0;
}

// The x comes from moveVector alone; the converted position supplies only y and z. ignoreX and
// ignoreY are applied after GetFixedPos, so the kept coordinate is exactly the current one.
// Walking uses just the x difference, so with ignoreX it gets distance 0 and RunTime 0.
void CharacterOperation::MoveCharacterToPos(Character* character) {
    if (!character) character = Lookup::Find(*this, characterId);
    if (!character) return;
    const Engine::Vector3 d = MovieConverter::ConverCharacterPosition(*this);
    const Engine::Vector3 current = character->GetTransform().Position();
    Engine::Vector3 target = character->GetFixedPos(moveVector.x, d.y + moveVector.y, d.z);
    if (ignoreX) target.x = current.x;
    if (ignoreY) target.y = current.y;
    auto* role = dynamic_cast<RoleCharacter*>(character);
    switch (eMoveType) {
        case EMoveType::跳跃:
            if (role) JumpTo(*this, *role, target);
            break;
        case EMoveType::行走:
            if (role) WalkBy(*this, *role, target.x - current.x);
            break;
        case EMoveType::瞬时:
            character->GetTransform().SetPosition(target);
            // A moved border calls for the map's range to be set again, which has to wait until
            // the new position is in place.
            if (ZephHelper::IsBorder(characterId))
                if (MapMgr* maps = GameFacade::GetMapMgr(); maps && maps->nowMap) maps->nowMap->SetMapRange();
            Lookup::BindCamera(*character);
            break;
    }
}

void CharacterOperation::MoveCharacterByPos() {
    Character* character = Lookup::Find(*this, characterId);
    if (!character) return;
    auto* role = dynamic_cast<RoleCharacter*>(character);
    const Engine::Vector3 offset = initPosition.V3();
    switch (eMoveType) {
        case EMoveType::跳跃:
            if (role) JumpTo(*this, *role, character->GetTransform().Position() + offset);
            break;
        case EMoveType::行走:
            if (role) WalkBy(*this, *role, offset.x);
            break;
        case EMoveType::瞬时:
            character->GetTransform().SetPosition(character->GetTransform().Position() + offset);
            Lookup::BindCamera(*character);
            break;
    }
}

void CharacterOperation::FollowCharacter() {
    RoleCharacter* role = Lookup::FindRole(*this, characterId);
    if (!role) return;
    const Engine::Vector3 d = MovieConverter::ConverCharacterPosition(*this);
    // This settles y and z and keeps x; the instant move below then changes only x, up to the gap
    // beside the target. The switch to 瞬时 is written into the step and stays there. SetFollow
    // comes last, once the role stands in its starting place, and runs even if the target was not
    // found.
    role->GetTransform().SetPosition(role->GetFixedPos(role->GetTransform().Position().x, d.y, d.z));
    eMoveType = EMoveType::瞬时;
    MoveCharacterToCharacter(role);
    role->SetFollow(aimCharacterId);
}

}  // namespace Zeph
