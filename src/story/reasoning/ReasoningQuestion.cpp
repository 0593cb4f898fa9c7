/*
 * Describes a question for reflection as its id and its list of candidates; ReasoningInfo matches
 * on the id and searches the list for the right candidate.
 */
#include "story/reasoning/ReasoningQuestion.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& ReasoningQuestion::StaticClass() {
    static const auto info =
        Engine::RecordClass<ReasoningQuestion>("Zeph.ReasoningQuestion", std::string(kGameLibrary))
            .Field<&ReasoningQuestion::reasoningQuestionId>("reasoningQuestionId")
            .Field<&ReasoningQuestion::reasoningTopicList>("reasoningTopicList")
            .Build();
    return *info;
}

}  // namespace Zeph
