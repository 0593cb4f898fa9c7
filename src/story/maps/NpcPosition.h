#pragma once
// One placement of a character: on which map, at which time of day and on which story day it stands
// where, and the task it brings along.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Enums.h"
#include "data/saves/SVector2.h"
#include "engine/reflect/Types.h"
#include "story/movies/ClonableObject.h"

namespace Zeph {

class NpcPosition : public Engine::RecordOf<NpcPosition, ClonableObject> {
public:
    NpcPosition() = default;
    NpcPosition(int32_t characterId, int32_t id) : id(id), characterId(characterId) {}

    // Unique within the character's placements.
    int32_t id = 0;
    // An NPC, or a role met in the card game.
    int32_t characterId = 0;
    EGameMap mapId{};
    EMapWeather mapWeather{};
    EDay day{};
    SVector2 position;  // on the map plane
    EDirection direction{};
    EIdleType idleType = EIdleType::站姿180闲置;
    // Null in a file stays null.
    std::optional<std::string> sortingLayer = "Role1";
    std::optional<std::string> title;  // the authoring tool's label
    // Accepted when the placement is made.
    int32_t taskId = 0;
    // Only the task is accepted; the character is not created.
    bool forbiddenCreate = false;

    // Day, map, weather, title and id, as the authoring tool lists placements.
    std::string GetLabelName() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
