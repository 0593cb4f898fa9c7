/*
 * Hashes a player event by where, with whom and what happens, and describes the full record for
 * reflection.
 */
#include "story/tasks/PlayerEvent.h"

#include "data/DataEncoding.h"

namespace Zeph {

size_t PlayerEvent::GetHashCode() const {
    size_t h = std::hash<int32_t>{}(static_cast<int32_t>(mapId));
    // Multiplying by 31 makes the order count. Where std::hash returns the integer itself, map 2,
    // character 3, event 1 give (2 * 31 + 3) * 31 + 1 = 2016. The remaining fields are left out,
    // so events differing only in those share a hash.
    for (const int32_t part : {characterId, static_cast<int32_t>(playerEvent)})
        h = h * 31 + std::hash<int32_t>{}(part);
    return h;
}

const Engine::ClassInfo& PlayerEvent::StaticClass() {
    static const auto info = Engine::RecordClass<PlayerEvent>("Zeph.PlayerEvent", std::string(kGameLibrary))
                                 .Field<&PlayerEvent::mapId>("mapId")
                                 .Field<&PlayerEvent::characterType>("characterType")
                                 .Field<&PlayerEvent::characterId>("characterId")
                                 .Field<&PlayerEvent::playerEvent>("playerEvent")
                                 .Field<&PlayerEvent::lifeRange>("lifeRange")
                                 .Field<&PlayerEvent::iconType>("iconType")
                                 .Field<&PlayerEvent::forceComplate>("forceComplate")
                                 .Build();
    return *info;
}

}  // namespace Zeph
