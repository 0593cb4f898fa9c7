// The music of the audio system on the sample package: fades driven by the game loop's frame time,
// switching pieces while fades run, pausing, and music that cannot start.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/AudioFixture.h"

namespace WorldTest {
namespace {

using Zeph::AudioStatus;

// Starts, switches, stops and pauses music through the audio system, then steps 0.1 s frames and
// compares each piece's volume, status and playback with values worked out by hand. A request
// takes one of three paths: a new piece gets an object and an entry in bgmDic, the current piece
// fades again in place, and a known piece that is not current restarts on its old object. A start
// that follows other music is delayed by 0.6 of the fade time, so many tests run past 1.8 s before
// they look.
constexpr uint32_t kTheme = 6;  // default volume 0.8
constexpr uint32_t kDaily = 3;  // default volume 0.7
// At the default music slider of 0.5.
constexpr float kThemeTarget = 0.4f;
constexpr float kDailyTarget = 0.35f;
// Wide enough for rounding gathered over dozens of frames, yet far below the theme's step of about
// 0.013 per frame in a 3 s fade.
constexpr float kTolerance = 1e-4f;

class MusicTest : public AudioFixture {
protected:
    // Reads the entry without a null check, unlike BgmVolume and BgmPlays, so the id must belong
    // to a known piece.
    AudioStatus Status(uint32_t id) const { return Audio().GetBgm(id)->status; }
    // The theme at its target, fading no more.
    void ThemeSettled() {
        // The 3 s fade gets half a second to spare. A failed ASSERT here leaves only this helper;
        // the calling test goes on.
        Audio().UpdateBgm(kTheme, 0, 3);
        Run(3.5);
        ASSERT_EQ(Status(kTheme), AudioStatus::Normal);
    }
};

class FadeInTest : public MusicTest, public ::testing::WithParamInterface<float> {};

TEST_P(FadeInTest, TheFirstPieceStartsAtOnceAndRisesToItsTargetAtTheFadeRate) {
    const float fade = GetParam();
    Audio().UpdateBgm(kTheme, 0, fade);
    EXPECT_TRUE(Logged("加载bgm：主题曲"));
    EXPECT_TRUE(Logged("播放Bgm：Music\\theme.wav"));
    ASSERT_NE(Root().Find("bgm/Music\\theme.wav【6】"), nullptr);
    ASSERT_EQ(Audio().currentBgm, Audio().GetBgm(kTheme));
    EXPECT_TRUE(BgmPlays(kTheme)) << "nothing played before, so nothing waits";
    EXPECT_FLOAT_EQ(BgmVolume(kTheme), 0);

    // 4 s of frames outlast the longest fade of 3 s. With a fade of 1.5 s, frame 6 is t = 0.6 and
    // expects 0.4 * 0.6 / 1.5 = 0.16; with a fade of 0 the target is expected from the first frame
    // on.
    for (int frame = 1; frame <= 40; ++frame) {
        engine->Step();
        const float t = frame * kFrame;
        const float expected = fade == 0 ? kThemeTarget : std::min(kThemeTarget, kThemeTarget * t / fade);
        ASSERT_NEAR(BgmVolume(kTheme), expected, kTolerance) << "at " << t << " s";
        // The last frame before the end is left out, since rounding may finish the fade there;
        // with a fade of 0 the status is not checked inside the loop at all.
        if (fade - t > kFrame) {
            ASSERT_EQ(Status(kTheme), AudioStatus::In) << "at " << t << " s";
        }
    }
    EXPECT_EQ(Status(kTheme), AudioStatus::Normal);
}

INSTANTIATE_TEST_SUITE_P(FadeTimes, FadeInTest, ::testing::Values(3.0f, 1.5f, 0.0f));

// Fade time 3 on both: the old piece is silent after 2 s, the new one starts at 1.8 s and is at its
// target at 4.8 s.
TEST_F(MusicTest, SwitchingFadesTheOldPieceOutWhileTheNewOneStartsLateAndFadesIn) {
    ThemeSettled();
    Audio().UpdateBgm(kDaily, 0, 3);
    EXPECT_TRUE(Logged("停止所有bgm"));
    EXPECT_EQ(Audio().currentBgm, Audio().GetBgm(kDaily));

    // The way out is 1.5 times as fast as the way in: 1.5 * 0.4 / 3 = 0.2 per second, so 0.4 is
    // gone after 2 s.
    const float themeOut = 1.5f * kThemeTarget / 3;
    const float dailyIn = kDailyTarget / 3;
    float dailyStarted = -1;  // the end of the first frame in which it played
    for (int frame = 1; frame <= 60; ++frame) {
        engine->Step();
        const float t = frame * kFrame;
        SCOPED_TRACE(testing::Message() << "at " << t << " s");
        ASSERT_NEAR(BgmVolume(kTheme), std::max(0.0f, kThemeTarget - themeOut * t), kTolerance);
        // Skips just the frame at 2.0 s, where rounding decides whether the piece has already
        // stopped.
        if (t < 1.95f || t > 2.05f) {
            ASSERT_EQ(BgmPlays(kTheme), t < 2);
        }
        if (Status(kTheme) == AudioStatus::Invalid) {
            ASSERT_FALSE(BgmPlays(kTheme)) << "silence stops it at once";
        }
        if (dailyStarted < 0 && BgmPlays(kDaily)) dailyStarted = t;
        if (dailyStarted < 0) {
            ASSERT_FLOAT_EQ(BgmVolume(kDaily), 0);
            continue;
        }
        // The frame in which the piece starts already carries one fade step, hence the extra
        // kFrame: at t = dailyStarted the volume is 0.35 / 3 * 0.1, about 0.012, not 0.
        ASSERT_NEAR(BgmVolume(kDaily), std::min(kDailyTarget, dailyIn * (t - dailyStarted + kFrame)),
                    kTolerance);
    }
    EXPECT_GE(dailyStarted, 1.8f - kTolerance);
    EXPECT_LE(dailyStarted, 1.9f + kTolerance) << "0.6 of the fade time, counted in physics steps";
    EXPECT_EQ(Status(kTheme), AudioStatus::Invalid);
    EXPECT_EQ(Status(kDaily), AudioStatus::Normal);
}

struct Refade {
    // Added to the piece's default volume before the slider is applied.
    float offset;
    float fade;
    float target;
    int frames;  // until it is there
};

class RefadeTest : public MusicTest, public ::testing::WithParamInterface<Refade> {};

TEST_P(RefadeTest, TheCurrentPieceFadesAgainToItsNewTargetWithoutASecondSource) {
    const Refade c = GetParam();
    ThemeSettled();
    Audio().UpdateBgm(kTheme, c.offset, c.fade);
    EXPECT_TRUE(Logged("bgm【主题曲】正在播放，重新淡入"));
    EXPECT_EQ(Audio().bgmDic.Count(), 1u);
    // For the one-frame case this steps nothing, so the status is read straight after the request.
    // In the other case three frames reach about 0.479, still short of 0.5.
    engine->Step(c.frames - 1);
    EXPECT_EQ(Status(kTheme), AudioStatus::In);
    engine->Step();
    EXPECT_NEAR(BgmVolume(kTheme), c.target, kTolerance);
    EXPECT_EQ(Status(kTheme), AudioStatus::Normal);
    EXPECT_TRUE(BgmPlays(kTheme)) << "it never stopped";
}

// Targets (0.8 + offset) * 0.5. Up from 0.4 at 0.5 / 1.9 per second, there in the fourth frame; a lower
// target is taken on the next frame.
INSTANTIATE_TEST_SUITE_P(Offsets, RefadeTest,
                         ::testing::Values(Refade{0.2f, 1.9f, 0.5f, 4}, Refade{-0.4f, 3, 0.2f, 1}));

TEST_F(MusicTest, SwitchingBackFindsTheOldPieceSoOnlyTheOtherFadesOutAndTheOldOneRestartsLate) {
    ThemeSettled();
    Audio().UpdateBgm(kDaily, 0, 3);
    // By now the theme, silent after 2 s, has stopped, and the daily piece, started by 1.9 s, is
    // still fading in.
    Run(2.5);
    ASSERT_FALSE(BgmPlays(kTheme));
    ASSERT_TRUE(BgmPlays(kDaily));

    Audio().UpdateBgm(kTheme, 0, 3);
    EXPECT_TRUE(Logged("bgm【主题曲】已存在，重新播放"));
    EXPECT_EQ(Audio().currentBgm, Audio().GetBgm(kTheme));
    EXPECT_EQ(Status(kTheme), AudioStatus::Normal);
    EXPECT_EQ(Status(kDaily), AudioStatus::Out);
    EXPECT_EQ(Audio().bgmDic.Count(), 2u) << "the known object is reused";
    // Just short of the 1.8 s delay; the next 0.2 s carry it over, whichever of the two possible
    // frames the start falls in.
    Run(1.7);
    EXPECT_FALSE(BgmPlays(kTheme)) << "still waiting for the other piece to fade";
    Run(0.2);
    ASSERT_TRUE(BgmPlays(kTheme));
    EXPECT_LT(Audio().GetBgm(kTheme)->source->Time(), 0.25) << "from its beginning";
    // From where its fade-out left it (silence), with its own earlier target and rate: 2.1 or 2.2 s of
    // fading by now, as the start fell in the frame at 1.8 or 1.9 s.
    Run(2.0);
    // The middle of the two possible results: 2.1 s of fading gives 0.28 and 2.2 s gives about
    // 0.293, and the tolerance of 0.008 takes in both.
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget * 2.15f / 3, kThemeTarget * 0.06f / 3);
    Run(1.5);
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget, kTolerance);
    EXPECT_FALSE(BgmPlays(kDaily));
}

