/*
 * Describes one character's snapshot to the reflection system, member by member in declaration
 * order; the map snapshot holds a list of these records.
 */
#include "data/saves/TempRoleData.h"

#include "data/DataEncoding.h"

namespace Zeph {

// The first call runs the whole chain up to Build and later calls return the same object. Each
// Field takes its type from the member pointer, so changing a member's type changes the
// description too, with no edit here.
const Engine::ClassInfo& TempRoleData::StaticClass() {
    static const auto info = Engine::RecordClass<TempRoleData>("Zeph.TempRoleData", std::string(kGameLibrary))
                                 .Field<&TempRoleData::characterId>("characterId")
                                 .Field<&TempRoleData::pos>("pos")
                                 .Field<&TempRoleData::isInteractiveRole>("isInteractiveRole")
                                 .Field<&TempRoleData::idleType>("idleType")
                                 .Field<&TempRoleData::directionX>("directionX")
                                 .Field<&TempRoleData::scale>("scale")
                                 .Field<&TempRoleData::allowControl>("allowControl")
                                 .Field<&TempRoleData::forbiddenAI>("forbiddenAI")
                                 .Field<&TempRoleData::walkingOperation>("walkingOperation")
                                 .Field<&TempRoleData::autoFaceRoleId>("autoFaceRoleId")
                                 .Build();
    return *info;
}

}  // namespace Zeph
