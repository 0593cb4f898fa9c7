/*
 * Tracks which questions are answered and moves the cursor through the current part.
 * AnswerQuestion only records an id; AnswerNextQuestion then advances, and refuses until the
 * current id is in that set. The lookups walk the part's list in order and skip empty slots.
 */
#include "story/reasoning/ReasoningInfo.h"

#include "data/DataEncoding.h"

namespace Zeph {

void ReasoningInfo::AnswerQuestion(int32_t questionId) {
    // A set, so answering the same question twice changes nothing.
    answerQuestionSet.Add(questionId);
}

std::vector<int32_t> ReasoningInfo::GetNowQuestionList() const {
    std::vector<int32_t> ids;
    if (!nowPart) return ids;
    for (const auto& question : nowPart->reasoningQuestions) {
        if (!question) continue;
        ids.push_back(question->reasoningQuestionId);
        // Checked after the id is added, so the current question is included: ids 4, 7, 9 with 7
        // current give 4, 7.
        if (nowQuestion && question->reasoningQuestionId == nowQuestion->reasoningQuestionId) break;
    }
    return ids;
}

std::shared_ptr<ReasoningTopic> ReasoningInfo::GetQuestionTopic(int32_t questionId) const {
    if (!nowPart) return nullptr;
    for (const auto& question : nowPart->reasoningQuestions) {
        if (!question || question->reasoningQuestionId != questionId) continue;
        // When no candidate is right, the outer loop goes on to a later question with the same id.
        for (const auto& topic : question->reasoningTopicList)
            if (topic && topic->isAnswer) return topic;
    }
    return nullptr;
}

std::shared_ptr<ReasoningTopic> ReasoningInfo::GetNowQuestionTopic() const {
    if (!nowQuestion || !answerQuestionSet.Contains(nowQuestion->reasoningQuestionId)) return nullptr;
    return GetQuestionTopic(nowQuestion->reasoningQuestionId);
}

bool ReasoningInfo::AnswerAllQuestionOfPart() const {
    // Without a part, or with one that has no questions, nothing is left to answer, so the result
    // is true.
    if (!nowPart) return true;
    for (const auto& question : nowPart->reasoningQuestions)
        if (question && !answerQuestionSet.Contains(question->reasoningQuestionId)) return false;
    return true;
}

bool ReasoningInfo::AnswerNextQuestion() {
    // These checks come before any change, so a refusal here leaves the cursor where it was.
    if (!nowQuestion || nowQuestion->reasoningTopicList.empty() ||
        !answerQuestionSet.Contains(nowQuestion->reasoningQuestionId) || !nowPart ||
        nowPart->reasoningQuestions.empty())
        return false;
    const auto& questions = nowPart->reasoningQuestions;
    for (size_t i = 0; i < questions.size(); ++i) {
        if (!questions[i] || questions[i]->reasoningQuestionId != nowQuestion->reasoningQuestionId) continue;
        // Takes the next filled slot: from 4 in the list 4, empty, 9 the cursor moves to 9.
        for (size_t next = i + 1; next < questions.size(); ++next) {
            if (questions[next]) {
                nowQuestion = questions[next];
                return true;
            }
        }
        // Later calls now stop at the first check, as there is no current question.
        nowQuestion = nullptr;
        return false;
    }
    return false;
}

const Engine::ClassInfo& ReasoningInfo::StaticClass() {
    static const auto info =
        Engine::RecordClass<ReasoningInfo>("Zeph.ReasoningInfo", std::string(kGameLibrary))
            .Field<&ReasoningInfo::nowState>("nowState")
            .Field<&ReasoningInfo::nowPart>("nowPart")
            .Field<&ReasoningInfo::nowQuestion>("nowQuestion")
            .Field<&ReasoningInfo::answerQuestionSet>("answerQuestionSet")
            .Build();
    return *info;
}

}  // namespace Zeph
