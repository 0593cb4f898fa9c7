#pragma once
// One candidate of a reasoning question.

#include <cstdint>
#include <string>

#include "engine/reflect/Types.h"

namespace Zeph {

class ReasoningTopic : public Engine::RecordOf<ReasoningTopic> {
public:
    bool isAnswer = false;
    int32_t topicId = 0;
    // Plays when the candidate is picked; empty for none.
    std::string movie;
    // Kept for the authoring tool; the game does not read it.
    bool hide = false;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
