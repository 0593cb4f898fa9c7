// The card duel drawn in a window under the virtual display CI starts (xvfb-run): the felt board with the
// track's red zone, both rows of five hearts, and the player's card turning face up when a slap lands,
// after which the opponent's last heart breaks. The frames are saved beside the test for a look.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "screens/card/UICardGame.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;
using EngineTest::Rgb;

constexpr Rgb kFelt{32, 92, 64};
constexpr Rgb kRed{219, 41, 41};
constexpr Rgb kHeart{230, 50, 80};
constexpr Rgb kCardBack{40, 70, 160};
constexpr Rgb kCardGold{250, 200, 40};

class CardGameWindowTest : public EngineTest::SampleWindowTest {
protected:
    size_t Near(Rgb colour, std::array<float, 4> units) const {
        return EngineTest::PixelsNear(
            *platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour, units);
    }
    // The square of UI root units around an object, `half` to each side.
    static std::array<float, 4> Around(const Engine::Transform& object, float half) {
        const Engine::Transform& root = UIService::Instance().UiRoot()->GetTransform();
        const Engine::Vector3 at = root.InverseTransformPoint(object.Position());
        return {at.x - half, at.x + half, at.y - half, at.y + half};
    }
    // How many of the row's hearts are drawn whole.
    size_t WholeHearts(const Engine::UIGrid& row) const {
        size_t whole = 0;
        for (const Engine::Transform* icon : row.GetTransform().Children())
            whole += Near(kHeart, Around(*icon, 24)) > 300;
        return whole;
    }
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            runtime->RunFrame();
        }
        return done();
    }
    void Save(const std::string& name) { EXPECT_TRUE(platform->SaveLastFrame(name).ok()); }
};

TEST_F(CardGameWindowTest, TheBoardBothRowsOfLivesAndTheCardEffectAreDrawn) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    auto* game = dynamic_cast<UICardGame*>(
        UIService::Instance().OpenUI(UIName::UICardGame, {int32_t{2}, std::string(), int32_t{0}}));
    ASSERT_TRUE(game);
    ASSERT_TRUE(RunUntil([&] { return game->isPlayer && !game->pauseFlag && game->startFlag; }, 900))
        << "the player's turn";

    EXPECT_GT(Near(kFelt, {-900, -700, -100, 100}), 10000u) << "the felt board";
    EXPECT_GT(Near(kRed, Around(game->redRange->GetTransform(), 20)), 1000u) << "the red zone on the track";
    EXPECT_EQ(WholeHearts(*game->lifeGridOpponent), 5u);
    EXPECT_EQ(WholeHearts(*game->lifeGridPlayer), 5u);
    const Engine::Transform& card = game->playerCardAnimation->GetTransform();
    EXPECT_GT(Near(kCardBack, Around(card, 40)), 3000u) << "the player's card lies face down";
    Save("card-game-board.png");

    // A slap with the marker on the zone.
    ASSERT_TRUE(RunUntil(
        [&] {
            const float marker = game->indicator->LocalPosition().y;
            return std::abs(marker - game->redRange->GetTransform().LocalPosition().y) < 12;
        },
        300));
    game->HandleHit();
    ASSERT_TRUE(game->playerCardAnimation->Enabled()) << "the slap landed";
    for (int i = 0; i < 50; ++i) runtime->RunFrame();  // the six frames at twelve a second
    EXPECT_GT(Near(kCardGold, Around(card, 40)), 3000u) << "the card has turned face up";
    Save("card-game-card-effect.png");

    ASSERT_TRUE(RunUntil([&] { return game->lifeCountOpponent == 4; }, 120));
    for (int i = 0; i < 40; ++i) runtime->RunFrame();  // the heart's breaking frames
    EXPECT_EQ(WholeHearts(*game->lifeGridOpponent), 4u);
    EXPECT_EQ(WholeHearts(*game->lifeGridPlayer), 5u);
    Save("card-game-life-lost.png");
}

// In English the banners and the names keep inside the board's boxes.
TEST_F(CardGameWindowTest, InEnglishTheTurnBannerFitsItsBox) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    auto* game = dynamic_cast<UICardGame*>(
        UIService::Instance().OpenUI(UIName::UICardGame, {int32_t{2}, std::string(), int32_t{0}}));
    ASSERT_TRUE(game);
    ASSERT_TRUE(RunUntil([&] { return game->tipOpponent->ActiveSelf(); }, 120));
    for (int i = 0; i < 10; ++i) runtime->RunFrame();
    auto* label =
        game->tipOpponent->GetTransform().Find("label")->GetSceneObject().GetComponent<Engine::UILabel>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), "Opponent's turn");
    EXPECT_LT(label->PrintedSize().x, 900);
    // The letters are light on the dark band, whatever their antialiased edges.
    size_t light = 0;
    for (int level = 184; level <= 248; level += 16)
        light += Near({level, level, level}, Around(*game->tipOpponent->GetTransform().Find("label"), 60));
    EXPECT_GT(light, 500u) << "the banner's text is drawn";
    Save("card-game-english.png");
}

}  // namespace
