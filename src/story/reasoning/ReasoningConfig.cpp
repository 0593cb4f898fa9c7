/*
 * Looks up a day's parts by index with a bounds check, and describes the record for reflection.
 */
#include "story/reasoning/ReasoningConfig.h"

#include "data/DataEncoding.h"

namespace Zeph {

std::shared_ptr<ReasoningPart> ReasoningConfig::GetPart(int32_t index) const {
    // With three parts, 0 to 2 are accepted, while -1 and 3 give null.
    if (index < 0 || static_cast<size_t>(index) >= parts.size()) return nullptr;
    return parts[static_cast<size_t>(index)];
}

const Engine::ClassInfo& ReasoningConfig::StaticClass() {
    static const auto info =
        Engine::RecordClass<ReasoningConfig>("Zeph.ReasoningConfig", std::string(kGameLibrary))
            .Field<&ReasoningConfig::parts>("parts")
            .Field<&ReasoningConfig::nowIndex>("nowIndex")
            .Build();
    return *info;
}

}  // namespace Zeph
