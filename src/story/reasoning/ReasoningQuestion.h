#pragma once
// A fill-in-the-blank question: its id is also the row of its text.

#include <cstdint>
#include <memory>

#include "engine/reflect/Types.h"
#include "story/movies/ClonableObject.h"
#include "story/reasoning/ReasoningTopic.h"

namespace Zeph {

class ReasoningQuestion : public Engine::RecordOf<ReasoningQuestion, ClonableObject> {
public:
    int32_t reasoningQuestionId = 0;
    Engine::List<std::shared_ptr<ReasoningTopic>> reasoningTopicList;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
