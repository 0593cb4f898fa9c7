// The sample story's third day played to its good ending, headless, entered from the title as the
// developers' day list enters it, with each kind of input alone: the day's node is saved as it begins,
// the bookend's card fills the cards page, both answers are the player's before the bookshop's question,
// and the right one sends the heroine home to the last picture: the ending is recorded, its node saved,
// its achievement granted, and the game goes back to the title, the bad ending still locked. (The wrong
// answer and the game over are played by the whole story's test, on the way.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/e2e/DayThreePlay.h"
#include "story/e2e/PlayFixture.h"

namespace StoryTest {
namespace {

using StoryPlay::DayThreePlay;
using StoryPlay::InputKind;

constexpr uint32_t kRainTopic = 3020;
constexpr uint32_t kPawTopic = 3021;
constexpr int32_t kBookendCard = StoryPlay::kBookendCard - 3950;

class EndingsTest : public PlayFixture, public ::testing::WithParamInterface<InputKind> {
protected:
    DayThreePlay play{*engine, GetParam()};
};

TEST_P(EndingsTest, TheRightAnswerLeadsHomeToTheLastPictureAndBackToTheTitle) {
    ASSERT_EQ(play.ToTitle(), "");
    ASSERT_EQ(play.EnterDayThree(), "");
    EXPECT_EQ(Count("进入第三天"), 1);
    EXPECT_EQ(Count("游戏标记存档-第三天/10"), 1) << "the day's node is saved as it begins";
    ASSERT_EQ(play.PickUpTheCard(), "");
    EXPECT_TRUE(Saves().CheckCard(kBookendCard)) << "the cards page fills up";
    ASSERT_EQ(play.AskAtTheBookshop(), "");
    EXPECT_TRUE(Saves().CheckTopicAcquired(kRainTopic) && Saves().CheckTopicAcquired(kPawTopic))
        << "both answers are the player's before the question";
    EXPECT_EQ(Count("游戏标记存档-第三天/11"), 1);
    ASSERT_NO_FATAL_FAILURE(PlayTheGoodEnding(play));
    EXPECT_FALSE(Opened(12)) << "the bad ending stays locked";

    EXPECT_EQ(Lines("执行任务 : "),
              (std::vector<std::string>{"雨停_清晨", "雨停_铜书立", "雨停_书店", "雨停_真相", "雨停_回家",
                                        "结局_雨过天晴", "结局_谢幕"}));
    engine->Step(10);  // the last slot's file is written
    for (const int32_t node : {10, 11, 13, 14}) EXPECT_NE(Slot(node), nullptr) << node;
    const auto last = Slot(14);
    ASSERT_TRUE(last && last->originMapData);
    EXPECT_EQ(last->originMapData->nowMap, EGameMap::家);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

INSTANTIATE_TEST_SUITE_P(ByInput, EndingsTest, ::testing::ValuesIn(StoryPlay::kInputKinds),
                         [](const auto& info) { return StoryPlay::NameOf(info.param); });

}  // namespace
}  // namespace StoryTest
