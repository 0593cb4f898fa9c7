// The creating kind: a character's template instantiated under the current map and set up for the
// story, placed on the map's line, sized, turned and made interactive.

#include "core/util/ZephHelper.h"
#include "data/bundles/ResourceMgr.h"
#include "diagnostics/LogOutService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "story/GameFacade.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CharacterOperationLookup.h"
#include "world/characters/Bus.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr int32_t kBus = 1501;
constexpr float kPaperWait = 1;

// The tests run in order and the first match wins; an id that is no map object, NPC or vehicle
// counts as a role.
std::string TemplateFolder(int32_t id) {
    if (ZephHelper::IsMapObj(id)) return "Templates\\MapObject\\";
    if (ZephHelper::IsNpc(id)) return "Templates\\Characters\\Npc\\";
    if (ZephHelper::IsVehicle(id)) return "Templates\\Characters\\Vehicle\\";
    return "Templates\\Characters\\Role\\";
}

// The silhouette waits for the character to start, or a second of game time at most.
Engine::Routine ShowPaper(Engine::Ref<Character> character) {
    // The reference is tested on every pass and again after the loop, so a character that goes
    // away during the wait ends it and gets no focus.
    for (float waited = 0; character && !character->isStart && waited < kPaperWait;
         waited += Engine::Time::DeltaTime())
        co_await Engine::NextFrame{};
    if (character) character->SetFocus(true);
}

}  // namespace

// Null means that nothing was created, but a non-null result is not always new: when a second
// passerby cannot be built, the one already present is returned.
Character* CharacterOperation::Create() {
    const std::string name = ZephHelper::GetCharacterName(characterId);
    Character* existing = CharacterOperationLookup::Present(characterId);
    // Passersby are exempt, so several with the same id can stand on one map.
    if (existing && !ZephHelper::IsPassersby(characterId)) {
        LogOutService::Instance().LogDebug("角色" + name + "已存在，不能重复创建");
        return nullptr;
    }
    const auto info = ResourceMgr::LoadSync(TemplateFolder(characterId) + name + ".template");
    Engine::SceneObject* copy = info ? info->Instantiate(true) : nullptr;
    if (!copy) return existing;
    MapMgr* maps = GameFacade::GetMapMgr();
    const bool onMap = maps && maps->nowMapTrans;
    if (onMap) copy->GetTransform().SetParent(maps->nowMapTrans.Get(), false);
    auto* character = copy->GetComponent<Character>();
    if (!character) {
        LogOutService::Instance().LogInfo("角色" + name + "的模板没有角色组件", Engine::LogType::Error);
        // The copy is already in the world, so it has to be destroyed or it would stay there
        // without a character.
        Engine::Runtime::Get().GetWorld().Destroy(*copy);
        return existing;
    }
    const bool mapObject = ZephHelper::IsMapObj(characterId);
    // With a manager but no map transform yet, the character is left with the manager. The step is
    // cloned before PlaceOnMap runs, since that can overwrite scale.
    if (maps && !onMap)
        maps->KeepForMap(*character, mapObject ? nullptr : std::dynamic_pointer_cast<CharacterOperation>(DepthClone()));
    // Map objects stop here and are neither placed, scaled, turned nor given a trigger by this
    // step.
    if (mapObject) return character;

    if (auto* role = dynamic_cast<RoleCharacter*>(character)) {
        role->forbiddenAI = forbiddenAI;
        role->SetDefaultIdle(idleType);
    }
    PlaceOnMap(*character);
    if (characterId == kBus)
        if (auto* bus = dynamic_cast<Bus*>(character)) bus->nextTID = taskId;
    // Turns the character away from its present facing: a directionX of 1 becomes -1.
    if (flipX) character->ChangeDirection(-character->directionX);
    if (showPaper) character->StartRoutine(ShowPaper(character));

    // Only the collider is switched off; the trigger and the layer change below are skipped, and
    // the character is still returned.
    if (!allowInteractive) {
        if (auto* box = copy->GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
        return character;
    }
    const SVector2 tipPos = characterId == kBus ? SVector2(0.2f, 0.5f) : SVector2();
    copy->AddComponent<SceneTriggerEvent>().LoadEvent(MapMgr::nowMapId, characterId, tipPos);
    const int collision = Engine::Runtime::Get().GetWorld().GetPhysics().GetLayers().NameToLayer("Collision");
    // A negative index means there is no such layer, and the object keeps its own.
    if (collision >= 0) copy->SetLayer(collision);
    return character;
}

// With initPosition (2, 0, 0) and a map default of (5, 1, 0), GetFixedPos receives (7, 1, 0); with
// hasSetInitPosition it receives (2, 0, 0). A restored character skips both steps, as its saved
// position is already final. For the bus the step's own scale is overwritten with 2.
void CharacterOperation::PlaceOnMap(Character& character) {
    Engine::Vector3 position = initPosition.V3();
    if (!isRestoreSave) {
        if (!hasSetInitPosition) position += MovieConverter::ConverCharacterPosition(*this);
        position = character.GetFixedPos(position.x, position.y, position.z);
    }
    character.GetTransform().SetPosition(position);
    if (characterId == kBus) scale = 2;
    character.SetScale(scale);
}

}  // namespace Zeph
