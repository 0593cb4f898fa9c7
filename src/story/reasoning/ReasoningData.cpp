/*
 * Resolves a day to its reasoning and gathers the classes a reasoning file is made of, from the
 * root down to the topics.
 */
#include "story/reasoning/ReasoningData.h"

#include "data/DataEncoding.h"

namespace Zeph {

std::shared_ptr<ReasoningConfig> ReasoningData::GetConfig(EDay day) const {
    // A day stored with a null configuration is treated like a day that is not stored, so callers
    // need no null check.
    if (const auto* found = dic.Find(day); found && *found) return *found;
    return std::make_shared<ReasoningConfig>();
}

const Engine::ClassInfo& ReasoningData::StaticClass() {
    static const auto info =
        Engine::RecordClass<ReasoningData>("Zeph.ReasoningData", std::string(kGameLibrary))
            .Field<&ReasoningData::dic>("dic")
            .Field<&ReasoningData::selectedDay>("selectedDay")
            .Build();
    return *info;
}

const Engine::ClassRegistry& ReasoningData::FileClasses() {
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<ReasoningData>();
        r.Add<ReasoningConfig>();
        r.Add<ReasoningPart>();
        r.Add<ReasoningQuestion>();
        r.Add<ReasoningTopic>();
        // The day enum is registered too, because it is the key type of dic.
        r.Add(ReflectEnum(EDay{}));
        return r;
    }();
    return registry;
}

}  // namespace Zeph
