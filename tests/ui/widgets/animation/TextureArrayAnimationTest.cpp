// A picture sequence on a texture widget, stepped on the frame clock: which frame each step shows in
// every play mode, the stop of a single pass, the hold of a delay, pausing game time, frames picked by
// hand, and the sequence of a texture button following its focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/TableFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"
#include "ui/widgets/buttons/UITextureButton.h"

namespace WidgetTest {
namespace {

using namespace Zeph;

// A little over 1/24 s, so that a 24-frame animation moves on every step.
constexpr float kStep = 0.042f;

class TextureArrayAnimationTest : public DataTest::TableFixture {
protected:
    ~TextureArrayAnimationTest() override { Engine::Time::SetTimeScale(1); }

    // An active widget playing `count` frames named by their numbers; the settings apply before it
    // is enabled, as a template's do.
    TextureArrayAnimation& Make(int count, void (*settings)(TextureArrayAnimation&) = nullptr) {
        Engine::SceneObject& object = engine->GetWorld().CreateObject("animation");
        object.SetActive(false);
        widget = &object.AddComponent<Engine::UITexture>();
        auto& animation = object.AddComponent<TextureArrayAnimation>();
        for (int i = 0; i < count; ++i)
            animation.textureArr.push_back(
                std::make_shared<Engine::Texture>(std::to_string(i), std::vector<uint8_t>{}, 4, 4));
        if (settings) settings(animation);
        object.SetActive(true);
        return animation;
    }
    // The frame the widget shows, "-" for none.
    std::string Shown() const { return widget->GetTexture() ? widget->GetTexture()->Path() : "-"; }
    std::string Steps(int n) {
        std::string shown;
        for (int i = 0; i < n; ++i) {
            engine->Step(1, kStep);
            shown += (i ? " " : "") + Shown();
        }
        return shown;
    }

    Engine::UITexture* widget = nullptr;
};

struct PlayCase {
    const char* name;
    int count;
    void (*settings)(TextureArrayAnimation&);
    float timeScale;
    std::string shown;  // after each step
    bool playingAtEnd;
};

std::string Counting(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += (i ? " " : "") + std::to_string(i);
    return s;
}

class PlayModeTest : public TextureArrayAnimationTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayModeTest, EachStepShowsTheFrameItsModeReaches) {
    const PlayCase& c = GetParam();
    TextureArrayAnimation& animation = Make(c.count, c.settings);
    Engine::Time::SetTimeScale(c.timeScale);
    const int steps = static_cast<int>(std::count(c.shown.begin(), c.shown.end(), ' ')) + 1;
    EXPECT_EQ(Steps(steps), c.shown);
    EXPECT_EQ(animation.isPlay, c.playingAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PlayModeTest,
    ::testing::Values(
        PlayCase{"PingPong", 3, [](TextureArrayAnimation& a) { a.pingPang = true; }, 1, "0 1 2 1 0 1", true},
        PlayCase{"Loop", 3, [](TextureArrayAnimation& a) { a.Loop = true; }, 1, "0 1 2 0 1 2 0", true},
        // One pass of a second: the last frame, then the stop clears the picture.
        PlayCase{"OnceClearing", 24, [](TextureArrayAnimation& a) { a.clearOnStop = true; }, 1,
                 Counting(24) + " -", false},
        PlayCase{"OnceKeepingTheLastFrame", 3, nullptr, 1, "0 1 2 2 2", false},
        // The delay passes in three steps without a frame of its own; a negative one never passes.
        PlayCase{"Delayed", 3, [](TextureArrayAnimation& a) { a.delay = 0.1f; }, 1, "0 0 0 0 1 2", true},
        PlayCase{"HeldForGood", 3, [](TextureArrayAnimation& a) { a.delay = -1; }, 1, "0 0 0 0 0", true},
        PlayCase{"GameTimePaused", 3, [](TextureArrayAnimation& a) { a.Loop = true; }, 0, "0 1 2 0", true},
        // A single frame back and forth never reads past the end.
        PlayCase{"PingPongOfOne", 1, [](TextureArrayAnimation& a) { a.pingPang = true; }, 1, "0 0 0 0",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureArrayAnimationTest, AFrameSetByHandIsClampedAndShownAtOnce) {
    TextureArrayAnimation& animation = Make(30, [](TextureArrayAnimation& a) { a.delay = -1; });
    animation.SetIndex(4);
    EXPECT_EQ(Shown(), "-") << "nothing to show on before the widget is taken on the first frame";
    engine->Step();
    for (const auto& [asked, shown] :
         std::vector<std::pair<int, std::string>>{{-5, "0"}, {100, "29"}, {7, "7"}}) {
        animation.SetIndex(asked);
        EXPECT_EQ(Shown(), shown) << asked;
        EXPECT_EQ(animation.index, std::stoi(shown));
    }
}

// A texture button's sequence plays while the button is not focused; a button that looks unusable
// leaves it alone.
TEST_F(TextureArrayAnimationTest, ATextureButtonsSequencePlaysOnlyWhileTheButtonIsNotFocused) {
    struct Row {
        bool activeFlag, isFocus, pickOn, playingBefore, playingAfter;
    };
    const std::vector<Row> rows{{true, true, false, true, false},
                                {true, true, true, true, false},
                                {true, false, false, false, true},
                                {false, true, false, true, true},
                                {false, false, false, false, false}};
    for (const Row& row : rows) {
        TextureArrayAnimation& animation = Make(3);
        auto& button = animation.GetSceneObject().AddComponent<UITextureButton>();
        button.activeFlag = row.activeFlag;
        animation.isPlay = row.playingBefore;
        button.Focus(row.isFocus, row.pickOn);
        EXPECT_EQ(animation.isPlay, row.playingAfter) << row.activeFlag << row.isFocus << row.pickOn;
    }
}

}  // namespace
}  // namespace WidgetTest
