// The screen fades: the standard sequence's timeline, negative delays, paused time, the manual halves on
// both transitions, and the service's creation with and without its pictures.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/startup/ZephConfig.h"
#include "data/bundles/BundleFixture.h"
#include "data/resources/FlipService.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/PngHeader.h"

namespace ResourcesTest {
namespace {

using Zeph::FlipService;

// A binary fraction would hide steps that fall a hair short of the end.
constexpr float kFrame = 0.05f;

// Steps the fade and the wipe frame by frame and checks when they cover the screen, run the
// callback and reveal it again. Start comes first in each test: it packs the pictures, boots, and
// fills the pointers to the service and its two transitions, which are null before. Run then
// advances the frames and records the state after each, while the callback from Counting notes
// when it ran and how far the screen was covered. Times are game time since the end of Start.
class FlipServiceTest : public BundleTest::BundleFixture {
protected:
    // Several tests end with a fade still running or the screen still covered. The flags and the
    // time scale are static and would carry over into the next test.
    ~FlipServiceTest() override {
        FlipService::IsFlipping = false;
        Zeph::ZephConfig::loadedFlip = false;
        Engine::Time::SetTimeScale(1);
    }

    void Start(bool withPictures = true) {
        // The note keeps the package from being empty when the pictures are left out.
        std::vector<BundleTest::Source> sources{{"Texts/Note.txt", "note"}};
        if (withPictures) {
            sources.push_back({"Texture/bg_loading.png", EngineTest::PngHeader(1280, 720)});
            sources.push_back({"Templates/UI/texture/白底.png", EngineTest::PngHeader(4, 4)});
        }
        Pack(sources);
        Boot();
        FrameTime(kFrame);
        // Not 16:9, so the picture's frame shows where its width comes from.
        engine->Platform().SetScreenSize({1280, 1024});
        flip = &FlipService::Instance();
        fade = flip->fadeScreen.Get();
        wipe = flip->wipeScreen.Get();
        // Read last, so that Elapsed() does not include the time spent booting.
        start = Engine::Time::TimeSinceStart();
    }

    double Elapsed() const { return Engine::Time::TimeSinceStart() - start; }
    // The callback reads the fade's amount, not the wipe's, and refers to this fixture, so it is
    // meant for fades started after Start.
    FlipService::Callback Counting() {
        return [this] {
            calls.push_back(Elapsed());
            amountAtCall = fade->Amount();
        };
    }

    struct Sample {
        double t;
        float amount;
        bool flipping;
        bool overlay;
        bool picture;
        float pictureAlpha;
    };
    // Frames up to `seconds` after the start, each sampled after it ran.
    std::vector<Sample> Run(double seconds) {
        std::vector<Sample> samples;
        // Sums of 0.05 are not exact. Without the margin, a clock a hair below `seconds` would add
        // one frame too many.
        while (Elapsed() < seconds - 1e-6) {
            // The frame runs before the sample is taken, so the first sample is at 0.05 s and not
            // at 0; two seconds give 40 samples.
            Frames();
            const Engine::TransitionImage& picture = *fade->_loadingImage;
            samples.push_back({Elapsed(), fade->Amount(), FlipService::IsFlipping,
                               fade->Overlay()->ActiveSelf(), picture.Enabled(), picture.color.a});
        }
        return samples;
    }
    // The result -1 means that no sample matched. It lies far from any expected time, so the
    // comparison then fails.
    static double FirstTime(const std::vector<Sample>& samples,
                            const std::function<bool(const Sample&)>& holds) {
        for (const Sample& s : samples)
            if (holds(s)) return s.t;
        return -1;
    }

