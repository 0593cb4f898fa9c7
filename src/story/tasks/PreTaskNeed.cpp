/*
 * Describes PreTaskNeed to the reflection layer, building the description of its two members on
 * the first call and returning the same one afterwards.
 */
#include "story/tasks/PreTaskNeed.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& PreTaskNeed::StaticClass() {
    static const auto info = Engine::RecordClass<PreTaskNeed>("Zeph.PreTaskNeed", std::string(kGameLibrary))
                                 .Field<&PreTaskNeed::taskID>("taskID")
                                 .Field<&PreTaskNeed::stateNeed>("stateNeed")
                                 .Build();
    return *info;
}

}  // namespace Zeph
