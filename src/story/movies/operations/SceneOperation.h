#pragma once
// A scene step: changes the map, its animation, the time of day and weather, the characters' lighting, takes
// and restores map snapshots.

#include <cstdint>

#include "core/Enums.h"
#include "engine/reflect/Types.h"
#include "story/movies/DefaultOperation.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/OperationKinds.h"

namespace Zeph {

class SceneOperation : public Engine::RecordOf<SceneOperation, DefaultOperation> {
public:
    SceneOperation() = default;
    explicit SceneOperation(const BaseEvent& other) : RecordOf(other) {}

    EGameMap map = EGameMap::None;
    EMapWeather mapWeather{};
    EMapOperation eMapOperation{};
    EMapMotion motion = EMapMotion::None;
    ERainType rainType{};  // not read
    EOnOff onOff{};
    float ChangeTime = 0;           // not read
    bool weatherAnimation = false;  // refreshing the weather shows the weather panel sequence
    bool isRestoredMap = false;     // the map is being restored from a snapshot
    bool forbiddenBgm = false;      // the map animation leaves the music alone

    // The kinds' executors, on the story hub's map manager; nothing without one.
    void ChangeMap() const;
    void AnimateMap() const;
    void ChangeWeather() const;
    // The map animation of the current weather (with the weather panel's sequence when
    // weatherAnimation), the camera's grading and the characters' lighting.
    void RefreshWeather() const;
    void ChangeRoleSkin() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
