// The sprite flip-books on the physics step: what each step shows in every play mode, how a run ends,
// the composed frame list, a chain of flip-books, and the looping marker stopped and continued.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "engine/assets/FolderSource.h"
#include "engine/scene/Templates.h"
#include "support/PngHeader.h"
#include "support/TempFolder.h"
#include "world/effects/ComposeArrayAnimation.h"
#include "world/effects/EffectsFixture.h"
#include "world/effects/IconArrayAnimation.h"
#include "world/effects/MultiArrayAnimation.h"
#include "world/effects/SpriteArrayAnimation.h"

namespace EffectsTest {
namespace {

// Fifty frames a second: with one physics step a frame, every step is one interval.
constexpr int32_t kEveryStep = 50;

// Start hands back a flip-book that has already spent one physics step, so the first entry of a
// later Trace is the first step on which a picture can show. It sets frameRate to one picture a
// step before the settings run, so a case may still override it.
class SpriteArrayAnimationTest : public EffectsFixture {
protected:
    // Switched on and past its first frame, so the next step is its first.
    template <class T = SpriteArrayAnimation>
    T& Start(Engine::SceneObject& object, const std::string& frames, void (*settings)(T&) = nullptr,
             std::vector<std::shared_ptr<Engine::Texture>> closing = {}) {
        T& animation = object.AddComponent<T>();
        animation.spriteArr = Pictures(frames);
        // addtitionArr is named only for ComposeArrayAnimation; the branch has to be discarded at
        // compile time or Start would not build for the other types. For those, closing is
        // ignored.
        if constexpr (std::is_same_v<T, ComposeArrayAnimation>) animation.addtitionArr = std::move(closing);
        animation.frameRate = kEveryStep;
        if (settings) settings(animation);
        // The pictures and settings are in place before the object is switched on, so the step
        // below already runs with them.
        object.SetActive(true);
        engine->Step(1, kStep);
        return animation;
    }
};

// One row of the play-mode table. A null settings keeps the component's defaults, and a pause of 0
// means the length of the blanks is not checked.
struct PlayCase {
    const char* name;
    const char* frames;
    void (*settings)(SpriteArrayAnimation&);
    int steps;
    const char* shown;  // one entry a step; runs of ten or more blank steps read as "…"
    bool ended;
    float pause;  // seconds of the longest blank run, when it is a pause
};

// Runs of blank steps long enough to be a pause read as one "…".
std::string Folded(const std::string& trace, int* longestBlank) {
    // Runs shorter than ten stay as single dashes, so short timings are compared exactly: "a - -
    // b" comes back unchanged, while fifty dashes between d and d become one "…". longestBlank
    // gets the longest run of either kind, in steps.
    std::istringstream in(trace);
    std::string token, out;
    int blanks = 0;
    *longestBlank = 0;
    const auto flush = [&] {
        if (blanks >= 10) out += (out.empty() ? "" : " ") + std::string("…");
        else
            for (int i = 0; i < blanks; ++i) out += (out.empty() ? "" : " ") + std::string("-");
        *longestBlank = std::max(*longestBlank, blanks);
        blanks = 0;
    };
    while (in >> token) {
        if (token == "-") {
            ++blanks;
            continue;
        }
        flush();
        out += (out.empty() ? "" : " ") + token;
    }
    // Blanks at the end have no token after them to write them out; without this call "a b c - -
    // -" would come back as "a b c".
    flush();
    return out;
}

// The fixture base already brings in the gtest test class, so the parameter comes through
// WithParamInterface rather than TestWithParam, which would bring it in a second time.
class PlayOutTest : public SpriteArrayAnimationTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayOutTest, EachStepShowsTheFrameItsSettingsReach) {
    const PlayCase& c = GetParam();
    Engine::SceneObject& object = Sprite("animation");
    int ends = 0;
    SpriteArrayAnimation& animation = Start(object, c.frames, c.settings);
    // Added after Start, which is early enough: no picture is expected before the first traced
    // step, so no end can have been missed.
    animation.endEvent.push_back(Engine::UIEventDelegate::Function([&](Engine::SceneObject&) { ++ends; }));
    int longestBlank = 0;
    EXPECT_EQ(Folded(Trace(RendererOf(object), c.steps), &longestBlank), c.shown);
    EXPECT_EQ(animation.stop, c.ended);
    EXPECT_EQ(ends, c.ended ? 1 : 0) << "the end callbacks run once";
    if (c.pause > 0) {
        // The pause may be off by one step either way: for one second at 0.02 s a step, 49 to 51
        // blanks pass.
        EXPECT_NEAR(static_cast<float>(longestBlank) * kStep, c.pause, 1.5f * kStep);
    }
}

// Each step count covers the whole run and some steps beyond it, to show that nothing follows. In
// the 70 steps of the played-out case, four pictures, about fifty blanks and four pictures back
// leave about twelve blanks, enough to fold into the closing "…".
INSTANTIATE_TEST_SUITE_P(
    Modes, PlayOutTest,
    ::testing::Values(
        PlayCase{"OnceEndsTheStepAfterItsLastFrame", "abc", nullptr, 6, "a b c - - -", true, 0},
        PlayCase{"PlayedOutPausesASecondThenPlaysBack", "abcd",
                 [](SpriteArrayAnimation& a) { a.hasOut = true; }, 70, "a b c d … d c b a …", true, 1},
        PlayCase{"AHeldFrameShowsForThreeIntervals", "abc",
                 [](SpriteArrayAnimation& a) {
                     // The index counts from zero, so 1 is b; the two extra intervals add to its
                     // own one, giving b three times.
                     a.stayIndex = 1;
                     a.stayCount = 2;
                 },
                 7, "a b b b c - -", true, 0},
        // Twenty frames a second. The delay counts from the full interval the first frame waits for: it
        // runs out at the sixth step, and the first frame shows one interval (three steps) later.
        PlayCase{"ADelayShowsNothingThenTheFirstFrameOneIntervalAfter", "ab",
                 [](SpriteArrayAnimation& a) {
                     a.delay = 0.16f;
                     a.frameRate = 20;
                 },
                 13, "- - - - - - - - a - - b -", true, 0},
        PlayCase{"ALoopNeverEnds", "ab", [](SpriteArrayAnimation& a) { a.loop = true; }, 6, "a b a b a b", false, 0},
        PlayCase{"ANegativeDelayHalts", "ab", [](SpriteArrayAnimation& a) { a.delay = -1; }, 6, "- - - - - -", false,
                 0},
        PlayCase{"AnEmptySlotShowsNothingAndTheRunGoesOn", "a_c", nullptr, 5, "a - c - -", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteArrayAnimationTest, AnEndedRunHidesOrRemovesItsObjectAsAsked) {
    Engine::SceneObject& hidden = Sprite("hidden");
    // The plus turns the lambda into a plain function pointer; from the lambda itself the compiler
    // could not deduce T.
    Start(hidden, "a", +[](SpriteArrayAnimation& a) { a.inactiveWhenStop = true; });
    Engine::SceneObject& removed = Sprite("removed");
    // The Ref turns false once the object is gone; the plain reference must not be touched after
    // the steps below.
    const Engine::Ref<Engine::SceneObject> removedRef(&removed);
    Start(removed, "a", +[](SpriteArrayAnimation& a) { a.destroyWhenStop = true; });
    engine->Step(3, kStep);
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(removedRef);
}

TEST_F(SpriteArrayAnimationTest, TheComposedListPlaysTwiceEndingOnItsClosingFrames) {
    struct Case {
        const char* frames;
        const char* closing;
        const char* shown;
    };
    // The frames are laid out twice and the closing ones overwrite the end: "abc" with "x" gives
    // abcabx. Closing frames longer than the list lose their beginning, so "a" with "xyz" has two
    // places and plays y z.
    const Case cases[] = {{"abc", "x", "a b c a b x -"}, {"ab", "xy", "a b x y -"}, {"a", "xyz", "y z -"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frames) + " + " + c.closing);
        Engine::SceneObject& object = Sprite("composed");
        auto& composed = Start<ComposeArrayAnimation>(object, c.frames, nullptr, Pictures(c.closing));
        // Works only for one-letter names parted by single spaces: "y z -" has 5 characters, so (5
        // + 1) / 2 = 3 steps.
        const int steps = static_cast<int>(std::string(c.shown).size() + 1) / 2;
        EXPECT_EQ(Trace(RendererOf(object), steps), c.shown) << "the object's own renderer, found by itself";
        EXPECT_TRUE(composed.stop);
        engine->GetWorld().DestroyImmediate(object);
    }
}

TEST_F(SpriteArrayAnimationTest, AChainPlaysEachInTurnAndEndsQuietlyAfterTheLast) {
    Engine::SceneObject& chain = engine->GetWorld().CreateObject("chain");
    // Kept off while the parts are added, so the chain first runs with its list complete.
    chain.SetActive(false);
    auto& multi = chain.AddComponent<MultiArrayAnimation>();
    for (const char* name : {"a", "b", "c"}) {
        Engine::SceneObject& part = Sprite(name, &chain.GetTransform());
        auto& animation = part.AddComponent<SpriteArrayAnimation>();
        animation.spriteArr = Pictures(name);
        animation.frameRate = kEveryStep;
        multi.animationArr.emplace_back(&animation);
        // Switched on itself, so the check below proves that the chain turned it off.
        part.SetActive(true);
    }
    chain.SetActive(true);
    for (const auto& part : multi.animationArr) EXPECT_FALSE(part->GetSceneObject().ActiveSelf()) << "off until its turn";

    // Gathers a letter only when the picture changes, so the order counts and not the timing.
    // Comparing the last character works because each path is a single letter; a part that is off
    // is skipped even if its renderer still holds a sprite.
    std::string played;
    for (int i = 0; i < 40; ++i) {
        engine->Step(1, kStep);
        for (const auto& part : multi.animationArr)
            if (const auto& sprite = RendererOf(part->GetSceneObject()).sprite;
                sprite && part->GetSceneObject().ActiveSelf() && (played.empty() || played.back() != sprite->Path()[0]))
                played += sprite->Path();
    }
    EXPECT_EQ(played, "abc");
    // One past the last of the three parts.
    EXPECT_EQ(multi.nowIndex, 3);
    for (const auto& part : multi.animationArr) {
        EXPECT_TRUE(part->stop);
        EXPECT_FALSE(part->GetSceneObject().ActiveSelf());
    }
}

TEST_F(SpriteArrayAnimationTest, TheMarkerLoopsRestsOnItsLastPictureWhenStoppedAndContinuesFromTheFirst) {
    Engine::SceneObject& object = Sprite("icon");
    // Built without Start, which would write a frameRate over the marker's own pace.
    auto& icon = object.AddComponent<IconArrayAnimation>();
    icon.spriteArr = Pictures("abc");
    object.SetActive(true);
    engine->Step(1, kStep);
    Engine::SpriteRenderer& renderer = RendererOf(object);
    // 0.03 s a picture: every second step.
    EXPECT_EQ(Trace(renderer, 8), "- a - b - c - a");
    // The trace above ended on a, yet the marker rests on c, the end of its list, not on the
    // picture it had reached.
    icon.Stop();
    EXPECT_EQ(Trace(renderer, 3), "c c c");
    icon.Continue();
    EXPECT_EQ(Trace(renderer, 4), "- a - b");
}

// A template naming a picture the package lacks still builds; the flip-book plays the pictures it has.
TEST_F(SpriteArrayAnimationTest, ATemplateWithAMissingPicturePlaysThePicturesItHas) {
    Engine::TempFolder art;
    // b.png is left out on purpose. Binary mode keeps the line-end bytes in the PNG signature
    // unchanged on every platform.
    for (const char* name : {"a.png", "c.png"}) std::ofstream(art.Path() / name, std::ios::binary) << EngineTest::PngHeader(4, 4);
    Engine::Runtime::Get().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(art.Path()));
    const nlohmann::json tree = {
        {"name", "animation"},
        {"components",
         {{{"class", "SpriteRenderer"}},
          {{"class", "Zeph.SpriteArrayAnimation"},
           {"fields",
            {{"frameRate", kEveryStep},
             {"spriteArr", {{{"asset", "a.png"}}, {{"asset", "b.png"}}, {{"asset", "c.png"}}}}}}}}}};
    Engine::SceneObject* object = Engine::Runtime::Get().GetTemplates().Instantiate(tree, nullptr, "test");
    ASSERT_NE(object, nullptr);
    auto* animation = object->GetComponent<SpriteArrayAnimation>();
    // The missing picture keeps its place as an empty slot, which is why a blank step stands
    // between a.png and c.png below.
    ASSERT_EQ(animation->spriteArr.size(), 3u);
    engine->Step(1, kStep);
    EXPECT_EQ(Trace(RendererOf(*object), 4), "a.png - c.png -");
    EXPECT_TRUE(animation->stop);
}

}  // namespace
}  // namespace EffectsTest
