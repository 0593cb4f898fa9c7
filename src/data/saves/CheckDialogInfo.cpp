/*
 * Describes CheckDialogInfo to the reflection system, building the description once on first use
 * and returning the same object afterwards.
 */
#include "data/saves/CheckDialogInfo.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& CheckDialogInfo::StaticClass() {
    static const auto info =
        Engine::RecordClass<CheckDialogInfo>("Zeph.CheckDialogInfo", std::string(kGameLibrary))
            .Field<&CheckDialogInfo::usedList>("usedList")
            .Build();
    return *info;
}

}  // namespace Zeph
