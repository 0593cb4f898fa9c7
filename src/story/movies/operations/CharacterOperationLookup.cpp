/*
 * Finds the characters that steps act on by asking the map manager. Present and PresentRole are
 * silent when there is none, while Find and FindRole wrap them and add a warning, so the choice
 * between them depends on whether absence is expected. All four may return null.
 */
#include "story/movies/operations/CharacterOperationLookup.h"

#include "core/util/ZephHelper.h"
#include "diagnostics/LogOutService.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/operations/CharacterOperation.h"
#include "world/SceneCameraMgr.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

void Missing(const CharacterOperation& operation, int32_t characterId) {
    LogOutService::Instance().LogInfo(
        "角色操作" + operation.name + "：地图上没有角色" + ZephHelper::GetCharacterName(characterId),
        Engine::LogType::Warning);
}

}  // namespace

Character* CharacterOperationLookup::Present(int32_t characterId) {
    MapMgr* maps = GameFacade::GetMapMgr();
    return maps ? maps->FoundCharacter(characterId) : nullptr;
}

RoleCharacter* CharacterOperationLookup::PresentRole(int32_t characterId) {
    MapMgr* maps = GameFacade::GetMapMgr();
    return maps ? maps->FoundRole(characterId) : nullptr;
}

Character* CharacterOperationLookup::Find(const CharacterOperation& operation, int32_t characterId) {
    Character* found = Present(characterId);
    if (!found) Missing(operation, characterId);
    return found;
}

RoleCharacter* CharacterOperationLookup::FindRole(const CharacterOperation& operation, int32_t characterId) {
    RoleCharacter* found = PresentRole(characterId);
    if (!found) Missing(operation, characterId);
    return found;
}

// Acts only if the camera follows this very character. Only x changes: with the root at (1, 2,
// -10) and a bind position of 6, the camera is sent to (6, 2, -10).
void CharacterOperationLookup::BindCamera(Character& character) {
    SceneCameraMgr* camera = GameFacade::GetCameraMgr();
    if (!camera || camera->following.Get() != &character || !camera->rootCamTrans) return;
    const Engine::Vector3 root = camera->rootCamTrans->Position();
    camera->SetCameraPos(character.GetCameraBindPosX(), root.y, root.z, true);
}

}  // namespace Zeph
