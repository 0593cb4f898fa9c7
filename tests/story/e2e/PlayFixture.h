#pragma once
// A whole boot of the sample package for a test that plays the story from the logo on (the plays are on
// StoryPlayer): the log read by its lines, the saved nodes looked at, the good ending's
// outcome checked as it is played, and a play run twice, each run from a fresh persistent folder, compared
// with its first run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/saves/SaveData.h"
#include "story/e2e/DayThreePlay.h"
#include "story/tasks/StoryFixture.h"

namespace StoryTest {

// A play run more than once: its input kind and the run's number.
using PlayRun = std::tuple<StoryPlay::InputKind, int>;
// Each kind, twice.
inline auto EachKindTwice() {
    return ::testing::Combine(::testing::ValuesIn(StoryPlay::kInputKinds), ::testing::Values(1, 2));
}
// "Keyboard1" and the like.
std::string RunName(const ::testing::TestParamInfo<PlayRun>& info);

class PlayFixture : public StoryFixture {
protected:
    PlayFixture() : StoryFixture(ERunningMode::None, StoryBoot::Whole) {}

    // The text of each line that begins with the prefix, after it.
    std::vector<std::string> Lines(std::string_view prefix) const;
    static bool Opened(int32_t node);
    // The node's manual save slot, read back from its file.
    static std::shared_ptr<SaveData> Slot(int32_t node);

    // From day three's question: the right answer, home, and the last picture, each step's outcome
    // checked, back to the title.
    void PlayTheGoodEnding(StoryPlay::DayThreePlay& play);

    // A fresh folder plays the same way again: the first of the runs of a play (the test without its
    // run's number, with that input kind) keeps its log, the later ones are compared with it.
    void ExpectTheSameLogAsTheFirstRun(StoryPlay::InputKind kind) const;

private:
    // The log with the folder, which differs between runs by the machine, not by the game, taken out.
    std::vector<std::string> Comparable() const;
};

}  // namespace StoryTest