    FlipService* flip = nullptr;
    Zeph::FadeLoadingScreen* fade = nullptr;
    Engine::ScreenWipe* wipe = nullptr;
    double start = 0;
    std::vector<double> calls;
    // A covered amount lies between 0 and 1, so -1 shows that no callback has run.
    float amountAtCall = -1;
};

// The call is stored as a function so that different methods of the service can run through one
// timeline test.
struct StandardFade {
    const char* name;
    std::function<void(FlipService&, FlipService::Callback)> call;
    Engine::Color color;
    bool whiteTexture;  // else no texture
    // Whether the loading picture is shown over the cover.
    bool loading;
};
// GoogleTest finds this by argument type and prints the name; a struct without a printer would
// appear as raw bytes.
void PrintTo(const StandardFade& c, std::ostream* os) {
    *os << c.name;
}

class StandardFadeTest : public FlipServiceTest, public ::testing::WithParamInterface<StandardFade> {};

// At 0.05 s a frame, a half-second cover takes ten steps of 0.1. The screen is full at 0.5 s,
// where the callback runs, stays so until 0.7 s, and is uncovered in ten more steps from 0.75 to
// 1.2 s.
TEST_P(StandardFadeTest, CoversInHalfASecondRunsTheCallbackOnceAndUncoversFrom07To12Seconds) {
    Start();
    const StandardFade& c = GetParam();
    c.call(*flip, Counting());
    // These checks come before any frame has run: the flag, the overlay and the drawing are set
    // within the call itself.
    EXPECT_TRUE(FlipService::IsFlipping);
    EXPECT_TRUE(fade->Overlay()->ActiveSelf());
    EXPECT_EQ(fade->Shown().color, c.color);
    EXPECT_EQ(fade->Shown().texture, c.whiteTexture ? flip->whiteTexture : nullptr);

    const auto samples = Run(2.0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls.front(), 0.5, 1e-4) << "ten steps of 0.1";
    EXPECT_FLOAT_EQ(amountAtCall, 1.0f) << "the callback runs on a covered screen";
    for (const Sample& s : samples) {
        // The margins take in the sample at 0.5 s and leave out the one at 0.7 s, whichever way
        // the sums of 0.05 fall, so the samples from 0.5 to 0.65 s are checked.
        if (s.t > 0.5 - 1e-4 && s.t < 0.7 - 1e-4) {
            EXPECT_FLOAT_EQ(s.amount, 1.0f) << "covered at " << s.t;
        }
        if (s.t < 1.2 - 1e-4) {
            EXPECT_TRUE(s.flipping) << s.t;
            EXPECT_EQ(s.picture, c.loading) << s.t;
            // The picture's alpha follows the cover even in the colour fades, where the picture is
            // disabled.
            EXPECT_FLOAT_EQ(s.pictureAlpha, s.amount) << "fades with the cover at " << s.t;
        }
    }
    EXPECT_NEAR(FirstTime(samples, [](const Sample& s) { return s.t > 0.5 && s.amount < 1; }), 0.75, 1e-4)
        << "the reveal's first step follows the 0.7 s wait";
    // The tenth step of the reveal is at 0.75 + 9 × 0.05 = 1.2 s. The flag and the overlay must
    // both go off in that frame.
    EXPECT_NEAR(FirstTime(samples, [](const Sample& s) { return !s.flipping; }), 1.2, 1e-4);
    EXPECT_NEAR(FirstTime(samples, [](const Sample& s) { return !s.overlay; }), 1.2, 1e-4);
    EXPECT_EQ(fade->Shown().color, c.color) << "the reveal draws what the cover drew";
    EXPECT_FALSE(samples.back().picture);
    // The fades leave the other transition untouched.
    EXPECT_FLOAT_EQ(wipe->Amount(), 0.0f);
}

// The texture fade expects white with no texture plus the loading picture; the colour fades expect
// the white texture tinted in their colour and no picture.
INSTANTIATE_TEST_SUITE_P(Fades, StandardFadeTest,
                         ::testing::Values(StandardFade{"Texture",
                                                        [](FlipService& f, FlipService::Callback cb) {
                                                            f.FadeScreenTexture(cb);
                                                        },
                                                        Engine::Color::White(), false, true},
                                           StandardFade{"White",
                                                        [](FlipService& f, FlipService::Callback cb) {
                                                            f.FadeScreenColor(cb, Engine::Color::White());
                                                        },
                                                        Engine::Color::White(), true, false},
                                           StandardFade{"Black",
                                                        [](FlipService& f, FlipService::Callback cb) {
                                                            f.FadeScreenColor(cb, {0, 0, 0, 1});
                                                        },
                                                        Engine::Color(0, 0, 0, 1), true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlipServiceTest, TheLoadingPictureIsAScreenTall16By9Frame) {
    Start();
    // An empty callback is accepted; the fade starts all the same.
    flip->FadeScreenTexture({});
    const Engine::TransitionImage& picture = *fade->_loadingImage;
    EXPECT_TRUE(picture.Enabled());
    // 1024 × 16 / 9 is about 1820, wider than the 1280 screen. The height therefore sets the size,
    // and the sides run over the edges.
    EXPECT_NEAR(picture.size.x, 1024 * 16.0f / 9.0f, 1e-2);
    EXPECT_FLOAT_EQ(picture.size.y, 1024.0f);
    EXPECT_EQ(&picture.GetTransform(), fade->Overlay()->GetTransform().Find("bgLoading"));
}

TEST_F(FlipServiceTest, ANegativeDelayClearsTheFlagAtOnceAndNeverReveals) {
    Start();
    // The two halves last 0.5 s each and the delay is -1.
    flip->FadeScreen(Counting(), nullptr, Engine::Color::Black(), 0.5f, 0.5f, -1);
    // The flag is already clear while the cover is only starting, so it does not tell that this
    // fade is running.
    EXPECT_FALSE(FlipService::IsFlipping);
    // With a delay of 0 the reveal would have ended after 1 s, so three seconds are long enough to
    // show that none comes.
    const auto samples = Run(3.0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls.front(), 0.5, 1e-4);
    EXPECT_FLOAT_EQ(samples.back().amount, 1.0f);
    EXPECT_TRUE(samples.back().overlay);
}

TEST_F(FlipServiceTest, PausedGameTimeHoldsTheFadeAndItsDelay) {
    Start();
    flip->FadeScreenColor(Counting(), Engine::Color::White());
    // Three frames are 0.15 s, so the cover stands at about 0.3 when time stops.
    Frames(3);
    const float held = fade->Amount();
    Engine::Time::SetTimeScale(0);
    // At time scale 0 the clock behind Elapsed() stands still too. That is why the callback's time
    // below is still 0.5 s, although 100 frames passed in between.
    Frames(100);
    EXPECT_FLOAT_EQ(fade->Amount(), held);
    EXPECT_TRUE(calls.empty());
    Engine::Time::SetTimeScale(1);
    // Runs on from 0.15 s to 1.3 s on the same clock, past the end of the reveal at 1.2 s.
    Run(1.3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls.front(), 0.5, 1e-4);
    EXPECT_FALSE(FlipService::IsFlipping);
}

struct ManualHalves {
    const char* name;
    bool wipe;
};
void PrintTo(const ManualHalves& c, std::ostream* os) {
    *os << c.name;
}

class ManualHalvesTest : public FlipServiceTest, public ::testing::WithParamInterface<ManualHalves> {
protected:
    // The two transitions have different classes, so one side is cast to the shared base to give
    // the conditional expression a common type.
    Engine::ScreenTransition& Own() {
        return GetParam().wipe ? static_cast<Engine::ScreenTransition&>(*wipe) : *fade;
    }
    Engine::ScreenTransition& Other() {
        return GetParam().wipe ? static_cast<Engine::ScreenTransition&>(*fade) : *wipe;
    }
    void In(FlipService::Callback callback, const Engine::Color& color) {
        if (GetParam().wipe)
            flip->WipeScreenIn(std::move(callback), color, mask, 0.5f);
        else
            flip->FadeScreenIn(std::move(callback), color, mask, 0.5f);
    }
    void Out(const Engine::Color& color) {
        if (GetParam().wipe)
            flip->WipeScreenOut(color, mask, 0.5f);
        else
            flip->FadeScreenOut(color, mask, 0.5f);
    }
    // The cover test sets this after Start, because the white texture comes from the service. The
    // reveal test leaves it as it is.
    FlipService::TexturePtr mask;
};

TEST_P(ManualHalvesTest, CoverThenRevealWithTheFlagSetOnlyBetweenTheTwoCalls) {
    Start();
    mask = flip->whiteTexture;
    int covered = 0;
    In([&] { ++covered; }, Engine::Color::Black());
    EXPECT_TRUE(FlipService::IsFlipping);
    EXPECT_EQ(Own().Shown().texture, mask);
    // Stepping stops at the frame in which the callback ran, so the time below is that of the
    // callback. The limit of 20 frames is twice what the cover needs.
    ASSERT_TRUE(engine->StepUntil([&] { return covered > 0; }, 20));
    EXPECT_NEAR(Elapsed(), 0.5, 1e-4);
    EXPECT_FLOAT_EQ(Own().Amount(), 1.0f);
    // Half a second without a request: a manual cover has no delay after which it reveals by
    // itself.
    Frames(10);
    EXPECT_TRUE(FlipService::IsFlipping) << "covered until the reveal is asked for";

    Out(Engine::Color::White());
    EXPECT_FALSE(FlipService::IsFlipping) << "cleared when the reveal starts, not when it ends";
    EXPECT_EQ(Own().Shown().color, Engine::Color::White());
    // Nine of the ten steps leave about 0.1 of the cover, so the overlay must still be active; the
    // tenth step brings it to 0 and hides it.
    Frames(9);
    EXPECT_GT(Own().Amount(), 0.0f);
    EXPECT_TRUE(Own().Overlay()->ActiveSelf());
    Frames();
    EXPECT_FLOAT_EQ(Own().Amount(), 0.0f);
    EXPECT_FALSE(Own().Overlay()->ActiveSelf());
    EXPECT_EQ(covered, 1) << "the reveal leaves the cover's callback alone";
    EXPECT_FLOAT_EQ(Other().Amount(), 0.0f);
    EXPECT_FALSE(Other().Overlay()->ActiveSelf());
}

TEST_P(ManualHalvesTest, ARevealWithoutACoverJumpsToCoveredFirst) {
    Start();
    Out(Engine::Color::Black());
    // No frame has run yet, so the jump to full cover happens inside the call.
    EXPECT_FLOAT_EQ(Own().Amount(), 1.0f);
    EXPECT_TRUE(Own().Overlay()->ActiveSelf());
    Frames();
    // One frame takes away 0.05 / 0.5 = 0.1; the nine frames after it finish the reveal.
    EXPECT_NEAR(Own().Amount(), 0.9f, 1e-5);
    Frames(9);
    EXPECT_FALSE(Own().Overlay()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Transitions, ManualHalvesTest,
                         ::testing::Values(ManualHalves{"Fade", false}, ManualHalves{"Wipe", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class FlipCreationTest : public FlipServiceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FlipCreationTest, LoadsItsPicturesOrReportsThemAndTellsTheStartUp) {
    const bool present = GetParam();
    Start(present);
    EXPECT_TRUE(Zeph::ZephConfig::loadedFlip);
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(wipe, nullptr);
    // The fade is a component on the service's own scene object.
    EXPECT_EQ(&fade->GetSceneObject(), &flip->GetSceneObject());
    EXPECT_FALSE(fade->Overlay()->ActiveSelf());
    EXPECT_FALSE(wipe->Overlay()->ActiveSelf());
    const Engine::TransitionImage& picture = *fade->_loadingImage;
    // The picture's object is made even when its texture did not load, so a fade can use it
    // without checking first.
    EXPECT_EQ(picture.GetSceneObject().Name(), "bgLoading");
    EXPECT_FALSE(picture.Enabled());
    EXPECT_EQ(picture.texture != nullptr, present);
    EXPECT_EQ(flip->whiteTexture != nullptr, present);
    if (present) {
        // The two files were packed with different widths, so 1280 and 4 also show that the
        // textures were not swapped.
        EXPECT_EQ(picture.texture->Width(), 1280);
        EXPECT_EQ(flip->whiteTexture->Width(), 4);
    }
    // Each message repeats the path as the service writes it, one with a backslash and one with
    // slashes. With the pictures present, neither may be logged.
    EXPECT_EQ(engine.Logged("加载Texture资源错误：Texture\\bg_loading.png"), !present);
    EXPECT_EQ(engine.Logged("加载Texture资源错误：Templates/UI/texture/白底.png"), !present);

    // Without its white texture, a colour fade draws the plain colour.
    flip->FadeScreenColor({}, Engine::Color::Black());
    // Both sides are null in the missing case, so the comparison holds with and without the
    // picture.
    EXPECT_EQ(fade->Shown().texture, flip->whiteTexture);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FlipCreationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Present" : "Missing"; });

}  // namespace
}  // namespace ResourcesTest
