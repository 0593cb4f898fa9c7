/*
 * Chains the steps of three day players into one run from the boot to the second ending. The
 * players share one engine, so each step starts from the screen and progress the step before it
 * left, and the order matters. A non-empty string names what was missed; it is passed up unchanged
 * and the steps after it are skipped.
 */
#include "story/e2e/WholeStoryPlay.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "screens/reasoning/UIReasoning.h"

namespace StoryPlay {

// All three get the same kind, which is why Kind() can ask dayOne alone.
WholeStoryPlay::WholeStoryPlay(Engine::HeadlessEngine& engine, InputKind kind)
    : dayOne(engine, kind), dayTwo(engine, kind), dayThree(engine, kind) {}

std::string WholeStoryPlay::DayOne() {
    return dayOne.PlayThrough();
}

// The thought counts only for a player who answers: the keyboard's leaves on the first line, so
// true and false play alike for it.
std::string WholeStoryPlay::SettleTheReasoning(bool wrongThought) {
    if (!Answers()) return dayTwo.GiveUpTheReasoning();
    if (std::string missed = dayTwo.AnswerTheReasoning(); !missed.empty()) return missed;
    return dayTwo.PassTheTrial(wrongThought);
}

std::string WholeStoryPlay::DayTwo() {
    if (std::string missed = dayTwo.GoOut(); !missed.empty()) return missed;
    if (std::string missed = dayTwo.GoToThePark(); !missed.empty()) return missed;
    // Without the walkman's note the reasoning lacks its last answer.
    if (Answers())
        if (std::string missed = dayTwo.LookAtTheWalkman(); !missed.empty()) return missed;
    if (std::string missed = dayTwo.AskTheUncle(); !missed.empty()) return missed;
    if (std::string missed = SettleTheReasoning(false); !missed.empty()) return missed;
    return dayTwo.ToTheNight();
}

std::string WholeStoryPlay::ToTheQuestion() {
    if (std::string missed = dayThree.Morning(); !missed.empty()) return missed;
    if (std::string missed = dayThree.PickUpTheCard(); !missed.empty()) return missed;
    return dayThree.AskAtTheBookshop();
}

std::string WholeStoryPlay::ToTheGameOver() {
    return dayThree.BlameTheStranger();
}

std::string WholeStoryPlay::LeaveTheGameOver() {
    return dayThree.LeaveTheGameOver();
}

std::string WholeStoryPlay::BackToTheUncle() {
    if (std::string missed = dayThree.ContinueFromTheTitle(); !missed.empty()) return missed;
    return dayThree.LoadTheNode(kUncleNode);
}

// Needs BackToTheUncle first. The wrong thought here, against the clean trial in DayTwo, sends an
// answering player another way to the same night.
std::string WholeStoryPlay::OnToTheNight() {
    // The node stands before the reasoning; its movie runs again as the game comes back.
    if (std::string missed = dayTwo.PlayMoviesUntil([] { return OpenPanel<Zeph::UIReasoning>() != nullptr; });
        !missed.empty())
        return missed;
    // The movies may also run out without the panel, which returns an empty string too, so the
    // panel is looked for again.
    if (!OpenPanel<Zeph::UIReasoning>()) return "the reasoning again";
    if (std::string missed = SettleTheReasoning(true); !missed.empty()) return missed;
    return dayTwo.ToTheNight();
}

// Unlike ToTheQuestion, goes from the morning to the shop without picking up the card.
std::string WholeStoryPlay::BackToTheQuestion() {
    if (std::string missed = dayThree.Morning(); !missed.empty()) return missed;
    return dayThree.AskAtTheBookshop();
}

std::string WholeStoryPlay::ToTheGoodEnding() {
    if (std::string missed = dayThree.TellTheTruth(); !missed.empty()) return missed;
    if (std::string missed = dayThree.GoHome(); !missed.empty()) return missed;
    if (std::string missed = dayThree.ReachTheLastPicture(); !missed.empty()) return missed;
    return dayThree.CloseTheStory();
}

std::string WholeStoryPlay::PlayThrough() {
    using Step = std::string (WholeStoryPlay::*)();
    // The end-to-end test calls the steps itself, so one added here doesn't reach it.
    const Step steps[] = {&WholeStoryPlay::DayOne,          &WholeStoryPlay::DayTwo,
                          &WholeStoryPlay::ToTheQuestion,   &WholeStoryPlay::ToTheGameOver,
                          &WholeStoryPlay::LeaveTheGameOver, &WholeStoryPlay::BackToTheUncle,
                          &WholeStoryPlay::OnToTheNight,    &WholeStoryPlay::BackToTheQuestion,
                          &WholeStoryPlay::ToTheGoodEnding};
    for (const Step step : steps)
        if (std::string missed = (this->*step)(); !missed.empty()) return missed;
    return {};
}

}  // namespace StoryPlay
