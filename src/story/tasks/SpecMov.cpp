/*
 * Describes SpecMov to the reflection layer; its single member is registered on the first call and
 * the result is kept.
 */
#include "story/tasks/SpecMov.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& SpecMov::StaticClass() {
    static const auto info = Engine::RecordClass<SpecMov>("Zeph.SpecMov", std::string(kGameLibrary))
                                 .Field<&SpecMov::movName>("movName")
                                 .Build();
    return *info;
}

}  // namespace Zeph
