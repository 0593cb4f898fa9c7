/*
 * Describes RandomMov to the reflection layer, pairing its movie name and weight with their field
 * names once and sharing the result between calls.
 */
#include "story/tasks/RandomMov.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& RandomMov::StaticClass() {
    static const auto info = Engine::RecordClass<RandomMov>("Zeph.RandomMov", std::string(kGameLibrary))
                                 .Field<&RandomMov::movName>("movName")
                                 .Field<&RandomMov::randomWeight>("randomWeight")
                                 .Build();
    return *info;
}

}  // namespace Zeph
