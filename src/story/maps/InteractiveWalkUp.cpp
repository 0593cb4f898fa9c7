// The walk-up of an interactive icon: the player walks to the icon's target and turns to it before the
// icon runs its event.

#include <memory>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/InteractiveSounds.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr int32_t kDeskLamp = 3213;
constexpr int32_t kRadio = 3102;
constexpr float kRadioWait = 2.0f;
constexpr float kSettle = 0.2f;

// These players never turn their back to the camera.
bool MayShowBack(int32_t player) {
    return player != 3 && player != 30;
}

// The bus, the books and the desk are looked at from the side.
bool SeenFromSide(int32_t entity) {
    return entity == 1501 || entity == 3400 || entity == 3403 || entity == 3404 || entity == 3854;
}

float FacingTowards(const Character& target, const Character& player) {
    return target.GetTransform().Position().x > player.GetTransform().Position().x ? -1.0f : 1.0f;
}

// The player's posture at the target and the side it turns to (0: keeps its facing); a role target
// also turns to the player.
float Pose(RoleCharacter& player, Character& target, int32_t entity) {
    const bool showBack = MayShowBack(player.CharacterId());
    if (ZephHelper::IsRole(entity)) {
        auto* role = dynamic_cast<RoleCharacter*>(&target);
        const int32_t targetIdle = role ? static_cast<int32_t>(role->defaultIdleType) : 0;
        const bool faceAway = showBack && entity == 4 && role && role->defaultIdleType == EIdleType::站姿0闲置;
        player.SetDefaultIdle(faceAway ? EIdleType::站姿180闲置 : EIdleType::站姿45闲置);
        const float facing = FacingTowards(target, player);
        // Seated and other fixed postures keep their side.
        if (target.directionX != -facing && targetIdle <= 19) target.ChangeDirection(-facing);
        return facing;
    }
    if (ZephHelper::IsBorderEntrance(entity)) {
        player.SetDefaultIdle(EIdleType::站姿45闲置);
        return FacingTowards(target, player);
    }
    player.SetDefaultIdle(showBack && !SeenFromSide(entity) ? EIdleType::站姿180闲置 : EIdleType::站姿45闲置);
    return 0.0f;
}

}  // namespace

Engine::Routine InteractiveEvent::HandleCheck() {
    MapMgr* maps = GameFacade::GetMapMgr();
    const SceneTriggerEvent* trigger = sceneTriggerEvent.Get();
    RoleCharacter* player = maps ? maps->nowPlayer.Get() : nullptr;
    if (!player || !trigger) co_return;
    const int32_t entity = trigger->characterId;
    PlayInteractiveSound(entity == kDeskLamp ? kDeskLampSound : kWalkUpSound);
    Kestrel::Game::Notify(ZephEventType::CV_TIMER_STOP);

    auto walk = std::make_shared<CharacterOperation>();
    walk->characterId = player->CharacterId();
    walk->eMoveType = EMoveType::行走;
    walk->aimCharacterId = entity;
    walk->bools.Set(BaseEvent::kMainLine, true);
    if (Character* target = maps->FoundCharacter(entity)) {
        const float walkTime = walk->MoveCharacterToCharacter(player);
        const float facing = Pose(*player, *target, entity);
        if (walkTime > 0) player->SetState(ERoleState::行走, {});
        const Engine::Ref<RoleCharacter> walker = player;
        while (walker && walker->roleState != ERoleState::闲置) co_await Engine::NextFrame{};
        if (facing != 0 && walker) walker->ChangeDirection(facing);
        co_await Engine::WaitForSeconds{kSettle};
    }
    if (entity == kRadio) {
        PlayInteractiveSound(kRadioSound, kRadioWait);
        co_await Engine::WaitForSeconds{kRadioWait};
    }
    Exit(true);
}

}  // namespace Zeph
