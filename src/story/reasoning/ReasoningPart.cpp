/*
 * Gives access to the opening question of a part and describes its movies and question list for
 * reflection.
 */
#include "story/reasoning/ReasoningPart.h"

#include "data/DataEncoding.h"

namespace Zeph {

std::shared_ptr<ReasoningQuestion> ReasoningPart::GetFirstQuestion() const {
    // An empty first slot also gives null, even if later slots are filled.
    return reasoningQuestions.empty() ? nullptr : reasoningQuestions.front();
}

const Engine::ClassInfo& ReasoningPart::StaticClass() {
    static const auto info =
        Engine::RecordClass<ReasoningPart>("Zeph.ReasoningPart", std::string(kGameLibrary))
            .Field<&ReasoningPart::startMovie>("startMovie")
            .Field<&ReasoningPart::endMovie>("endMovie")
            .Field<&ReasoningPart::reasoningQuestions>("reasoningQuestions")
            .Build();
    return *info;
}

}  // namespace Zeph