TEST_F(MusicTest, AfterStopAllTheSamePieceIsAKnownOneRestartedLateNotARefade) {
    ThemeSettled();
    Audio().StopAllBgm();
    EXPECT_EQ(Audio().currentBgm, nullptr);
    Run(1.0);
    // One second of fading out at 0.2 per second takes 0.4 down to 0.2.
    ASSERT_NEAR(BgmVolume(kTheme), 0.2f, kTolerance);

    // StopAllBgm cleared currentBgm but kept the entry, which is why the theme counts as known and
    // not as playing.
    Audio().UpdateBgm(kTheme, 0, 3);
    EXPECT_TRUE(Logged("bgm【主题曲】已存在，重新播放"));
    EXPECT_FALSE(Logged("bgm【主题曲】正在播放，重新淡入"));
    Run(1.0);
    EXPECT_NEAR(BgmVolume(kTheme), 0.2f, kTolerance) << "held where the fade-out left it";
    Run(1.0);
    EXPECT_GT(BgmVolume(kTheme), 0.2f);
    Run(2.0);
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget, kTolerance);
}

TEST_F(MusicTest, MusicPlayedAsAClipIsKnownButNotCurrentAndKeepsItsObject) {
    Engine::AudioSource* source =
        Audio().PlayClip(kDaily, "Music\\daily.wav", 0.7f, true, Zeph::EAudioType::背景音, 0);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Root().Find("bgm/Music\\daily.wav【3】"), &source->GetTransform());
    EXPECT_EQ(Audio().currentBgm, nullptr);
    EXPECT_EQ(Status(kDaily), AudioStatus::In);
    EXPECT_TRUE(source->IsPlaying());
    Run(1.0);
    EXPECT_NEAR(BgmVolume(kDaily), 0.05f, kTolerance) << "at the default rate of 0.05 per second";

    // A second request for the same id reuses the source, sets its volume back to 0 and replaces
    // the target: 0.4 * 0.5 = 0.2.
    EXPECT_EQ(Audio().PlayClip(kDaily, "Music\\daily.wav", 0.4f, true, Zeph::EAudioType::背景音, 0), source);
    EXPECT_EQ(Audio().bgmDic.Count(), 1u);
    EXPECT_FLOAT_EQ(BgmVolume(kDaily), 0);
    EXPECT_NEAR(Audio().GetBgm(kDaily)->targetVolume, 0.2f, kTolerance);
}

