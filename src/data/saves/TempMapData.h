#pragma once
// A snapshot of the current map taken when a slot is made: camera, characters, visible objects, music,
// weather and the operations that must run again when the slot is loaded.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/Enums.h"
#include "data/saves/SVector3.h"
#include "data/saves/TempRoleData.h"
#include "engine/reflect/Types.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"

namespace Zeph {

class TempMapData : public Engine::RecordOf<TempMapData> {
public:
    SVector3 cameraPos;
    // Every character on the map except passers-by and the bird.
    Engine::List<std::shared_ptr<TempRoleData>> roleList;
    // The active object characters, card characters aside.
    Engine::List<int32_t> objListNeedShow;
    // 0: the camera follows nobody.
    int32_t cameraBind = 0;
    int32_t bgmId = 0;
    EGameMap nowMap = EGameMap::None;
    EMapWeather nowWeather = EMapWeather::白天;
    EMapMotion mapMotion = EMapMotion::None;
    // The operation that re-creates the player's follower, and the open rain effects of the camera: the
    // live operations, run again when the slot is loaded.
    std::shared_ptr<CharacterOperation> followOperation;
    std::optional<Engine::List<std::shared_ptr<CameraOperation>>> cameraEffectList;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
