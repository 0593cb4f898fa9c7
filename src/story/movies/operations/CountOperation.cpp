/*
 * Describes the count step to the reflection system as three fields on top of those of
 * DefaultOperation, built on the first call and shared by later ones.
 */
#include "story/movies/operations/CountOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& CountOperation::StaticClass() {
    static const auto info =
        Engine::RecordClass<CountOperation>("Zeph.CountOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&CountOperation::eCountOperation>("eCountOperation")
            .Field<&CountOperation::countValue>("countValue")
            .Field<&CountOperation::eLampOperation>("eLampOperation")
            .Build();
    return *info;
}

}  // namespace Zeph