TEST_F(MusicTest, ClearingTheMusicForgetsEveryPieceAndItsObject) {
    ThemeSettled();
    Audio().UpdateBgm(kDaily, 0, 3);
    // The daily piece is still waiting for its delayed start here; the 2 s run below goes past
    // that moment.
    Audio().ClearAllBgm();
    EXPECT_TRUE(Logged("清除所有bgm"));
    EXPECT_TRUE(Audio().bgmDic.Empty());
    EXPECT_EQ(Audio().currentBgm, nullptr);
    Run(2.0);
    EXPECT_EQ(Root().Find("bgm")->ChildCount(), 0u);
    EXPECT_EQ(Voices(), 0u) << "the delayed start found no current piece";
}

TEST_F(MusicTest, PausingHoldsThePlaybackWhileTheFadeGoesOn) {
    Audio().UpdateBgm(kTheme, 0, 3);
    Run(1.0);
    Audio().PauseBgm();
    EXPECT_TRUE(Logged("暂停bgm"));
    EXPECT_FALSE(BgmPlays(kTheme));
    Run(1.0);
    const auto& source = Audio().GetBgm(kTheme)->source;
    // Playback stands at the 1 s it had reached before the pause, while the volume has moved on to
    // two thirds of the target.
    EXPECT_NEAR(source->Time(), 1.0, 1e-6);
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget * 2 / 3, kTolerance) << "the fader runs on game time";
    Audio().ResumeBgm();
    EXPECT_TRUE(Logged("恢复bgm"));
    Run(0.5);
    EXPECT_TRUE(BgmPlays(kTheme));
    EXPECT_NEAR(source->Time(), 1.5, 1e-6);

    // Without current music there is nothing to pause.
    Audio().StopAllBgm();
    // StopAllBgm left no current piece, so this call neither stops the fading theme nor adds a
    // second log line.
    Audio().PauseBgm();
    EXPECT_TRUE(BgmPlays(kTheme));
    EXPECT_EQ(Logged("暂停bgm", Engine::LogType::Log), 1);
}

