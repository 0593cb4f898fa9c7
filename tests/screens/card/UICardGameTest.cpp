// The card duel of the sample package against the bookshop's 周守文 (character 2, level 3, card 1), from a
// fixed seed: the turns, the marker and its red zone, slaps with the keyboard, timeouts, a won and a lost
// duel with what each leaves behind, the leave confirmation and a duel that cannot be played.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UILabel.h"
#include "screens/card/CardDuelFixture.h"
#include "screens/card/UICardGame.h"
#include "story/movies/operations/CharacterOperation.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"
#include "ui/widgets/adapters/AdapterTip.h"

namespace StoryTest {
namespace {

constexpr int32_t kOpponent = 2;
constexpr uint32_t kCard = 1;
constexpr int32_t kTask = 203001;
constexpr const char* kEndMovie = "e-街角散步";

class UICardGameTest : public CardDuelFixture {
protected:
    // The base fixture has already cleared the owned cards and seeded the random numbers. The task
    // is added before any duel opens, since the duel names it and may give it back.
    UICardGameTest() {
        if (!booted) return;
        StartGame();
        AddTask(kTask);
    }

    // The panel takes its data by position: opponent, end movie, task. Failing to open throws,
    // because a reference cannot be null, and googletest reports the exception as a failure. Tests
    // must stop using the reference once the panel has closed.
    UICardGame& Open(int32_t opponent = kOpponent, int32_t task = kTask, std::string movie = kEndMovie) {
        UIService::Instance().OpenUI(UIName::UICardGame, {opponent, std::move(movie), task});
        auto* game = Game();
        if (!game) throw std::runtime_error("no card game open");
        return *game;
    }
};

TEST_F(UICardGameTest, TheOpponentSlapsFirstAtLevelThreeWithItsSpeedAndZone) {
    UICardGame& game = Open();
    EXPECT_EQ(game.level, 3);
    // Only the size is compared, as the speed carries the direction of travel in its sign.
    EXPECT_FLOAT_EQ(std::abs(game.speed), 650);
    EXPECT_EQ(game.maxRedY, 218);
    EXPECT_EQ(game.redRange->Height(), 48);
    const auto* box = game.redRange->GetSceneObject().GetComponent<Engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->Size().y, 48) << "the zone that counts is the one drawn";
    EXPECT_EQ(game.cardId, kCard);
    EXPECT_EQ(game.lifeGridOpponent->GetTransform().Children().size(), 5u);
    EXPECT_EQ(game.lifeGridPlayer->GetTransform().Children().size(), 5u);
    EXPECT_EQ(game.opponentNameLabel->Text(), "[b]周守文[/b]");

