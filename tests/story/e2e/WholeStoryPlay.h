#pragma once
// The sample story played whole on the headless backend with one kind of input, as a player goes from a
// fresh boot to both its endings: day one (FirstDayPlay), day two (DayTwoPlay) and day three
// (DayThreePlay) to the game over and back to the title; then the plot tree, opened with the title's
// continue, loads day two's node saved at the uncle's account, and the story goes on from there through
// the rest of day two and day three to the good ending and the title. The keyboard's player asks the
// uncle before finding the walkman and gives the reasoning up, both times, as the keyboard's keys cannot
// pick the trial's words; the others answer it, pass the trial cleanly and, after the reload, with a wrong
// thought. Each step answers what it did not reach, or nothing; the end-to-end test checks between the
// steps, the benchmark times them.

#include <cstdint>
#include <string>

#include "story/e2e/DayThreePlay.h"
#include "story/e2e/DayTwoPlay.h"
#include "story/e2e/FirstDayPlay.h"

namespace StoryPlay {

// Day two's node the plot tree loads: saved once the uncle has told his account, before the reasoning.
inline constexpr uint32_t kUncleNode = 6;

class WholeStoryPlay {
public:
    WholeStoryPlay(Engine::HeadlessEngine& engine, InputKind kind);

    InputKind Kind() const { return dayOne.Kind(); }
    // Whether this player answers the reasoning rather than give it up.
    bool Answers() const { return Kind() != InputKind::Keyboard; }

    // From the boot through the title's new game to day two's morning.
    std::string DayOne();
    // From the morning's door through the park and the reasoning to the night.
    std::string DayTwo();
    // Day three's morning, the bookend's card and the bookshop's question, up to the answers.
    std::string ToTheQuestion();
    // The wrong answer, up to the game-over screen.
    std::string ToTheGameOver();
    std::string LeaveTheGameOver();
    // From the title, the plot tree, its guide held away, and day two's node loaded.
    std::string BackToTheUncle();
    // From the loaded node: the reasoning again, up to the night.
    std::string OnToTheNight();
    // Day three's morning once more and the question, for the right answer.
    std::string BackToTheQuestion();
    // The right answer, home and the last picture, back to the title.
    std::string ToTheGoodEnding();
    // Every step above in order, up to the first that fails.
    std::string PlayThrough();

    FirstDayPlay dayOne;
    DayTwoPlay dayTwo;
    DayThreePlay dayThree;

private:
    std::string SettleTheReasoning(bool wrongThought);
};

}  // namespace StoryPlay