TEST_F(MusicTest, GamePauseFreezesTheFadeButNotThePlayback) {
    Audio().UpdateBgm(kTheme, 0, 3);
    Run(1.0);
    Zeph::TimerService::Instance().GamePause(true);
    Run(1.0);
    // The game pause is the reverse of PauseBgm: the volume waits at one third of the target while
    // the source plays on to 2 s.
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget / 3, kTolerance);
    EXPECT_NEAR(Audio().GetBgm(kTheme)->source->Time(), 2.0, 1e-6);
    Zeph::TimerService::Instance().GamePause(false);
    Run(1.0);
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget * 2 / 3, kTolerance);
}

TEST_F(MusicTest, MovingTheMusicSliderChangesTheVolumeAtOnceButTheFadeEndsAtItsOldTarget) {
    Audio().UpdateBgm(kTheme, 0, 3);
    Run(1.0);
    Settings().volumeBgm = 1.0f;
    Audio().UpdateBgmVolum();
    EXPECT_NEAR(BgmVolume(kTheme), 0.8f, kTolerance);
    // The fade kept the target of 0.4 it was started with. The volume of 0.8 is now above it, so
    // the next frame drops it there and ends the fade.
    engine->Step();
    EXPECT_NEAR(BgmVolume(kTheme), kThemeTarget, kTolerance);
    EXPECT_EQ(Status(kTheme), AudioStatus::Normal);
}

TEST_F(MusicTest, AnIdWithoutARowStartsNothingButTheOldPieceStillFadesOut) {
    ThemeSettled();
    // With no row there is no name either, so the log shows the id. The old piece has been told to
    // fade out all the same.
    Audio().UpdateBgm(999, 0, 3);
    EXPECT_TRUE(Logged("加载bgm：999"));
    EXPECT_EQ(Audio().currentBgm, nullptr);
    EXPECT_EQ(Audio().bgmDic.Count(), 1u);
    Run(3.0);
    EXPECT_EQ(Status(kTheme), AudioStatus::Invalid);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(MusicTest, WithoutAnAudioRootNoMusicStarts) {
    // Root() dereferences the audio parent, so it must not be called after this line.
    engine->GetWorld().DestroyImmediate(Root().GetSceneObject());
    Audio().UpdateBgm(kTheme, 0, 3);
    EXPECT_EQ(Audio().currentBgm, nullptr);
    EXPECT_TRUE(Audio().bgmDic.Empty());
    Run(1.0);
    EXPECT_EQ(Voices(), 0u);
}

}  // namespace
}  // namespace WorldTest
