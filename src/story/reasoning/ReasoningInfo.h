#pragma once
// The player's progress through the current reasoning, saved with every slot. The part and question
// are copies after a save is deep-copied, so questions are matched by id, never by identity. Empty
// slots in the records' lists count as absent.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reflect/Types.h"
#include "story/reasoning/ReasoningPart.h"

namespace Zeph {

class ReasoningInfo : public Engine::RecordOf<ReasoningInfo> {
public:
    // Index of the current part in the day's parts.
    int32_t nowState = 0;
    std::shared_ptr<ReasoningPart> nowPart;
    // Null after the part's last question.
    std::shared_ptr<ReasoningQuestion> nowQuestion;
    // Every question answered right over the whole play-through.
    Engine::HashSet<int32_t> answerQuestionSet;

    void AnswerQuestion(int32_t questionId);
    // The current part's question ids up to and including the current question; all of them without a
    // current question.
    std::vector<int32_t> GetNowQuestionList() const;
    // The first right candidate of the first question of the current part with that id that has one.
    std::shared_ptr<ReasoningTopic> GetQuestionTopic(int32_t questionId) const;
    // The right candidate of the current question once it is answered.
    std::shared_ptr<ReasoningTopic> GetNowQuestionTopic() const;
    bool AnswerAllQuestionOfPart() const;
    // Moves to the question after the current one once that is answered; false (the current question
    // becomes null) after the last, and false without change when the cursor cannot move.
    bool AnswerNextQuestion();

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
