/*
 * Describes a question's candidate for reflection.
 */
#include "story/reasoning/ReasoningTopic.h"

#include "data/DataEncoding.h"

namespace Zeph {

// The registered name of hide differs from its member name, so the string has to be kept apart
// when the member is renamed.
const Engine::ClassInfo& ReasoningTopic::StaticClass() {
    static const auto info =
        Engine::RecordClass<ReasoningTopic>("Zeph.ReasoningTopic", std::string(kGameLibrary))
            .Field<&ReasoningTopic::isAnswer>("isAnswer")
            .Field<&ReasoningTopic::topicId>("topicId")
            .Field<&ReasoningTopic::movie>("movie")
            .Field<&ReasoningTopic::hide>("<hide>k__BackingField")
            .Build();
    return *info;
}

}  // namespace Zeph
