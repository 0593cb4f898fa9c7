#pragma once
// A sequence of reasoning questions, with the movies around it.

#include <memory>
#include <string>

#include "engine/reflect/Types.h"
#include "story/reasoning/ReasoningQuestion.h"

namespace Zeph {

class ReasoningPart : public Engine::RecordOf<ReasoningPart> {
public:
    // Empty for none.
    std::string startMovie;
    std::string endMovie;
    Engine::List<std::shared_ptr<ReasoningQuestion>> reasoningQuestions;

    // Null when the part has no questions.
    std::shared_ptr<ReasoningQuestion> GetFirstQuestion() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
