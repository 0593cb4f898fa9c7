/*
 * Swaps the current map for another and answers lookups on it. ChangeMap tears the old map down
 * through DestroyMap, moves the map ids on, builds the new map from its template and then takes in
 * the characters kept while there was none. nowMapTrans decides how lookups work: while it is set
 * they search the objects under it, and once DestroyMap clears it the character lookups turn to
 * the kept list. The map ids, the weather and MapIsValid are static, so they outlive a map and
 * need no manager to be read.
 */
#include "story/maps/MapMgr.h"

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "data/bundles/ResourceMgr.h"
#include "data/resources/GoCacheService.h"
#include "data/saves/SaveService.h"
#include "data/saves/SceneProxy.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "story/GameFacade.h"
#include "story/maps/Map.h"
#include "story/maps/MapObjMono.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/tasks/PlayerEventListener.h"
#include "story/tasks/TrackMgr.h"
#include "world/SceneCameraMgr.h"
#include "world/ai/AIService.h"
#include "world/characters/RoleCharacter.h"

namespace Zeph {

namespace {

constexpr auto kRainEffect = static_cast<ECameraEffect>(18);

template <class C>
C* FirstWithId(const Engine::Ref<Engine::Transform>& root, int32_t characterId) {
    if (!root) return nullptr;
    for (C* c : root->GetSceneObject().GetComponentsInChildren<C>(true))
        if (c->CharacterId() == characterId) return c;
    return nullptr;
}

}  // namespace

void MapMgr::OnCreated() {
    SubMgr::OnCreated();
    if (sceneProxy)
        sceneProxy->saveMapData = [] {
            // Looks the manager up at each call instead of capturing this, so the callback gives
            // null when there is no manager rather than using a stale pointer.
            MapMgr* maps = GameFacade::GetMapMgr();
            return maps ? maps->SaveMapData() : nullptr;
        };
}

void MapMgr::SetWeather(EMapWeather weather) {
    // Must come before weatherCur is overwritten. Setting the same weather twice makes both values
    // equal, and the earlier one is lost.
    weatherLast = weatherCur;
    weatherCur = weather;
    Engine::Log::Info("设置天气时段：" + NameOf(weather));
}

template <class C>
C* MapMgr::FirstKept(int32_t characterId) const {
    // The list holds plain Character references, so the cast filters by class: FoundRole passes
    // over a kept character that is no RoleCharacter. A null reference fails the cast as well and
    // is skipped.
    for (const KeptCharacter& kept : keptForMap_)
        if (auto* c = dynamic_cast<C*>(kept.character.Get()); c && c->CharacterId() == characterId) return c;
    return nullptr;
}

Character* MapMgr::FoundCharacter(int32_t characterId) const {
    return nowMapTrans ? FirstWithId<Character>(nowMapTrans, characterId) : FirstKept<Character>(characterId);
}

RoleCharacter* MapMgr::FoundRole(int32_t characterId) const {
    return nowMapTrans ? FirstWithId<RoleCharacter>(nowMapTrans, characterId) : FirstKept<RoleCharacter>(characterId);
}

void MapMgr::KeepForMap(Character& character, std::shared_ptr<CharacterOperation> placement) {
    keptForMap_.push_back({&character, std::move(placement)});
}

void MapMgr::TakeInKeptCharacters() {
    // The list is moved out and emptied before the loop, so a character kept while the others are
    // being placed would wait for the next map and not disturb the iteration.
    const std::vector<KeptCharacter> kept = std::move(keptForMap_);
    keptForMap_.clear();
    for (const KeptCharacter& k : kept) {
        Character* character = k.character.Get();
        if (!character) continue;
        // The parent is set before the placement runs, so PlaceOnMap finds the character already
        // under the new map.
        character->GetTransform().SetParent(nowMapTrans.Get());
        // Their line, size and events were those of no map.
        if (k.placement) k.placement->PlaceOnMap(*character);
        if (auto* trigger = character->GetSceneObject().GetComponent<SceneTriggerEvent>()) trigger->mapId = nowMapId;
    }
}

Engine::Transform* MapMgr::FoundMapObj(int32_t objectId) const {
    if (!nowMapTrans) return nullptr;
    for (MapObjMono* obj : nowMapTrans->GetSceneObject().GetComponentsInChildren<MapObjMono>())
        if (obj->ObjectId() == objectId) return &obj->GetTransform();
    return nullptr;
}

RoleCharacter* MapMgr::GetNowPlayer() const { return nowPlayer.Get(); }

void MapMgr::SetNowPlayer(RoleCharacter* player) { nowPlayer = player; }

Engine::Vector2 MapMgr::GetMapRange() const { return nowMap ? nowMap->mapRange : Engine::Vector2(); }

void MapMgr::UpdateRoleSkin() const {
    if (!nowMapTrans) return;
    for (Character* c : nowMapTrans->GetSceneObject().GetComponentsInChildren<Character>(true)) c->UpdateSkin();
}

void MapMgr::DestroyMap() {
    Engine::Transform* root = nowMapTrans.Get();
    // Without a map nothing below runs, so a second call in a row has no effect, and neither the
    // events nor the cache are cleared.
    if (!root) return;
    MapIsValid = false;
    Engine::SceneObject& object = root->GetSceneObject();
    Engine::Log::Info("销毁地图：" + object.Name());
    Engine::Runtime::Get().GetWorld().Destroy(object);
    // From here on FoundMapObj gives null, UpdateRoleSkin does nothing and GetMapRange falls back
    // to its default.
    nowMapTrans.Reset();
    nowMap.Reset();
    nowPlayer.Reset();
    characterCount = 0;
    Kestrel::Game::Notify(ZephEventType::CV_DISPLAY_ROLELIST, Engine::HashSet<int32_t>{});
    if (TrackMgr* tracker = GameFacade::GetTrackMgr()) {
        tracker->ClearAllTask(EPlayerEvtLifeRange::当前场景);
        tracker->ClearNPCTask();
    }
    PlayerEventListener::ClearEvent();
    if (SceneCameraMgr* camera = GameFacade::GetCameraMgr()) camera->CloseEffect(kRainEffect);
    // Leaving a map stops its crowd; the next map starts it again once it is ready.
    if (AIService* crowd = AIService::sInstance.Get()) crowd->StopRunning();
    GoCacheService::Instance().Clear();
    // The disk must not hold up the frame of the change.
    SaveService::Instance().ExportSystemSaveInBackground();
    ResourceMgr::UnloadUnusedAssets();
}

void MapMgr::ChangeMap(EGameMap map, bool isRestoreMap, std::function<void()> onLoaded) {
    DestroyMap();
    // Has to precede the next line, which overwrites the old id. Reloading the same map therefore
    // makes lastMapId equal to nowMapId.
    lastMapId = nowMapId;
    nowMapId = map;
    Engine::Log::Info("创建地图：" + NameOf(map));
    const std::string path = "Templates\\Map\\" + NameOf(map) + ".template";
    const auto info = ResourceMgr::LoadSync(path);
    Engine::SceneObject* object = info ? info->Instantiate(true) : nullptr;
    // A template that fails to load and one without a Map component both end as null here, so one
    // branch handles the two; object tells them apart for the message and the clean-up.
    Map* created = object ? object->GetComponent<Map>() : nullptr;
    if (!created) {
        // The movie that brought the map would otherwise wait for it for ever.
        Engine::Log::Error("MapMgr: " + path + (object ? " has no Map component" : " cannot be loaded") +
                           "; there is no map");
        if (object) Engine::Runtime::Get().GetWorld().Destroy(*object);
        // Set although nowMap stays null, so code that sees MapIsValid must still check for a map.
        // Kept characters stay in their list for the next change.
        MapIsValid = true;
        return;
    }
    object->SetTag("Map");
    nowMapTrans = &object->GetTransform();
    nowMap = created;
    created->onLoaded = std::move(onLoaded);
    created->isRestoreMap = isRestoreMap;
    // Comes after nowMapTrans and nowMapId are set, because it parents the characters to the one
    // and writes the other into their triggers.
    TakeInKeptCharacters();
}

}  // namespace Zeph
