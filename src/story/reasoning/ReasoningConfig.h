#pragma once
// The reasoning of one story day: its parts in playing order.

#include <cstdint>
#include <memory>

#include "engine/reflect/Types.h"
#include "story/movies/ClonableObject.h"
#include "story/reasoning/ReasoningPart.h"

namespace Zeph {

class ReasoningConfig : public Engine::RecordOf<ReasoningConfig, ClonableObject> {
public:
    Engine::List<std::shared_ptr<ReasoningPart>> parts;
    // The authoring tool's cursor; the game does not read it.
    int32_t nowIndex = -1;

    // Null for an index outside the parts.
    std::shared_ptr<ReasoningPart> GetPart(int32_t index) const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
