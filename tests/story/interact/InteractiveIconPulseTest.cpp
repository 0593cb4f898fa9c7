// The marker of the focused interaction icon pulses through its pictures; an icon that loses the focus
// rests on its last picture and starts from its first when it gets the focus back.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "story/interact/InteractFixture.h"
#include "story/maps/InteractiveRoleObject.h"
#include "world/effects/IconArrayAnimation.h"

namespace StoryTest {
namespace {

using InteractiveIconPulseTest = InteractFixture;

TEST_F(InteractiveIconPulseTest, OnlyTheFocusedIconPulses) {
    SceneTriggerEvent& shelf = Thing(3202);
    Waiting(200501, 3202);
    WalkIn(clickRange);
    auto* icon = dynamic_cast<RoleObjectEvent*>(shelf.IconEvent());
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->isExecutable);
    IconArrayAnimation* pulse = icon->iconArrayAnimation.Get();
    ASSERT_NE(pulse, nullptr) << "the sample icon's marker carries its pulse";
    ASSERT_EQ(pulse->spriteArr.size(), 8u);
    Engine::SpriteRenderer& marker = *icon->icon;

    const auto shownOver = [&](int frames) {
        std::set<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine->Step();
            if (marker.sprite) shown.insert(marker.sprite->Path());
        }
        return shown;
    };
    EXPECT_EQ(shownOver(60).size(), 8u) << "a second shows every picture";

    PlayerEventListener::SetCurrentEvent(nullptr);
    EXPECT_TRUE(pulse->stop);
    const auto resting = shownOver(30);
    ASSERT_EQ(resting.size(), 1u);
    EXPECT_EQ(*resting.begin(), pulse->spriteArr.back()->Path());

    PlayerEventListener::SetCurrentEvent(icon);
    EXPECT_FALSE(pulse->stop);
    EXPECT_EQ(pulse->index, 0);
}

}  // namespace
}  // namespace StoryTest
