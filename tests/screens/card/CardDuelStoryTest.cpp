// The sample's day one offers a duel with 周守文 on the wet street after the thunder: using the bookshop's
// front plays his invitation and asks; a lost duel leaves the invitation waiting at the bookshop again, and a
// won one gives his card and plays his last word.

#include <algorithm>
#include <string>

#include "screens/card/CardDuelFixture.h"
#include "story/tasks/PlayerEventListener.h"

namespace StoryTest {
namespace {

constexpr int32_t kDuelTask = 203001;
constexpr int32_t kOutAfterTheRain = 200005;
constexpr int32_t kCard = 1;
constexpr const char* kAccepted = "------接受任务 : 拍卡_周老板";

class CardDuelStoryTest : public CardDuelFixture {
protected:
    CardDuelStoryTest() {
        if (!booted) return;
        engine->Step();  // the tracker's first frame reads the story data
        StartGame();
        tracker->SetCurrentDay(EDay::第一天, true);
    }

    // The bookshop clicked: the invitation is read to its end and the question answered yes.
    UICardGame* Accept() {
        PlayerEventListener::ExecuteEvent(EGameMap::主街道, 2003, EPlayerEvent::鼠标点击);
        GameFacade& hub = *GameFacade::Get();
        if (!engine->StepUntil(
                [&] {
                    hub.CallStopRoutine();
                    return Tip() != nullptr;
                },
                600))
            return nullptr;
        UIGlobalTip& tip = *Tip();
        if (!engine->StepUntil([&] { return tip.showFinished; }, 120)) return nullptr;
        tip.ConfirmAct();
        engine->StepUntil([] { return Game() != nullptr; }, 60);
        return Game();
    }
};

TEST_F(CardDuelStoryTest, TheDuelAtTheBookshopIsLostThenWon) {
    const auto& next = tracker->taskDic.at(kOutAfterTheRain)->next;
    EXPECT_NE(std::find(next.begin(), next.end(), kDuelTask), next.end()) << "offered on the wet street";
    tracker->Accept(kDuelTask);

    // Never slapping loses.
    UICardGame* first = Accept();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->opponentId, 2);
    EXPECT_EQ(first->taskId, kDuelTask);
    EXPECT_EQ(first->endMovie, "e-拍卡胜利");
    ASSERT_TRUE(engine->StepUntil([&] { return first->failedFlag; }, 60 * 120));
    ASSERT_TRUE(engine->StepUntil([] { return Game() == nullptr; }, 120));
    EXPECT_EQ(Count(kAccepted), 2) << "the duel waits at the bookshop again";
    EXPECT_TRUE(tracker->IsContantTask(kDuelTask));
    EXPECT_FALSE(Saves().CheckCard(kCard));

    UICardGame* second = Accept();
    ASSERT_TRUE(second);
    PlayToTheEnd(*second);
    ASSERT_TRUE(second->successFlag);
    ASSERT_TRUE(engine->StepUntil([] { return Tip() != nullptr; }, 120));
    EXPECT_TRUE(Saves().CheckCard(kCard));
    UIGlobalTip& prize = *Tip();
    ASSERT_TRUE(engine->StepUntil([&] { return prize.showFinished; }, 120));
    prize.ConfirmAct();
    ASSERT_TRUE(engine->StepUntil([] { return GameFacade::GetEventMgr()->IsRun(); }, 60)) << "his last word";
    EXPECT_EQ(Count("执行任务 : 拍卡_周老板"), 2);
    EXPECT_EQ(Count(kAccepted), 2) << "a won duel is not offered again";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace StoryTest
