// Day one's juice-shop keeper on the street of a new game, headless, as a player goes to him: his head in
// the HUD opens the guide of talking to people once, and each time she walks up and talks to him his
// three lines follow on in bubbles over his head, the middle one naming the thief; the day goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/ScreenEnums.h"
#include "story/e2e/FirstDayPlay.h"
#include "story/tasks/StoryFixture.h"

namespace StoryTest {
namespace {

using StoryPlay::FirstDayPlay;

constexpr uint32_t kThief = 3004;

class KeeperTalkTest : public StoryFixture {
protected:
    KeeperTalkTest() : StoryFixture(ERunningMode::None, StoryBoot::Whole) {}

    FirstDayPlay play{*engine};
};

TEST_F(KeeperTalkTest, TalkedToTwiceHeSaysHisThreeLinesInBubblesEachTimeAndNamesTheThief) {
    ASSERT_EQ(play.ToTitle(), "");
    ASSERT_EQ(play.NewGame(), "");
    ASSERT_EQ(play.Opening(), "") << "the opening, and the guide his head opens closed";
    EXPECT_TRUE(Saves().SystemSave().CheckGuideOpened(static_cast<int32_t>(EGameGuide::交互NPC提示)));
    EXPECT_EQ(Count("OpenUI:UIGuide"), 1);

    for (int talk = 1; talk <= 2; ++talk) {
        SCOPED_TRACE(talk);
        log.clear();
        heard->names.clear();
        ASSERT_EQ(play.TalkToTheKeeper(), "");
        for (const char* row : {"141001", "141002", "141003"})
            EXPECT_EQ(Count(std::string("显示气泡对话：") + row), 1) << row;
        EXPECT_EQ(std::count(heard->names.begin(), heard->names.end(), "CV_TOPIC_ACQUIRE"), 1);
        EXPECT_TRUE(Saves().CheckTopicAcquired(kThief));
        ASSERT_EQ(play.WalkAwayFromTheKeeper(), "");
    }
    EXPECT_EQ(Count("OpenUI:UIGuide"), 0) << "the guide opens once";
    ASSERT_EQ(play.LookAtTheWindow(), "") << "the day goes on at the bookshop";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    for (const auto& e : log)
        EXPECT_NE(e.type, Engine::LogType::Warning)
            << "the sample has every row the talk asks for: " << e.text;
}

}  // namespace
}  // namespace StoryTest
