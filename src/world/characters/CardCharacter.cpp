#include "world/characters/CardCharacter.h"

#include "core/startup/ZephConfig.h"
#include "data/saves/SaveService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "story/maps/InteractiveEvent.h"
#include "story/maps/MapMgr.h"
#include "story/maps/SceneTriggerEvent.h"

namespace Zeph {

namespace {

// The night card and the overcast card lie out in their weather only; the others in any but overcast.
bool OutOfItsWeather(int32_t id) {
    const EMapWeather weather = MapMgr::weatherCur;
    if (id == 3956) return weather != EMapWeather::夜晚;
    if (id == 3952) return weather != EMapWeather::阴天;
    return weather == EMapWeather::阴天;
}

}  // namespace

const Engine::ClassInfo& CardCharacter::StaticClass() {
    static const auto info =
        Engine::ComponentClass<CardCharacter>("Zeph.CardCharacter").Base<ObjectCharacter>().Build();
    return *info;
}

void CardCharacter::SetParam() {
    ObjectCharacter::SetParam();
    const int32_t id = CharacterId();
    defaultSortingLayer = MapMgr::nowMapId == EGameMap::家 ? "Role3" : "Role0";
    if (id == 3960 || id == 3953) defaultSortingLayer = "Role1";
    deactiveAfterStart = OutOfItsWeather(id);
    // The movie test run shows every card so its scenes can be checked.
    if (!deactiveAfterStart && ZephConfig::runningMode != ERunningMode::测试演出)
        deactiveAfterStart = SaveService::Instance().CheckCard(GetCardId());
}

void CardCharacter::OnEnabled() {
    // Not before its start: the card registers as an event of the map first.
    if (isStart && deactiveAfterStart) GetSceneObject().SetActive(false);
}

void CardCharacter::OnStart() {
    ObjectCharacter::OnStart();
    GetSceneObject().AddComponent<SceneTriggerEvent>().LoadEvent(MapMgr::nowMapId, CharacterId());
}

}  // namespace Zeph
