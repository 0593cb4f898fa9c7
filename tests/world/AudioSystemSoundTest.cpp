// Effects, map sounds and voice clips of the audio system on the sample package: where they live, how
// long, the player's sliders, the option-switch interval, and requests that can play nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "world/AudioFixture.h"

namespace WorldTest {
namespace {

using Zeph::AudioSystem;
using Zeph::EAudioType;

// Plays effects, map sounds and voice clips through the audio system and follows each source's
// volume, its list entry and its object under the audio root. The duration argument and the kind
// of sound decide how long an object lives, and each kind has its own slider and list. Sources
// with a duration of -1 stay until ClearAudio, which lets the volume tests hold on to them.
// Objects are watched through engine references that turn false on destruction, and some of them
// go only when a later frame runs.
constexpr uint32_t kThunder = 5;  // effect, default volume 1, 1.5 s
constexpr uint32_t kClick = 304;  // effect, default volume 0.8
constexpr uint32_t kRain = 103;   // map sound, default volume 0.6
constexpr uint32_t kTick = 316;   // the option switch, default volume 0.6
constexpr float kTolerance = 1e-5f;

class SoundTest : public AudioFixture {
protected:
    // Take the reference while the source is alive: it can still be tested after the object is
    // destroyed, when the raw source pointer would dangle.
    static Engine::Ref<Engine::SceneObject> ObjectOf(Engine::AudioSource* source) {
        return source ? &source->GetSceneObject() : nullptr;
    }
    // Voices name their clip directly and use id 0. The 0.8 is the volume before the dialog
    // slider, so the default slider of 0.5 gives 0.4.
    static Engine::AudioSource* Voice(const std::string& clip) {
        return Audio().PlayClip(0, clip, 0.8f, false, EAudioType::配音, 0);
    }
};

struct Lifetime {
    const char* name;
    // 0 means the clip's own length, a positive number of seconds means that long, and a negative
    // one means until cleared.
    float duration;
    bool gamePaused;
    bool loops;
    double aliveAt;  // seconds
    double goneAt;   // seconds; 0: kept until cleared
};

class LifetimeTest : public SoundTest, public ::testing::WithParamInterface<Lifetime> {};

TEST_P(LifetimeTest, AnEffectLivesForItsDurationOrItsClip) {
    const Lifetime c = GetParam();
    // The pause comes before the request, so the effect's whole life falls into stopped game time.
    if (c.gamePaused) Zeph::TimerService::Instance().GamePause(true);
    Engine::AudioSource* source =
        Audio().PlayClipByVolumeOffset(kThunder, 0, false, EAudioType::音效, c.duration);
    ASSERT_NE(source, nullptr);
    const auto object = ObjectOf(source);
    EXPECT_EQ(object->GetTransform().Parent(), &Root());
    EXPECT_EQ(object->Name(), "Sound\\thunder.wav");
    // The request passes false for looping in each case; the 2.5 s case loops all the same,
    // because its time outlasts the 1.5 s clip.
    EXPECT_EQ(source->Loop(), c.loops);
    Run(c.aliveAt);
    ASSERT_TRUE(object);
    if (c.loops) {
        EXPECT_TRUE(source->IsPlaying()) << "past its clip's end";
    }
    if (c.goneAt > 0) {
        // Each pair of times brackets the end by 0.1 s: 1.4 and 1.6 around the clip's 1.5 s, 2.4
        // and 2.6 around the requested 2.5 s.
        Run(c.goneAt - c.aliveAt);
        EXPECT_FALSE(object);
        return;
    }
    // Only the case kept until cleared gets here, 5 s in and long after its clip has ended. The
    // list empties at once; the object is checked one frame later.
    Audio().ClearAudio();
    EXPECT_TRUE(Logged("清除所有音效"));
    EXPECT_TRUE(Audio().systemEffectList.empty());
    engine->Step();
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Durations, LifetimeTest,
                         ::testing::Values(Lifetime{"clip", 0, false, false, 1.4, 1.6},
                                           Lifetime{"looped_for_a_while", 2.5f, false, true, 2.4, 2.6},
                                           Lifetime{"until_cleared", -1, false, false, 5.0, 0},
                                           Lifetime{"clip_in_real_time_while_game_time_stands", 0, true,
                                                    false, 1.4, 1.6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Member pointers let one test body run for each channel: the slider to move, the call that
// applies it and the list that holds the sources.
struct Channel {
    const char* name;
    float Zeph::SystemSave::*slider;
    void (AudioSystem::*reapply)();
    std::vector<Zeph::AudioInfo> AudioSystem::*list;
};

class SliderTest : public SoundTest, public ::testing::WithParamInterface<Channel> {};

// One source per channel, each slider at its own value; moving one slider and re-applying all of them
// changes only that channel's source.
TEST_P(SliderTest, AMovedSliderReachesThePlayingSourcesOfItsChannelOnly) {
    const Channel c = GetParam();
    // Three different values, so a source that followed the wrong slider would show a wrong
    // volume.
    Settings().volumeEffect = 0.6f;
    Settings().volumeBgm = 0.2f;
    Settings().volumeDialog = 0.9f;
    Engine::AudioSource* effect = Audio().PlayClipByVolumePercent(kClick, 1, false, EAudioType::音效, -1);
    Engine::AudioSource* map = Audio().PlayClipByVolumePercent(kRain, 1, true, EAudioType::场景音, -1);
    Engine::AudioSource* voice = Voice("Sound\\thunder.wav");
    ASSERT_TRUE(effect && map && voice);
    EXPECT_NEAR(effect->Volume(), 0.8f * 0.6f, kTolerance);
    // Map sounds follow the music slider, not the effect slider: 0.6 * 0.2 = 0.12.
    EXPECT_NEAR(map->Volume(), 0.6f * 0.2f, kTolerance);
    EXPECT_NEAR(voice->Volume(), 0.8f * 0.9f, kTolerance);

    Settings().*c.slider = 0.25f;
    for (auto reapply : {&AudioSystem::UpdateSystemEffectVolum, &AudioSystem::UpdateMapEffectVolum,
                         &AudioSystem::UpdateDialogVolum})
        (Audio().*reapply)();
    // The list pointer tells which channel is under test, and so which one of the three
    // expectations below uses the moved slider. For effects that is 0.8 * 0.25 = 0.2 in place of
    // 0.48, with the other two unchanged.
    const bool effects = c.list == &AudioSystem::systemEffectList;
    const bool maps = c.list == &AudioSystem::mapEffectList;
    const bool voices = c.list == &AudioSystem::dialogList;
    EXPECT_NEAR(effect->Volume(), 0.8f * (effects ? 0.25f : 0.6f), kTolerance);
    EXPECT_NEAR(map->Volume(), 0.6f * (maps ? 0.25f : 0.2f), kTolerance);
    EXPECT_NEAR(voice->Volume(), 0.8f * (voices ? 0.25f : 0.9f), kTolerance);

    // A source destroyed elsewhere leaves its list when the slider is next applied.
    std::vector<Zeph::AudioInfo>& list = Audio().*c.list;
    // Exactly one entry proves that the source sits in its own channel's list, and makes front()
    // below valid.
    ASSERT_EQ(list.size(), 1u);
    engine->GetWorld().DestroyImmediate(list.front().source->GetSceneObject());
    (Audio().*c.reapply)();
    EXPECT_TRUE(list.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Channels, SliderTest,
    ::testing::Values(Channel{"effects", &Zeph::SystemSave::volumeEffect,
                              &AudioSystem::UpdateSystemEffectVolum, &AudioSystem::systemEffectList},
                      Channel{"map_sounds", &Zeph::SystemSave::volumeBgm, &AudioSystem::UpdateMapEffectVolum,
                              &AudioSystem::mapEffectList},
                      Channel{"voices", &Zeph::SystemSave::volumeDialog, &AudioSystem::UpdateDialogVolum,
                              &AudioSystem::dialogList}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, SilencingMutesEffectsAndMapSoundsAndRestoresThemFromTheSliders) {
    Engine::AudioSource* effect = Audio().PlayClipByVolumePercent(kClick, 1, false, EAudioType::音效, -1);
    Engine::AudioSource* map = Audio().PlayClipByVolumePercent(kRain, 1, true, EAudioType::场景音, -1);
    Engine::AudioSource* voice = Voice("Sound\\thunder.wav");
    Audio().SilenceAllEffect(true);
    EXPECT_EQ(effect->Volume(), 0);
    EXPECT_EQ(map->Volume(), 0);
    // Voices are not silenced: 0.8 times the default dialog slider of 0.5.
    EXPECT_NEAR(voice->Volume(), 0.4f, kTolerance);
    // Moved while the sounds are silent. The effect comes back at 0.8 * 1 and not at its earlier
    // 0.4, so the volume is worked out anew rather than remembered; the map sound returns to 0.6 *
    // 0.5 = 0.3.
    Settings().volumeEffect = 1;
    Audio().SilenceAllEffect(false);
    EXPECT_NEAR(effect->Volume(), 0.8f, kTolerance);
    EXPECT_NEAR(map->Volume(), 0.3f, kTolerance);
}

TEST_F(SoundTest, ClearingSoundsLeavesTheMusicPlaying) {
    Audio().UpdateBgm(6, 0, 3);
    const auto effect = ObjectOf(Audio().PlayClipByVolumePercent(kClick, 1, false, EAudioType::音效, -1));
    const auto map = ObjectOf(Audio().PlayClipByVolumePercent(kRain, 1, true, EAudioType::场景音, -1));
    const auto voice = ObjectOf(Voice("Sound\\thunder.wav"));
    ASSERT_TRUE(effect && map && voice);
    // The music and the three sounds; after the clearing only the music is left.
    EXPECT_EQ(Voices(), 4u);
    Audio().ClearAudio();
    engine->Step();
    EXPECT_FALSE(effect || map || voice);
    EXPECT_TRUE(Audio().mapEffectList.empty() && Audio().dialogList.empty());
    EXPECT_EQ(Voices(), 1u);
    EXPECT_TRUE(Audio().currentBgm->source->IsPlaying());
}

TEST_F(SoundTest, AVoiceClipEndsWithItsClipInGameTimeEvenWhenStartedWhileItStands) {
    Zeph::TimerService::Instance().GamePause(true);
    const auto voice = ObjectOf(Voice("Sound\\thunder.wav"));
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->GetTransform().Parent(), &Root());
    // Twice the length of the 1.5 s clip, so a destroy timed in real time would have happened by
    // now.
    Run(3.0);
    EXPECT_TRUE(voice) << "unlike an effect's, its destroy waits for game time";
    Zeph::TimerService::Instance().GamePause(false);
    // Game time starts to count only here, and 1.6 s is just past the clip's length.
    Run(1.6);
    EXPECT_FALSE(voice);
}

TEST_F(SoundTest, TheOptionSwitchSoundPlaysAtMostOncePerTenthOfASecond) {
    Run(1.0);  // the interval also runs from start-up
    // Frames of half the interval: the first step lands inside the 0.1 s, the second at its end.
    engine->Platform().SetFrameTime(0.05f);
    EXPECT_NE(Audio().PlayClipByVolumePercent(kTick, 1, false, EAudioType::音效, 0), nullptr);
    engine->Step();
    EXPECT_EQ(Audio().PlayClipByVolumePercent(kTick, 1, false, EAudioType::音效, 0), nullptr);
    EXPECT_NE(Audio().PlayClipByVolumeOffset(kTick, 0, false, EAudioType::音效, 0), nullptr)
        << "never throttled";
    engine->Step();
    // 0.1 s after the first accepted request. The call by offset at 0.05 s played without
    // restarting the interval, or this one would be refused.
    EXPECT_NE(Audio().PlayClipByVolumePercent(kTick, 1, false, EAudioType::音效, 0), nullptr);
    // Other sounds repeat freely.
    EXPECT_NE(Audio().PlayClipByVolumePercent(kClick, 1, false, EAudioType::音效, 0), nullptr);
    // A second request within the same frame, which the option switch would not be granted.
    EXPECT_NE(Audio().PlayClipByVolumePercent(kClick, 1, false, EAudioType::音效, 0), nullptr);
}

TEST_F(SoundTest, TheTableGivesClipNamesVolumesAndLengths) {
    EXPECT_EQ(Audio().GetClipName(kClick), "Sound\\click.wav");
    // An unknown id gives an empty optional here but -1 for the volume; a clip that cannot be
    // found gives -1 for its length.
    EXPECT_EQ(Audio().GetClipName(999), std::nullopt);
    EXPECT_FLOAT_EQ(Audio().GetDefaultVolumn(kRain), 0.6f);
    EXPECT_FLOAT_EQ(Audio().GetDefaultVolumn(999), -1);
    EXPECT_NEAR(Audio().GetClipTime("Sound\\thunder.wav"), 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Audio().GetClipTime("Sound\\none.wav"), -1);
}

struct Nothing {
    const char* name;
    // Held as a callable because test parameters are built before the fixture has booted the game;
    // the test body calls it once the tables are loaded.
    std::function<Engine::AudioSource*()> request;
    const char* logged;  // empty: the request is refused before anything is looked up
};

class NothingTest : public SoundTest, public ::testing::WithParamInterface<Nothing> {};

TEST_P(NothingTest, ARequestThatCannotPlayIsLoggedAndLeavesNothing) {
    const Nothing& c = GetParam();
    // Counted beforehand, so that whatever already stands under the root does not matter.
    const size_t children = Root().ChildCount();
    EXPECT_EQ(c.request(), nullptr);
    engine->Step();
    EXPECT_EQ(Root().ChildCount(), children);
    EXPECT_EQ(Voices(), 0u);
    EXPECT_TRUE(Audio().systemEffectList.empty() && Audio().dialogList.empty() && Audio().bgmDic.Empty());
    // The refused request names click.wav, so that is the load line that must be missing; change
    // the two together.
    if (*c.logged)
        EXPECT_TRUE(Logged(c.logged));
    else
        EXPECT_FALSE(Logged("加载音频：Sound\\click.wav"));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, NothingTest,
    ::testing::Values(
        Nothing{"unknown_id_by_percent",
                [] { return AudioSystem::Get().PlayClipByVolumePercent(999, 1, false, EAudioType::音效, 0); },
                "AudioTable can not found this id:999"},
        Nothing{"unknown_id_by_offset",
                [] { return AudioSystem::Get().PlayClipByVolumeOffset(998, 0, false, EAudioType::音效, 0); },
                "AudioTable can not found this id:998"},
        Nothing{"missing_clip",
                [] {
                    // The id has a row with a clip that exists, but the name passed in is the one
                    // that is loaded, so the request fails.
                    return AudioSystem::Get().PlayClip(kClick, "Sound\\missing.wav", 1, false,
                                                       EAudioType::音效, 0);
                },
                "音频加载失败：Audio\\Sound\\missing.wav"},
        Nothing{"missing_music_clip",
                [] {
                    // Music takes its own path with an entry in bgmDic, and the check for an empty
                    // bgmDic shows that a failed load leaves none behind.
                    return AudioSystem::Get().PlayClip(6, "Music\\missing.wav", 1, true, EAudioType::背景音,
                                                       0);
                },
                "音频加载失败：Audio\\Music\\missing.wav"},
        Nothing{"voice_outside_chinese",
                [] {
                    Zeph::SaveService::Language(Zeph::ELanguageName::英语);
                    // The clip exists and plays as an effect in other tests; it is the voice type
                    // together with the language set above that gets it refused.
                    return AudioSystem::Get().PlayClip(0, "Sound\\click.wav", 1, false, EAudioType::配音, 0);
                },
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace WorldTest
