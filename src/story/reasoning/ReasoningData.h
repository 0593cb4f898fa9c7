#pragma once
// The root of the reasoning file: the reasoning of each story day.

#include <memory>

#include "core/Enums.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Types.h"
#include "story/reasoning/ReasoningConfig.h"

namespace Zeph {

class ReasoningData : public Engine::RecordOf<ReasoningData> {
public:
    Engine::Dictionary<EDay, std::shared_ptr<ReasoningConfig>> dic;
    // The authoring tool's selection; the game does not read it.
    EDay selectedDay{};

    // A day without reasoning gets a new empty configuration, which is not kept.
    std::shared_ptr<ReasoningConfig> GetConfig(EDay day) const;

    static const Engine::ClassInfo& StaticClass();
    // Everything a reasoning file may hold.
    static const Engine::ClassRegistry& FileClasses();
};

}  // namespace Zeph
