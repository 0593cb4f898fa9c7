#pragma once
// The player event that runs a task, and the key the interaction listener files waiting tasks under:
// two events are the same key when their map, entity and kind agree, whatever their other settings.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/Enums.h"
#include "engine/reflect/Types.h"
#include "story/tasks/TaskEnums.h"

namespace Zeph {

class PlayerEvent : public Engine::RecordOf<PlayerEvent> {
public:
    EGameMap mapId = EGameMap::书店;
    ECharacterType characterType = ECharacterType::None;  // not read at run time
    // 0: the task has no player event.
    int32_t characterId = 0;
    EPlayerEvent playerEvent = EPlayerEvent::None;
    EPlayerEvtLifeRange lifeRange = EPlayerEvtLifeRange::None;
    EInteractiveIconType iconType = EInteractiveIconType::默认图标;
    // The task is achieved when accepted instead of waiting for the event.
    bool forceComplate = false;

    friend bool operator==(const PlayerEvent& a, const PlayerEvent& b) {
        return a.mapId == b.mapId && a.characterId == b.characterId && a.playerEvent == b.playerEvent;
    }
    size_t GetHashCode() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph

template <>
struct std::hash<Zeph::PlayerEvent> {
    size_t operator()(const Zeph::PlayerEvent& e) const noexcept { return e.GetHashCode(); }
};
