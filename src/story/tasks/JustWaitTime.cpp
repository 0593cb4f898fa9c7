/*
 * Describes the wait step for reflection as its delay and its wait type; the waiting itself is not
 * done here.
 */
#include "story/tasks/JustWaitTime.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& JustWaitTime::StaticClass() {
    static const auto info = Engine::RecordClass<JustWaitTime>("Zeph.JustWaitTime", std::string(kGameLibrary))
                                 .Field<&JustWaitTime::delaytime>("delaytime")
                                 .Field<&JustWaitTime::waitTimeType>("waitTimeType")
                                 .Build();
    return *info;
}

}  // namespace Zeph
