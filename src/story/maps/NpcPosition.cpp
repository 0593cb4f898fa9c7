/*
 * Builds the label under which a placement is listed and describes the record's fields for reading
 * and writing. The fields of the ClonableObject base come in through its own description.
 */
#include "story/maps/NpcPosition.h"

#include "data/DataEncoding.h"

namespace Zeph {

// The parts are joined by hyphens. A missing title counts as empty text, so a placement with id 5
// and no title ends in "--5"; the id at the end still tells such placements apart within one
// character.
std::string NpcPosition::GetLabelName() const {
    return NameOf(day) + "-" + NameOf(mapId) + "-" + NameOf(mapWeather) + "-" + title.value_or("") + "-" +
           std::to_string(id);
}

const Engine::ClassInfo& NpcPosition::StaticClass() {
    // Built once, on the first call. The strings must match the names in the stored data, whatever
    // the members are called.
    static const auto info = Engine::RecordClass<NpcPosition>("Zeph.NpcPosition", std::string(kGameLibrary))
                                 .Base<ClonableObject>()
                                 .Field<&NpcPosition::id>("id")
                                 .Field<&NpcPosition::characterId>("characterId")
                                 .Field<&NpcPosition::mapId>("mapId")
                                 .Field<&NpcPosition::mapWeather>("mapWeather")
                                 .Field<&NpcPosition::day>("day")
                                 .Field<&NpcPosition::position>("position")
                                 .Field<&NpcPosition::direction>("direction")
                                 .Field<&NpcPosition::idleType>("idleType")
                                 .Field<&NpcPosition::sortingLayer>("sortingLayer")
                                 .Field<&NpcPosition::title>("title")
                                 .Field<&NpcPosition::taskId>("taskId")
                                 .Field<&NpcPosition::forbiddenCreate>("forbiddenCreate")
                                 .Build();
    return *info;
}

}  // namespace Zeph
