// Day three's morning on the main street drawn in a window: the movie is read through to the shopkeeper's
// speech bubble by the bookshop, which must show whole, paper and all, inside the window. The camera
// follows the heroine, so where she comes onto the street decides how far right he stands. The frame is
// saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/resources/GoCacheService.h"
#include "engine/input/KeyScript.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RawImage.h"
#include "story/GameFacade.h"
#include "story/movies/EventMgr.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int32_t kShopkeeper = 2;

class DayThreeMorningWindowTest : public EngineTest::SampleWindowTest {
protected:
    void PressReturn() {
        auto keys = Engine::KeyScript::Parse(std::to_string(platform->FrameNumber() + 1) + " press Return\n");
        ASSERT_TRUE(keys) << keys.error();
        platform->Play(std::move(*keys));
    }

    static BubbleDialog* Showing() {
        for (const auto& entry : GoCacheService::Instance().bubbleDialog.list)
            if (Engine::SceneObject* go = entry.Get(); go && go->ActiveInHierarchy())
                return go->GetComponent<BubbleDialog>();
        return nullptr;
    }
};

TEST_F(DayThreeMorningWindowTest, TheShopkeepersBubbleShowsWholeInTheWindow) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    EventMgr* events = GameFacade::GetEventMgr();
    ASSERT_TRUE(events && events->PlayMovie("3-雨停清晨", true));
    // Her line is read on with Return, as a player does, until his bubble comes up.
    BubbleDialog* bubble = nullptr;
    for (int i = 0; i < 60 * 60 && !bubble; ++i) {
        if (i % 20 == 0) PressReturn();
        runtime->RunFrame();
        bubble = Showing();
    }
    ASSERT_TRUE(bubble && bubble->text);
    ASSERT_TRUE(bubble->roleCharacter.Get());
    EXPECT_EQ(bubble->roleCharacter->CharacterId(), kShopkeeper);
    // Past its opening animation.
    for (int i = 0; i < 40; ++i) runtime->RunFrame();
    EngineTest::KeepFrame(*platform, "day-three-bubble.png");

    const Engine::Transform& frame = *bubble->text->GetTransform().Parent()->Find("frame");
    const Engine::Vector2 half = frame.GetSceneObject().GetComponent<Engine::RawImage>()->Size() * 0.5f;
    const Engine::Vector3 a =
        Engine::Camera::Main()->WorldToScreenPoint(frame.TransformPoint({-half.x, -half.y, 0}));
    const Engine::Vector3 b =
        Engine::Camera::Main()->WorldToScreenPoint(frame.TransformPoint({half.x, half.y, 0}));
    const int left = static_cast<int>(std::min(a.x, b.x)), right = static_cast<int>(std::max(a.x, b.x));
    const int bottom = static_cast<int>(std::min(a.y, b.y)), top = static_cast<int>(std::max(a.y, b.y));
    const Engine::Resolution size = platform->LastFrameSize();
    EXPECT_GE(left, 0);
    EXPECT_LE(right, size.width) << "not cut at the window's right edge";
    EXPECT_GE(bottom, 0);
    EXPECT_LE(top, size.height);
    ASSERT_GT(right - left, 100);

    // The paper is drawn right up to the frame's far edge.
    const auto& pixels = platform->LastFrame();
    int paper = 0;
    for (int y = std::max(bottom, 0); y < std::min(top, size.height); ++y)
        for (int x = std::max(right - 40, 0); x < std::min(right, size.width); ++x) {
            const size_t at =
                (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
            paper += pixels[at] > 235 && pixels[at + 1] > 235 && pixels[at + 2] > 220;
        }
    EXPECT_GT(paper, (top - bottom) * 40 / 3) << "the bubble's paper at its right end";
}

}  // namespace
