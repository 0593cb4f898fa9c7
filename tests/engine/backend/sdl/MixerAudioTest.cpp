// Sound through SDL_mixer on SDL's disk driver: voices play, their time follows the device, they end
// with their clip or loop, pausing holds them, and a pitch moves them through their clip faster or slower.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/backend/sdl/SdlFixture.h"

namespace {

using Engine::MixerAudio;
using Engine::VoiceParams;

// The device may mix a buffer between a voice's start and the next look at it; that is real play,
// well under this many seconds of device time.
constexpr double kOneBuffer = 0.03;

// A mono 16-bit WAVE file of a quiet tone.
std::shared_ptr<Engine::AudioClip> Tone(double seconds) {
    constexpr uint32_t kRate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> wav;
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) put(static_cast<uint16_t>((i / 20) % 2 ? 1000 : -1000), 2);
    auto decoded = Engine::AudioClip::Decode("tone.wav", std::move(wav));
    EXPECT_TRUE(decoded);
    return decoded ? std::static_pointer_cast<Engine::AudioClip>(decoded.value()) : nullptr;
}

class MixerAudioTest : public ::testing::Test {
protected:
    MixerAudioTest() {
        SdlTest::UseDiskAudio(folder);
        auto opened = MixerAudio::Open();
        if (opened)
            audio = std::move(opened.value());
        else
            ADD_FAILURE() << "SDL's disk sound driver did not open: " << opened.error();
    }
    // The device runs on its own thread; this gives it a bounded while to get there. The bound only
    // guards against a hang, it measures nothing.
    template <class F>
    bool WaitFor(F&& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            audio->Advance(0);
            std::this_thread::yield();
        }
        return true;
    }

    // At `clip` seconds, or as far on as one buffer mixed at `pitch` meanwhile takes it.
    void ExpectAt(Engine::VoiceId voice, double clip, double pitch) {
        const double at = audio->Position(voice);
        EXPECT_GE(at, clip - 1e-3);
        EXPECT_LE(at, clip + pitch * kOneBuffer);
    }
    // Comes round `rounds` times (its time going back) while the voice keeps playing.
    bool ComesRound(Engine::VoiceId voice, int rounds) {
        double last = audio->Position(voice);
        int seen = 0;
        return WaitFor([&] {
                   const double now = audio->Position(voice);
                   if (now < last) ++seen;
                   last = now;
                   return seen >= rounds || !audio->IsPlaying(voice);
               }) &&
               seen == rounds && audio->IsPlaying(voice);
    }

    Engine::TempFolder folder;
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, AVoicePlaysAdvancesAndEndsWithItsClip) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(0.3);
    const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{}, 0);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio->IsPlaying(voice));
    ASSERT_TRUE(WaitFor([&] { return audio->Position(voice) > 0.1; }));
    EXPECT_TRUE(audio->IsPlaying(voice));
    ASSERT_TRUE(WaitFor([&] { return !audio->IsPlaying(voice); }));
    audio->Advance(0);
    EXPECT_EQ(audio->VoiceCount(), 0u) << "an ended voice is freed";
    EXPECT_EQ(audio->Position(voice), 0.0);
}

TEST_F(MixerAudioTest, AVoiceStartedPartWayCountsFromThere) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(0.5);
    const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{}, 0.4);
    ExpectAt(voice, 0.4, 1);
    audio->Seek(voice, 0.1);
    ExpectAt(voice, 0.1, 1);
    ASSERT_TRUE(WaitFor([&] { return !audio->IsPlaying(voice); }));
}

TEST_F(MixerAudioTest, ALoopingVoiceComesRoundAgainUntilStopped) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(0.1);
    const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{1.0f, 1.0f, true}, 0);
    double last = 0;
    int rounds = 0;
    ASSERT_TRUE(WaitFor([&] {
        const double now = audio->Position(voice);
        if (now < last) ++rounds;
        last = now;
        return rounds >= 2 || !audio->IsPlaying(voice);
    }));
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(audio->IsPlaying(voice));
    EXPECT_LT(audio->Position(voice), clip->Length());
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(MixerAudioTest, APausedVoiceHoldsItsTime) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(0.5);
    const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{}, 0);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(voice) > 0.05; }));
    audio->Pause(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
    const double held = audio->Position(voice);
    // Another voice runs to its end meanwhile, so the device has certainly moved on.
    const auto other = Tone(0.2);
    const Engine::VoiceId second = audio->Play(*other, VoiceParams{}, 0);
    ASSERT_TRUE(WaitFor([&] { return !audio->IsPlaying(second); }));
    EXPECT_NEAR(audio->Position(voice), held, 0.03);
    audio->Advance(0);
    EXPECT_EQ(audio->VoiceCount(), 1u) << "a paused voice is kept";
    audio->Resume(voice);
    EXPECT_TRUE(audio->IsPlaying(voice));
}

