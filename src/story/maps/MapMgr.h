#pragma once
// The map sub-manager: builds the current map from its template and tears it down, keeps the map's
// identity, time of day and weather, finds the characters and objects on it, and takes and restores
// snapshots of it for the saves.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "story/SubMgr.h"

namespace Zeph {

class Character;
class CharacterOperation;
class Map;
class RoleCharacter;
class TempMapData;

class MapMgr : public SubMgr {
public:
    // Also offers the live save the snapshot a slot takes.
    void OnCreated() override;

    // The time of day of the maps to come; the previous one is kept.
    static void SetWeather(EMapWeather weather);

    // The first character under the map with that id, inactive ones included; without a map, the first
    // of those waiting for one.
    Character* FoundCharacter(int32_t characterId) const;
    RoleCharacter* FoundRole(int32_t characterId) const;
    // The active map object with that id.
    Engine::Transform* FoundMapObj(int32_t objectId) const;
    // Left and right x of the walk range; (0, 0) without a map.
    Engine::Vector2 GetMapRange() const;
    // Every character under the map re-applies its lighting look.
    void UpdateRoleSkin() const;
    RoleCharacter* GetNowPlayer() const;
    void SetNowPlayer(RoleCharacter* player);

    // The old map goes first, completely; the new one sets itself up when the engine starts it.
    // Characters created while there is no map (the opening's) wait for the next map, which takes them
    // in and places them on its line by the operation that made them; a map object keeps its place.
    void KeepForMap(Character& character, std::shared_ptr<CharacterOperation> placement);
    void ChangeMap(EGameMap map, bool isRestoreMap, std::function<void()> onLoaded);
    void DestroyMap();
    // Null without a map; otherwise also kept as lastMapData.
    std::shared_ptr<TempMapData> SaveMapData();
    // Plays the movie that rebuilds the snapshot and returns its length in seconds; 0 without one.
    float RestoreMap(const std::shared_ptr<TempMapData>& data, bool forbiddenBgm, bool loadBgm, bool mask,
                     std::function<void()> onLoaded);

    static inline EGameMap lastMapId = EGameMap::None;
    static inline EGameMap nowMapId = EGameMap::None;
    static inline EMapWeather weatherCur = EMapWeather::白天;
    static inline EMapWeather weatherLast = EMapWeather::白天;
    // The current map is ready for play.
    static inline bool MapIsValid = false;

    Engine::Ref<Engine::Transform> nowMapTrans;
    Engine::Ref<Map> nowMap;
    // Kept by the characters created on the current map.
    int32_t characterCount = 0;
    std::shared_ptr<TempMapData> lastMapData;
    Engine::Ref<RoleCharacter> nowPlayer;

private:
    struct KeptCharacter {
        Engine::Ref<Character> character;
        std::shared_ptr<CharacterOperation> placement;
    };

    template <class C>
    C* FirstKept(int32_t characterId) const;
    void TakeInKeptCharacters();

    std::vector<KeptCharacter> keptForMap_;
};

}  // namespace Zeph
