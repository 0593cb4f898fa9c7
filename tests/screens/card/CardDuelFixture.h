#pragma once
// A booted sample game for playing card duels: the keyboard is the device in use, no card is owned yet
// and the random numbers start from a fixed seed; the duel is played with the slap key as a player would.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "screens/card/UICardGame.h"
#include "story/tasks/StoryFixture.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"

namespace StoryTest {

constexpr uint64_t kDuelSeed = 43;
constexpr float kDuelFrame = 1.0f / 60.0f;

// Every notice the HUD would show.
class NoticeHeard : public Engine::Mediator {
public:
    NoticeHeard() : Engine::Mediator("NoticeHeard") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"CV_MENU_TIP_SHOW"}; }
    void HandleNotification(const Engine::Notification& n) override {
        if (const auto* text = n.BodyAs<std::string>()) notices.push_back(*text);
    }
    std::vector<std::string> notices;
};

class CardDuelFixture : public StoryFixture {
protected:
    CardDuelFixture() {
        if (!booted) return;
        Kestrel::Game::Get()->RegisterMediator(notices);
        ZephConfig::ActiveHandler(false);
        Saves().systemSave->cardIdSet.Clear();
        Engine::Runtime::Get().GetRandom().Seed(kDuelSeed);
    }

    static UICardGame* Game() {
        return dynamic_cast<UICardGame*>(UIService::Instance().GetUIBaseByName(UIName::UICardGame));
    }
    static UIGlobalTip* Tip() {
        for (const auto& entry : UIService::Instance().PopUIList)
            if (auto* tip = dynamic_cast<UIGlobalTip*>(entry.Get())) return tip;
        return nullptr;
    }
    static float MarkerY(const UICardGame& game) { return game.indicator->LocalPosition().y; }
    static float RedY(const UICardGame& game) { return game.redRange->GetTransform().LocalPosition().y; }

    // Until the given side's turn runs (its banner and pause are over).
    bool UntilTurn(UICardGame& game, bool player) {
        return engine->StepUntil([&] { return game.isPlayer == player && !game.pauseFlag && game.startFlag; },
                                 600);
    }
    // The slap key, held for two frames.
    void Slap() {
        engine->Platform().Script().PressKey(Engine::KeyCode::Space);
        engine->Step(2);
        engine->Platform().Script().ReleaseKey(Engine::KeyCode::Space);
    }
    // On the player's turn: waits for the marker to be where `wanted` says it will be on the next frame
    // (when the key is read), then slaps.
    template <class Wanted>
    bool SlapWhen(UICardGame& game, Wanted wanted) {
        const bool found = engine->StepUntil(
            [&] {
                const float next = MarkerY(game) + game.speed * kDuelFrame;
                return std::abs(next) < 240 && wanted(next);
            },
            600);
        if (!found) return false;
        Slap();
        return true;
    }
    bool SlapOnRed(UICardGame& game) {
        const float half = static_cast<float>(UICardGame::RedHeightOf(game.level)) / 2 - 4;
        return SlapWhen(game, [&](float y) { return std::abs(y - RedY(game)) < half; });
    }
    // Which of a row's icons have started breaking.
    static std::set<int> Broken(Engine::UIGrid& grid) {
        std::set<int> broken;
        int index = 0;
        for (Engine::Transform* icon : grid.GetTransform().Children()) {
            auto* animation = icon->GetSceneObject().GetComponent<TextureArrayAnimation>();
            if (animation && animation->Enabled()) broken.insert(index);
            ++index;
        }
        return broken;
    }

    // Slaps on the red zone on every turn of the player's until the duel is decided.
    void PlayToTheEnd(UICardGame& game) {
        while (!game.successFlag && !game.failedFlag) {
            ASSERT_TRUE(engine->StepUntil(
                [&] { return game.successFlag || game.failedFlag || (!game.pauseFlag && game.startFlag); },
                600));
            if (game.successFlag || game.failedFlag) break;
            if (game.isPlayer) {
                ASSERT_TRUE(SlapOnRed(game));
            }
            engine->Step();
            ASSERT_TRUE(engine->StepUntil([&] { return game.pauseFlag || !game.startFlag; }, 600));
            engine->Step(130);
        }
    }

    std::shared_ptr<NoticeHeard> notices = std::make_shared<NoticeHeard>();
};

}  // namespace StoryTest