// All on the same device and let go together, so each has had the same device time.
TEST_F(MixerAudioTest, APitchMovesAVoiceThroughItsClipThatMuchFaster) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(2.0);
    const struct {
        float pitch;
        double speed;
    } cases[] = {{1, 1},       {2, 2}, {0.5f, 0.5}, {10, 4},
                 {0.1f, 0.25}, {0, 1}, {-2, 1},     {std::numeric_limits<float>::quiet_NaN(), 1}};
    std::vector<Engine::VoiceId> voices;
    for (const auto& c : cases) {
        voices.push_back(audio->Play(*clip, VoiceParams{0.1f, c.pitch, false}, 0));
        audio->Pause(voices.back());
    }
    std::vector<double> from;
    for (const Engine::VoiceId v : voices) from.push_back(audio->Position(v));
    for (const Engine::VoiceId v : voices) audio->Resume(v);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(voices[0]) >= 0.4; }));
    std::vector<double> at;
    for (const Engine::VoiceId v : voices) at.push_back(audio->Position(v));
    for (size_t i = 0; i < voices.size(); ++i)
        EXPECT_NEAR((at[i] - from[i]) / cases[i].speed, at[0] - from[0], 2 * kOneBuffer)
            << "pitch " << cases[i].pitch;
    // Four times as fast, the clip ends a quarter of the way through the plain one (looked at with
    // room to spare, since the device outruns this thread).
    ASSERT_TRUE(WaitFor([&] { return !audio->IsPlaying(voices[3]); }));
    EXPECT_LT(audio->Position(voices[0]) - from[0], 1.0);
}

TEST_F(MixerAudioTest, ANewPitchGoesOnFromTheSamePlaceAndKeepsAPauseHeld) {
    ASSERT_TRUE(audio);
    // Long enough that the plain voice still plays when a loaded machine leaves this thread waiting.
    const auto clip = Tone(10.0);
    const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{0.1f, 1, false}, 0);
    const Engine::VoiceId plain = audio->Play(*clip, VoiceParams{0.1f, 1, false}, 0);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(voice) > 0.3; }));
    const double before = audio->Position(voice);
    audio->Set(voice, VoiceParams{0.1f, 2, false});
    const double after = audio->Position(voice);
    const double plainThen = audio->Position(plain);
    EXPECT_NEAR(after, before, 3 * kOneBuffer);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(plain) >= plainThen + 0.3; }));
    EXPECT_NEAR(audio->Position(voice) - after, 2 * (audio->Position(plain) - plainThen), 4 * kOneBuffer)
        << "it goes on at the new speed";

    audio->Pause(voice);
    const double held = audio->Position(voice);
    audio->Set(voice, VoiceParams{0.1f, 0.5f, false});
    EXPECT_FALSE(audio->IsPlaying(voice));
    const double plainNow = audio->Position(plain);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(plain) >= plainNow + 0.1; }));
    ExpectAt(voice, held, 0.5);
    audio->Resume(voice);
    EXPECT_TRUE(audio->IsPlaying(voice));
    ASSERT_TRUE(WaitFor([&] { return audio->Position(voice) > held + 0.05; }));
}

TEST_F(MixerAudioTest, APitchedLoopKeepsComingRoundThroughANewPitch) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(0.2);
    for (const double startAt : {0.0, 0.1}) {
        SCOPED_TRACE(startAt);
        const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{0.1f, 2, true}, startAt);
        EXPECT_TRUE(ComesRound(voice, 2));
        audio->Set(voice, VoiceParams{0.1f, 3, true});
        EXPECT_TRUE(ComesRound(voice, 2));
        EXPECT_LT(audio->Position(voice), clip->Length());
        audio->Stop(voice);
    }
}

TEST_F(MixerAudioTest, ALoopSwitchedOffEndsWithItsRoundAndOneSwitchedOnComesRound) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(2.0);
    const Engine::VoiceId looped = audio->Play(*clip, VoiceParams{0.1f, 2, true}, 0);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(looped) > 0.1; }));
    audio->Set(looped, VoiceParams{0.1f, 2, false});
    const double switched = audio->Position(looped);
    double last = switched, furthest = last;
    // Looked at only while it plays: an ended voice is freed and has no time.
    ASSERT_TRUE(WaitFor([&] {
        if (!audio->IsPlaying(looped)) return true;
        const double now = audio->Position(looped);
        EXPECT_GE(now, last) << "it does not come round again";
        furthest = std::max(furthest, now);
        last = now;
        return false;
    }));
    // It plays its round out: how close the last look came to the end depends on how often this thread
    // got to look, which a loaded machine decides.
    EXPECT_GT(furthest, switched);
    EXPECT_LE(furthest, clip->Length());

    const Engine::VoiceId once = audio->Play(*clip, VoiceParams{0.1f, 2, false}, 0);
    ASSERT_TRUE(WaitFor([&] { return audio->Position(once) > 0.1; }));
    audio->Set(once, VoiceParams{0.1f, 2, true});
    EXPECT_TRUE(ComesRound(once, 2));
}

TEST_F(MixerAudioTest, SeekingAPitchedVoiceLandsOnTheClipTime) {
    ASSERT_TRUE(audio);
    const auto clip = Tone(2.0);
    const Engine::VoiceId voice = audio->Play(*clip, VoiceParams{0.1f, 2, false}, 0.4);
    ExpectAt(voice, 0.4, 2);
    audio->Seek(voice, 1.5);
    ExpectAt(voice, 1.5, 2);
    audio->Seek(voice, 0.2);
    ExpectAt(voice, 0.2, 2);
    // Sought to its end it has ended, and keeps its channel until it is freed.
    audio->Seek(voice, clip->Length());
    EXPECT_FALSE(audio->IsPlaying(voice));
    const Engine::VoiceId other = audio->Play(*clip, VoiceParams{0.1f, 1, false}, 0);
    audio->Stop(voice);
    EXPECT_TRUE(audio->IsPlaying(other));
}

}  // namespace
