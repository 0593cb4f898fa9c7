/*
 * Describes a day's configuration to the reflection layer, with its three fields on top of the
 * ClonableObject base; the description is built on the first call and shared by later ones.
 */
#include "story/tasks/TaskConfig.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& TaskConfig::StaticClass() {
    static const auto info = Engine::RecordClass<TaskConfig>("Zeph.TaskConfig", std::string(kGameLibrary))
                                 .Base<ClonableObject>()
                                 .Field<&TaskConfig::selectedIndex>("selectedIndex")
                                 .Field<&TaskConfig::startIndex>("startIndex")
                                 .Field<&TaskConfig::tasks>("tasks")
                                 .Build();
    return *info;
}

}  // namespace Zeph
