// A movie step that offers the card game, on a booted sample game: the confirm box asks, confirming opens
// the card-game screen, and declining gives the movie's task back to the tracker.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "story/movies/operations/CharacterOperation.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"

namespace StoryTest {
namespace {

// Plays a movie of one step that offers the card game, answers the confirm box and reads the
// outcome from the log. Each AnswerCase supplies the answer, the movie's task and the two results
// expected. The order matters: the box must exist and have finished showing before it is answered,
// and the outcome is counted only after waiting for the global boxes to close.
constexpr int32_t kTask = 140020;

struct AnswerCase {
    const char* name;
    bool confirm;
    // Zero stands for a movie that belongs to no task, so declining has nothing to give back.
    int32_t movieTask;
    bool opensCards;
    bool accepts;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class CardGameStepTest : public StoryFixture, public ::testing::WithParamInterface<AnswerCase> {
protected:
    // Returns null while no such box is in the list, which lets the test poll it frame by frame.
    static UIGlobalTip* Tip() {
        for (const auto& entry : UIService::Instance().PopUIList)
            if (auto* tip = dynamic_cast<UIGlobalTip*>(entry.Get())) return tip;
        return nullptr;
    }
};

TEST_P(CardGameStepTest, TheBoxAsksAndItsAnswerOpensTheCardsOrGivesTheTaskBack) {
    const AnswerCase& c = GetParam();
    StartGame();
    // The task is added in every case, even where the movie's task is 0. A missing accept line
    // there is therefore due to the movie, not to an unknown task.
    AddTask(kTask);
    auto offer = std::make_shared<CharacterOperation>();
    offer->type = MyEventType::角色;
    offer->eCharacterOperation = ECharacterOperation::卡牌游戏;
    offer->characterId = 2;
    offer->endMovie = "e-街角散步";
    offer->bools.Set(BaseEvent::kMainLine, true);
    auto rn = std::make_shared<RunNeed>();
    rn->taskId = c.movieTask;
    rn->events = {offer};
    ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));

    ASSERT_TRUE(engine->StepUntil([] { return Tip() != nullptr; }, 10));
    UIGlobalTip& tip = *Tip();
    EXPECT_EQ(tip.uiDescribe->titleLabel->label->Text(), "[b]提示[/b]");
    EXPECT_EQ(tip.uiDescribe->describeLabel->label->Text(), "要来一局拍卡吗？");
    EXPECT_TRUE(tip.btnCancle->GetSceneObject().ActiveInHierarchy()) << "a yes/no question";
    EXPECT_EQ(Count("OpenUI:UICardGame"), 0) << "nothing before the answer";

    // The box answers once it has come up, as a player would.
    ASSERT_TRUE(engine->StepUntil([&] { return tip.showFinished; }, 120));
    if (c.confirm)
        tip.ConfirmAct();
    else
        tip.CancleAct();
    EXPECT_TRUE(engine->StepUntil([] { return !UIService::IsGlobalOpen(); }, 60));
    EXPECT_EQ(Count("OpenUI:UICardGame"), c.opensCards ? 1 : 0);
    EXPECT_EQ(Count("------接受任务 : 任务" + std::to_string(kTask)), c.accepts ? 1 : 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Answers, CardGameStepTest,
                         ::testing::Values(AnswerCase{"Confirmed", true, kTask, true, false},
                                           AnswerCase{"Declined", false, kTask, false, true},
                                           AnswerCase{"DeclinedOutsideATask", false, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTest
