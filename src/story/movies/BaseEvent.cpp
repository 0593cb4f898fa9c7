/*
 * Describes the members every movie step shares to the record system, and supplies the fallback
 * for steps without save text of their own.
 */
#include "story/movies/BaseEvent.h"

#include "data/DataEncoding.h"

namespace Zeph {

std::string BaseEvent::SaveString() const {
    return "基类不需要ToJson.";
}

// Built once, on the first call. The quoted names identify the members in the stored form, so
// renaming one would cut it off from data already saved.
const Engine::ClassInfo& BaseEvent::StaticClass() {
    static const auto info = Engine::RecordClass<BaseEvent>("Zeph.BaseEvent", std::string(kGameLibrary))
                                 .Base<ClonableObject>()
                                 .Field<&BaseEvent::bools>("bools")
                                 .Field<&BaseEvent::type>("type")
                                 .Field<&BaseEvent::Delay>("Delay")
                                 .Field<&BaseEvent::RunTime>("RunTime")
                                 .Field<&BaseEvent::MinTime>("MinTime")
                                 .Field<&BaseEvent::name>("name")
                                 .Field<&BaseEvent::debugMode>("debugMode")
                                 .Field<&BaseEvent::box>("box")
                                 .Build();
    return *info;
}

}  // namespace Zeph
