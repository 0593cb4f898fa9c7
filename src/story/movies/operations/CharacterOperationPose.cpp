// The character kinds that pose and restyle: idle, control, motion, scale, look, facing, showing,
// layer, sprite effects, the interaction icon, removal, and the offer of the card game.

#include <any>
#include <vector>

#include "core/util/ZephHelper.h"
#include "data/localisation/LocalizationService.h"
#include "diagnostics/LogOutService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CharacterOperationLookup.h"
#include "story/tasks/TrackMgr.h"
#include "ui/UIService.h"
#include "world/characters/RoleCharacter.h"
#include "world/characters/SpriteEffects.h"

namespace Zeph {

namespace {

using Lookup = CharacterOperationLookup;

constexpr uint32_t kCardTitle = 8002;
constexpr uint32_t kCardQuestion = 8107;

// Works on the object of each sprite found under the given one, not on the root alone. Switching
// on twice still leaves one effect per object, because an existing one is reused. A value other
// than 开启 removes the effect, and objects without it are passed over.
template <class Effect>
void ApplyEffect(Engine::SceneObject& object, EOnOff onOff) {
    for (Engine::SpriteRenderer* sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        Engine::SceneObject& holder = sprite->GetSceneObject();
        if (onOff == EOnOff::开启)
            holder.GetOrAddComponent<Effect>();
        else if (Effect* effect = holder.GetComponent<Effect>())
            holder.GetWorld().Destroy(*effect);
    }
}

}  // namespace

void CharacterOperation::Idle() {
    RoleCharacter* role = Lookup::FindRole(*this, characterId);
    if (!role) return;
    if (role->speedHorizontal != 0) role->speedHorizontal = 0;
    DirectionCharacter(role);
    role->StartIdle(idleType);
}

void CharacterOperation::MoveAble() {
    if (RoleCharacter* role = Lookup::FindRole(*this, characterId)) role->SetControl(allowMoving);
}

void CharacterOperation::PlayMotion() {
    Character* character = Lookup::Find(*this, characterId);
    if (!character) return;
    character->PlayMotion(motion, playSpeed);
    // Written after PlayMotion, so the step's moveTime is the value that stands, whatever the call
    // did to motionTime.
    character->motionTime = moveTime;
}

void CharacterOperation::DestroyCharacter() {
    Character* character = Lookup::Find(*this, characterId);
    if (!character) return;
    LogOutService::Instance().LogInfo("销毁" + ZephHelper::GetCharacterName(character->CharacterId()),
                                      Engine::LogType::Log);
    // The whole scene object goes, not just the character component. The name is logged first,
    // while the character can still be asked for its id.
    Engine::Runtime::Get().GetWorld().Destroy(character->GetSceneObject());
}

void CharacterOperation::ScaleCharacter() {
    if (Character* character = Lookup::Find(*this, characterId)) character->SetScale(scale);
}

void CharacterOperation::SkinCharacter() {
    if (RoleCharacter* role = Lookup::FindRole(*this, characterId)) role->SetSkin(skin);
}

// Works in two ways. Without autoFace it turns the character once. With autoFace it sets or clears
// the role that this one keeps as autoFaceRole, and leaves the present facing alone; characters
// that are not roles are skipped. If the role to face is not found, the earlier autoFaceRole
// stays. Idle passes its own role to spare a second lookup.
void CharacterOperation::DirectionCharacter(Character* character) {
    if (!character) character = Lookup::Find(*this, characterId);
    if (!character) return;
    if (!autoFace) {
        // None keeps the present facing; 向左 gives 1.0 and any other direction -1.0.
        if (direction != EDirection::None)
            character->ChangeDirection(direction == EDirection::向左 ? 1.0f : -1.0f);
        return;
    }
    auto* role = dynamic_cast<RoleCharacter*>(character);
    if (!role) return;
    if (onOff == EOnOff::关闭)
        role->autoFaceRole.Reset();
    else if (onOff == EOnOff::开启)
        if (RoleCharacter* other = Lookup::FindRole(*this, aimCharacterId)) role->autoFaceRole = other;
}

void CharacterOperation::ShowCharacter() {
    Character* character = Lookup::Find(*this, characterId);
    if (!character) return;
    // The lookup also finds inactive characters, which is what lets a hidden one be shown again. A
    // role is sent to StartIdle after hiding as well as after showing.
    character->GetSceneObject().SetActive(display == EDisplay::显示);
    if (auto* role = dynamic_cast<RoleCharacter*>(character)) role->StartIdle(EIdleType::None);
}

void CharacterOperation::SortingLayerRole() {
    if (RoleCharacter* role = Lookup::FindRole(*this, characterId))
        role->SetSortingLayer(sortingLayer.value_or(""), forbiddenResetPos);
}

void CharacterOperation::CharacterEffect() {
    Character* character = Lookup::Find(*this, characterId);
    if (!character) return;
    // A role wears its effects on its bone-sprite model, which none of our roles has yet.
    if (ZephHelper::IsRole(character->CharacterId())) return;
    Engine::SceneObject& object = character->GetSceneObject();
    if (characterEffect == ECharacterEffect::Hologram2)
        ApplyEffect<HologramSpriteEffect>(object, onOff);
    else if (characterEffect == ECharacterEffect::Compression)
        ApplyEffect<CompressionSpriteEffect>(object, onOff);
}

void CharacterOperation::ShowInteractiveEvent() {
    Character* character = Lookup::Find(*this, characterId);
    if (!character) return;
    if (auto* trigger = character->GetSceneObject().GetComponent<SceneTriggerEvent>())
        trigger->CreateInteractiveIcon(true);
}

// Only asks the question; the game opens, or the task is accepted, later from the tip's callbacks.
// These capture copies of the id, the movie and the task id instead of the step, so they do not
// depend on the step still being alive.
void CharacterOperation::CardGame(int32_t movieTaskId) {
    GlobalTipParam param;
    param.title = std::string(LocalizationService::GetUIText(kCardTitle));
    param.text = std::string(LocalizationService::GetUIText(kCardQuestion));
    param.confirm = [id = characterId, movie = endMovie.value_or(""), movieTaskId] {
        // The receiver gets an untyped list, so the order of character id, movie and task id, and
        // their exact types, form a contract: any_cast fails on a type that differs even slightly.
        UIService::Instance().OpenUI(UIName::UICardGame, std::vector<std::any>{id, movie, movieTaskId});
    };
    param.cancel = [movieTaskId] {
        // Declining still accepts the task, but an id of 0 or less means there is none to accept.
        if (movieTaskId <= 0) return;
        if (TrackMgr* tracker = GameFacade::GetTrackMgr()) tracker->Accept(movieTaskId, true, true);
    };
    param.center = true;
    UIService::Instance().ShowGlobalTip(std::move(param));
}

}  // namespace Zeph
