#include "world/ai/AIService.h"

#include "data/resources/GoCacheService.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "story/maps/MapMgr.h"
#include "world/characters/Passerby.h"

namespace Zeph {

namespace {

// A draw in [from, from + 2).
int32_t Every(int32_t from) {
    return from + Engine::Runtime::Get().GetRandom().Range(0, 2);
}

}  // namespace

void AIService::SetTimeInfo() {
    allowPasserbyCreated = allowVehicleCreated = false;
    const EMapWeather weather = MapMgr::weatherCur;
    if (weather != EMapWeather::白天 && weather != EMapWeather::傍晚) return;
    const bool day = weather == EMapWeather::白天;
    switch (MapMgr::nowMapId) {
        case EGameMap::主街道:
        case EGameMap::街道:
        case EGameMap::步行街:
            allowVehicleCreated = day;
            [[fallthrough]];
        case EGameMap::街角:
            allowPasserbyCreated = true;
            passerbyAppearTime = Every(day ? 18 : 24);
            break;
        case EGameMap::街道循环:
            allowVehicleCreated = day;
            break;
        default:
            break;
    }
}

void AIService::DeactiveAllAi() {
    GoCacheService::Instance().DeactiveAllCharacter();
}

void AIService::DeactiveAI(Engine::SceneObject& object) {
    if (const auto* passerby = object.GetComponent<Passerby>())
        if (passerby->npcId == ENpcId::老头 || passerby->npcId == ENpcId::老太) --old;
    object.SetActive(false);
}

}  // namespace Zeph
