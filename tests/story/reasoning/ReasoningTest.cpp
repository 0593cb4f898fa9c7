/*
 * Checks how a ReasoningInfo moves through the questions of a part and how ReasoningData hands out
 * the configuration of a day. The helpers build small parts in memory, with topic ids derived from
 * the question ids so that expected results can be worked out by hand. A test sets nowPart and the
 * cursor nowQuestion, records answers with AnswerQuestion and then asks AnswerNextQuestion to move
 * on. The answer has to be recorded first, or the cursor stays. The cursor is matched to the part
 * by id and not by pointer, which is why several tests place a separate copy there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "story/reasoning/ReasoningData.h"
#include "story/reasoning/ReasoningInfo.h"

namespace Zeph {
namespace {

std::shared_ptr<ReasoningTopic> Topic(int32_t topicId, bool isAnswer) {
    auto t = std::make_shared<ReasoningTopic>();
    t->topicId = topicId;
    t->isAnswer = isAnswer;
    return t;
}

std::shared_ptr<ReasoningQuestion> Question(int32_t id, std::vector<std::shared_ptr<ReasoningTopic>> topics) {
    auto q = std::make_shared<ReasoningQuestion>();
    q->reasoningQuestionId = id;
    q->reasoningTopicList = std::move(topics);
    return q;
}

// Questions 11, 12 and 13; the right candidate of each is topic id * 10 + 1.
std::shared_ptr<ReasoningPart> ThreeQuestions() {
    auto part = std::make_shared<ReasoningPart>();
    // Question 11 gets topic 110 as the wrong candidate and 111 as the right one. The wrong one
    // comes first, so a lookup that simply took the first candidate would fail the tests.
    for (int32_t id : {11, 12, 13})
        part->reasoningQuestions.push_back(Question(id, {Topic(id * 10, false), Topic(id * 10 + 1, true)}));
    return part;
}

// A question carrying only the id, as a save's deep copy of the current question would after the
// loaded records were replaced.
std::shared_ptr<ReasoningQuestion> CopyOf(const ReasoningQuestion& q) {
    // Topic 0 is not an answer, so a lookup that read the copy instead of the part's own record
    // would find no right topic. The list must not be empty, though, because a cursor without
    // candidates never moves.
    return Question(q.reasoningQuestionId, {Topic(0, false)});
}

struct ListCase {
    const char* name;
    int cursor;  // index into the part's questions; -1 for no current question
    std::vector<int32_t> expected;
};

class NowQuestionListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(NowQuestionListTest, RunsUpToTheCurrentQuestionMatchedById) {
    ReasoningInfo info;
    info.nowPart = ThreeQuestions();
    // With -1 the cursor stays null, and the list is then expected to cover the whole part.
    if (GetParam().cursor >= 0)
        info.nowQuestion = CopyOf(*info.nowPart->reasoningQuestions[GetParam().cursor]);
    EXPECT_EQ(info.GetNowQuestionList(), GetParam().expected);
}

// The case names become the ends of the test names, so they must be unique and hold no spaces or
// dashes.
INSTANTIATE_TEST_SUITE_P(Cursor, NowQuestionListTest,
                         ::testing::Values(ListCase{"First", 0, {11}}, ListCase{"Middle", 1, {11, 12}},
                                           ListCase{"Last", 2, {11, 12, 13}},
                                           ListCase{"None", -1, {11, 12, 13}}),
                         [](const auto& info) { return info.param.name; });

TEST(ReasoningInfoTest, WalksThePartQuestionByQuestionOnlyAfterRightAnswers) {
    ReasoningInfo info;
    info.nowPart = ThreeQuestions();
    // The walk starts at 12 and so passes over 11, which stays unanswered until the end of the
    // test.
    info.nowQuestion = CopyOf(*info.nowPart->reasoningQuestions[1]);

    EXPECT_FALSE(info.AnswerNextQuestion()) << "12 is not answered yet";
    EXPECT_EQ(info.nowQuestion->reasoningQuestionId, 12);
    EXPECT_EQ(info.GetNowQuestionTopic(), nullptr);
    EXPECT_FALSE(info.AnswerAllQuestionOfPart());

    info.AnswerQuestion(12);
    ASSERT_NE(info.GetNowQuestionTopic(), nullptr);
    EXPECT_EQ(info.GetNowQuestionTopic()->topicId, 121);
    EXPECT_TRUE(info.AnswerNextQuestion());
    // This compares pointers: after moving, the cursor is the part's own record and no longer a
    // copy.
    EXPECT_EQ(info.nowQuestion, info.nowPart->reasoningQuestions[2]);

    info.AnswerQuestion(13);
    // False does not mean that the cursor stayed. After the last question is answered, the call
    // returns false and also clears the cursor.
    EXPECT_FALSE(info.AnswerNextQuestion());
    EXPECT_EQ(info.nowQuestion, nullptr);
    EXPECT_EQ(info.GetNowQuestionList(), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_FALSE(info.AnswerAllQuestionOfPart()) << "11 was never answered";
    info.AnswerQuestion(11);
    EXPECT_TRUE(info.AnswerAllQuestionOfPart());
    EXPECT_FALSE(info.AnswerNextQuestion()) << "no current question";
}

TEST(ReasoningInfoTest, CursorStaysWhereItCannotMove) {
    ReasoningInfo info;
    info.nowPart = ThreeQuestions();

    // A current question without candidates never moves on, answered or not.
    info.nowQuestion = Question(12, {});
    // The part's own question 12 does have candidates, so it is the empty list of the question at
    // the cursor that holds it in place.
    info.AnswerQuestion(12);
    EXPECT_FALSE(info.AnswerNextQuestion());
    EXPECT_EQ(info.nowQuestion->reasoningQuestionId, 12);

    // An id the part does not hold.
    info.nowQuestion = Question(99, {Topic(1, true)});
    // Question 99 is answered and has a right candidate, so only its absence from the part can
    // stop the move.
    info.AnswerQuestion(99);
    EXPECT_FALSE(info.AnswerNextQuestion());
    EXPECT_EQ(info.nowQuestion->reasoningQuestionId, 99);

    // No part at all.
    info.nowPart = nullptr;
    EXPECT_FALSE(info.AnswerNextQuestion());
    EXPECT_EQ(info.nowQuestion->reasoningQuestionId, 99);
}

TEST(ReasoningInfoTest, EmptyOrMissingPartCountsAsAllAnswered) {
    ReasoningInfo info;
    EXPECT_TRUE(info.GetNowQuestionList().empty());
    EXPECT_EQ(info.GetQuestionTopic(11), nullptr);
    EXPECT_TRUE(info.AnswerAllQuestionOfPart());

    info.nowPart = std::make_shared<ReasoningPart>();
    EXPECT_EQ(info.nowPart->GetFirstQuestion(), nullptr);
    EXPECT_TRUE(info.GetNowQuestionList().empty());
    EXPECT_TRUE(info.AnswerAllQuestionOfPart());
}

TEST(ReasoningInfoTest, QuestionTopicIsTheFirstRightCandidateOfTheFirstQuestionThatHasOne) {
    ReasoningInfo info;
    info.nowPart = std::make_shared<ReasoningPart>();
    auto& questions = info.nowPart->reasoningQuestions;
    // Two entries share id 5. The first has no right candidate, so the search goes on to the
    // second, where 53 comes before 54 and wins.
    questions.push_back(Question(5, {Topic(50, false), Topic(51, false)}));
    questions.push_back(Question(5, {Topic(52, false), Topic(53, true), Topic(54, true)}));
    questions.push_back(Question(6, {Topic(60, false)}));
    EXPECT_EQ(info.GetQuestionTopic(5)->topicId, 53);
    EXPECT_EQ(info.GetQuestionTopic(6), nullptr) << "no candidate is the answer";
    EXPECT_EQ(info.GetQuestionTopic(7), nullptr);
}

TEST(ReasoningInfoTest, EmptySlotsInTheRecordsCountAsAbsent) {
    ReasoningInfo info;
    info.nowPart = ThreeQuestions();
    auto& questions = info.nowPart->reasoningQuestions;
    questions.insert(questions.begin() + 1, nullptr);
    // The list is now 11, null, 12, null, 13, which puts question 12 at index 2.
    questions.insert(questions.begin() + 3, nullptr);  // between 12 and 13
    questions[0]->reasoningTopicList.insert(questions[0]->reasoningTopicList.begin(), nullptr);

    EXPECT_EQ(info.GetNowQuestionList(), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(info.GetQuestionTopic(11)->topicId, 111);
    // Moving on from index 2 has to step over the empty slot at index 3 to reach 13.
    info.nowQuestion = questions[2];
    info.AnswerQuestion(12);
    EXPECT_TRUE(info.AnswerNextQuestion());
    EXPECT_EQ(info.nowQuestion->reasoningQuestionId, 13);
}

TEST(ReasoningDataTest, DayWithoutReasoningGetsAFreshEmptyConfiguration) {
    ReasoningData data;
    auto day1 = std::make_shared<ReasoningConfig>();
    day1->parts.push_back(ThreeQuestions());
    data.dic[EDay::第一天] = day1;

    EXPECT_EQ(data.GetConfig(EDay::第一天), day1);
    auto missing = data.GetConfig(EDay::第二天);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->parts.empty());
    EXPECT_EQ(missing->nowIndex, -1);
    EXPECT_FALSE(data.dic.ContainsKey(EDay::第二天)) << "the empty configuration is not kept";
    // `missing` is still held here, so the second object cannot reuse its address and the pointers
    // differ for certain. Since each call builds a new object, changes made to one are lost.
    EXPECT_NE(data.GetConfig(EDay::第二天), missing);

    EXPECT_EQ(day1->GetPart(0), day1->parts[0]);
    EXPECT_EQ(day1->GetPart(1), nullptr);
    // An index outside the list gives null. That covers -1, the nowIndex of an empty
    // configuration.
    EXPECT_EQ(day1->GetPart(-1), nullptr);
}

}  // namespace
}  // namespace Zeph