    ASSERT_TRUE(UntilTurn(game, false)) << "the opponent's turn comes first";
    EXPECT_TRUE(game.opponentPortrait->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.playerPortrait->GetSceneObject().ActiveSelf());
    const float before = MarkerY(game);
    engine->Step();
    // One frame at 650 units a second moves the marker by about 10.83. The difference is signed,
    // so the marker must also be rising here.
    EXPECT_NEAR(MarkerY(game) - before, 650 * kDuelFrame, 0.01f) << "the marker's speed";
}

// These functions are static and need no booted game, hence the plain TEST. A higher level means a
// faster marker and a smaller zone, which may then sit higher: in each row the highest y plus half
// the height makes 242, as in 206 + 36 and 218 + 24.
TEST(UICardGameLevels, OpponentsPlayAtTheirLevelsSpeedsAndZones) {
    struct Case {
        int32_t opponent;
        int32_t level;
        float speed;
        int32_t redHeight;
        int32_t maxRedY;
    };
    for (const Case c : {Case{1, 1, 550, 72, 206}, Case{1001, 1, 550, 72, 206}, Case{9, 2, 600, 60, 212},
                         Case{10, 2, 600, 60, 212}, Case{2, 3, 650, 48, 218}, Case{8, 3, 650, 48, 218}}) {
        const int32_t level = UICardGame::LevelOf(c.opponent);
        EXPECT_EQ(level, c.level) << c.opponent;
        EXPECT_FLOAT_EQ(UICardGame::SpeedOf(level), c.speed) << c.opponent;
        EXPECT_EQ(UICardGame::RedHeightOf(level), c.redHeight) << c.opponent;
        EXPECT_EQ(UICardGame::MaxRedYOf(level), c.maxRedY) << c.opponent;
    }
}

// Level 3's zone is 48 high: the opponent misses its y by -5 to 4 steps of 10 units, the zone stands on
// a multiple of 20 up to 200, and the turn starts with the marker at the bottom.
TEST_F(UICardGameTest, EachTurnPlacesTheZoneAndTheOpponentsAimWithinTheirBounds) {
    UICardGame& game = Open();
    std::set<int> errors;
    for (int turn = 0; turn < 12; ++turn) {
        // Called directly to draw a new zone and aim each time, without playing the turns in
        // between.
        game.ResetProgressPos();
        const float y = RedY(game);
        EXPECT_EQ(static_cast<int>(y) % 20, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 200);
        EXPECT_FLOAT_EQ(MarkerY(game), -240);
        // The time the marker needs from the bottom at -240 up to the zone's middle. With the zone
        // at 200 that is 440 / 650, about 0.68 s.
        EXPECT_NEAR(game.hitTime, (y + 240) / 650, 1e-5);
        // Turns the difference in time back into distance, then into steps of 10 units. Two steps,
        // 20 units, are within the zone's half height of 24; three are outside it.
        const float steps = (game.autoTime - game.hitTime) * 650 / 10;
        EXPECT_NEAR(steps, std::round(steps), 1e-3);
        errors.insert(static_cast<int>(std::round(steps)));
    }
    // The set is sorted, so its two ends are the extreme errors over all twelve draws.
    EXPECT_GE(*errors.begin(), -5);
    EXPECT_LE(*errors.rbegin(), 4);
}

struct SlapCase {
    const char* name;
    bool onRed;
};

// The fixture is not parameterised itself, so the parameter interface is mixed in beside it.
class UICardGameSlapTest : public UICardGameTest, public ::testing::WithParamInterface<SlapCase> {};

TEST_P(UICardGameSlapTest, OnlyASlapOnTheRedZoneTakesALife) {
    UICardGame& game = Open();
    ASSERT_TRUE(UntilTurn(game, true));
    // Read now rather than taken as five, since the opponent has already had a turn and may have
    // scored.
    const int playerLives = game.lifeCountPlayer;
    // Both slaps keep clear of the zone's edge, as the marker covers almost 11 units a frame. With
    // a half height of 24, SlapOnRed aims within 20 of the middle and the miss waits for more than
    // 44.
    const float half = static_cast<float>(UICardGame::RedHeightOf(game.level)) / 2;
    if (GetParam().onRed)
        ASSERT_TRUE(SlapOnRed(game));
    else
        ASSERT_TRUE(SlapWhen(game, [&](float y) { return std::abs(y - RedY(game)) > half + 20; }));
    EXPECT_TRUE(game.pauseFlag) << "the turn stops at the slap";
    EXPECT_EQ(game.tipUnHit->ActiveSelf(), !GetParam().onRed);
    EXPECT_EQ(game.playerCardAnimation->Enabled(), GetParam().onRed) << "the player's card slaps down";
    // A little over two seconds, enough for the slap to be settled and the turn to pass. The life
    // count and the broken icon are read only after it.
    engine->Step(130);
    EXPECT_EQ(game.lifeCountOpponent, GetParam().onRed ? 4 : 5);
    // Icons count from 0, so the fifth and last one has index 4.
    EXPECT_EQ(Broken(*game.lifeGridOpponent), GetParam().onRed ? std::set<int>{4} : std::set<int>{})
        << "the opponent's row breaks from its end";
    EXPECT_EQ(game.lifeCountPlayer, playerLives);
    EXPECT_FALSE(game.isPlayer) << "the turn has passed";
}

INSTANTIATE_TEST_SUITE_P(Slaps, UICardGameSlapTest,
                         ::testing::Values(SlapCase{"OnRed", true}, SlapCase{"OffRed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UICardGameTest, ThreeSecondsWithoutASlapCostTheTurnAndALife) {
    UICardGame& game = Open();
    ASSERT_TRUE(UntilTurn(game, true));
    const int lives = game.lifeCountPlayer;
    // 179 / 60 is 2.983, which leaves 0.017 s on the clock, shown as 0.0 although the turn is
    // still running.
    engine->Step(179);  // 2.98 s
    EXPECT_EQ(game.lifeCountPlayer, lives);
    EXPECT_EQ(game.timeLabel->Text(), "[b]0.0[/b]");
    // 181 frames make 3.017 s, clear of the limit rather than exactly on it.
    engine->Step(2);  // past 3 s
    EXPECT_EQ(game.lifeCountPlayer, lives - 1);
    EXPECT_TRUE(game.pauseFlag);
    EXPECT_FALSE(game.isPlayer) << "the opponent's turn follows";
}

// The player lets every turn run out, so lives go both to the opponent's slaps and to timeouts: each of
// the five icons breaks once, from the end of the row.
TEST_F(UICardGameTest, ALostDuelBreaksEveryLifeOnceAndGivesTheTaskBack) {
    UICardGame& game = Open();
    Engine::UIGrid& row = *game.lifeGridPlayer;
    std::vector<int> order;  // icons in the order they started breaking
    int timeouts = 0;
    int lastLives = game.lifeCountPlayer;
    bool lostToASlap = false;
    // The condition is also the recorder: it looks at the duel as the frames go by and notes each
    // lost life, its cause and the icon that broke.
    const bool lost = engine->StepUntil(
        [&] {
            if (game.lifeCountPlayer < lastLives) {
                // A turn that ran out is past its three seconds until the next turn starts.
                if (game.singleTimeCount > game.singleTimeMax)
                    ++timeouts;
                else
                    lostToASlap = true;
                lastLives = game.lifeCountPlayer;
                // Icons are gathered when a life goes, so each must have started breaking by then.
                // The set lists them in ascending order, so two new ones at once would enter as 3,
                // 4 and fail the comparison with 4, 3, 2, 1, 0.
                for (int broken : Broken(row))
                    if (std::find(order.begin(), order.end(), broken) == order.end()) order.push_back(broken);
            }
            return game.failedFlag;
        },
        60 * 120);
    // The limit of 60 × 120 frames is two minutes of play.
    ASSERT_TRUE(lost);
    EXPECT_GT(timeouts, 0);
    EXPECT_TRUE(lostToASlap) << "the seed gives both kinds of loss";
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1, 0}));
    // The loss is decided here but the panel is still open; the task is given back once it has
    // gone.
    EXPECT_EQ(Count("------接受任务 : 任务" + std::to_string(kTask)), 0) << "not before the panel closes";
    ASSERT_TRUE(engine->StepUntil([] { return Game() == nullptr; }, 120));
    EXPECT_EQ(Count("------接受任务 : 任务" + std::to_string(kTask)), 1) << "the task waits again";
    EXPECT_FALSE(Saves().CheckCard(static_cast<int32_t>(kCard)));
    EXPECT_EQ(notices->notices, std::vector<std::string>{});
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Plays the player's turns with slaps on red until the opponent has no lives left, then follows
// the prize: the card is saved and announced while its box is up, and confirming the box closes
// the panel and leaves the end movie running.
TEST_F(UICardGameTest, AWonDuelGivesTheCardAndPlaysTheEndMovie) {
    UICardGame& game = Open();
    PlayToTheEnd(game);
    ASSERT_TRUE(game.successFlag);
    EXPECT_EQ(game.lifeCountOpponent, 0);
    EXPECT_GT(game.lifeCountPlayer, 0);
    EXPECT_EQ(Broken(*game.lifeGridOpponent), (std::set<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(engine->StepUntil([] { return Tip() != nullptr; }, 120)) << "the prize is shown";
    EXPECT_TRUE(Saves().CheckCard(static_cast<int32_t>(kCard)));
    EXPECT_EQ(notices->notices, std::vector<std::string>{"新卡牌: 书店老板"});
    UIGlobalTip& tip = *Tip();
    EXPECT_EQ(tip.uiDescribe->titleLabel->label->Text(), "[b]书店老板[/b]");
    EXPECT_EQ(tip.uiDescribe->describeLabel->label->Text(), "守着老书店三十年。");
    EXPECT_FALSE(tip.btnCancle->GetSceneObject().ActiveInHierarchy()) << "OK only";
    // The box is confirmed only after it has finished appearing.
    ASSERT_TRUE(engine->StepUntil([&] { return tip.showFinished; }, 120));
    tip.ConfirmAct();
    ASSERT_TRUE(engine->StepUntil([] { return Game() == nullptr; }, 60));
    EXPECT_TRUE(GameFacade::GetEventMgr()->IsRun()) << "the end movie plays";
    // Unlike a lost duel, a won one does not put the task up again.
    EXPECT_EQ(Count("------接受任务 : 任务" + std::to_string(kTask)), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct LeaveCase {
    const char* name;
    bool byKey;  // Esc, else a click on the hint bar's "返回"
};

class UICardGameLeaveTest : public UICardGameTest, public ::testing::WithParamInterface<LeaveCase> {};

// The confirmation holds the marker but not the clock; leaving closes at once, without a result.
TEST_P(UICardGameLeaveTest, TheLeaveConfirmationStopsTheMarkerAndLeavingGivesNothingBack) {
    UICardGame& game = Open();
    ASSERT_TRUE(UntilTurn(game, true));
    if (GetParam().byKey) {
        engine->Platform().Script().PressKey(Engine::KeyCode::Escape);
        engine->Step(2);
        engine->Platform().Script().ReleaseKey(Engine::KeyCode::Escape);
    } else {
        ASSERT_TRUE(game.adapterTip);
        Engine::Transform* back = game.adapterTip->GetTransform().Find(UICardGame::kReturnHint);
        ASSERT_TRUE(back);
        EXPECT_FLOAT_EQ(back->LocalPosition().x, -370) << "placed for the desktop";
        EXPECT_FLOAT_EQ(back->LocalPosition().y, 870);
        // Hands the hint's object straight to the panel's click handler, so no pointer position is
        // involved.
        game.UIClick(&back->GetSceneObject());
        engine->Step();
    }
    ASSERT_TRUE(Tip());
    UIGlobalTip& tip = *Tip();
    EXPECT_EQ(tip.uiDescribe->describeLabel->label->Text(), LocalizationService::GetUIText(8108));
    const float held = MarkerY(game);
    const int lives = game.lifeCountPlayer;
    // 200 frames are 3.33 s, longer than a turn's three seconds, so the timeout must fall within
    // them while the marker stays put.
    engine->Step(200);
    EXPECT_FLOAT_EQ(MarkerY(game), held);
    EXPECT_EQ(game.lifeCountPlayer, lives - 1) << "the turn ran out behind the box";
    tip.ConfirmAct();
    ASSERT_TRUE(engine->StepUntil([] { return Game() == nullptr; }, 60));
    // Leaving differs from losing: the task is not offered again.
    EXPECT_EQ(Count("------接受任务 : 任务" + std::to_string(kTask)), 0);
    EXPECT_FALSE(Saves().CheckCard(static_cast<int32_t>(kCard)));
}

INSTANTIATE_TEST_SUITE_P(Ways, UICardGameLeaveTest,
                         ::testing::Values(LeaveCase{"EscKey", true}, LeaveCase{"ReturnHint", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadDuelCase {
    const char* name;
    // Passed to the panel as it stands, so a row can have too few items or items of the wrong
    // type.
    std::vector<std::any> data;
};

class UICardGameBadDataTest : public UICardGameTest, public ::testing::WithParamInterface<BadDuelCase> {};

// The story's step that opened it goes on: the movie ends as it would after a duel.
TEST_P(UICardGameBadDataTest, ADuelThatCannotBePlayedIsLoggedAndClosed) {
    // Builds a one-step story movie by hand, with the card game as its step, and starts it before
    // the panel is opened with the bad data. That gives the test a running movie that has to come
    // to its end.
    auto offer = std::make_shared<CharacterOperation>();
    offer->type = MyEventType::角色;
    offer->eCharacterOperation = ECharacterOperation::卡牌游戏;
    auto rn = std::make_shared<RunNeed>();
    rn->taskId = kTask;
    rn->events = {offer};
    ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
    engine->Step();
    UIService::Instance().OpenUI(UIName::UICardGame, GetParam().data);
    // The error is there as soon as OpenUI returns, before another frame has run, and there is
    // only one.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("UICardGame"), std::string::npos);
    engine->Step();
    EXPECT_EQ(Game(), nullptr);
    EXPECT_FALSE(UIService::Instance().IsOpened(UIName::UICardGame));
    // The movie gets up to 120 frames, two seconds, to finish by itself.
    EXPECT_TRUE(engine->StepUntil([] { return !GameFacade::GetEventMgr()->IsRun(); }, 120));
    EXPECT_EQ(Count("------接受任务 : 任务" + std::to_string(kTask)), 0);
}

// Each row spoils one thing: the opponent's card, the opponent's number, the count of items or the
// type of the first. Numbers are written as int32_t because std::any gives a value back only as
// the exact type it was stored with.
INSTANTIATE_TEST_SUITE_P(
    Data, UICardGameBadDataTest,
    ::testing::Values(BadDuelCase{"CardBeyondTheTable", {int32_t{1}, std::string(), kTask}},
                      BadDuelCase{"NoSuchCharacter", {int32_t{777}, std::string(), kTask}},
                      BadDuelCase{"MissingItems", {int32_t{kOpponent}}},
                      BadDuelCase{"WrongTypes", {std::string("2"), std::string(), kTask}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTest
