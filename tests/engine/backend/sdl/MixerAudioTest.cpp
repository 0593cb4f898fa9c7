// Sound through SDL_mixer on SDL's disk driver: voices play, their time follows the device, they end
// with their clip or loop, and pausing holds them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/MixerAudio.h"
#include "engine/backend/sdl/SdlFixture.h"

namespace {

using Engine::MixerAudio;
using Engine::VoiceParams;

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
    EXPECT_NEAR(audio->Position(voice), 0.4, 1e-3);
    audio->Seek(voice, 0.1);
    EXPECT_NEAR(audio->Position(voice), 0.1, 1e-3);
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

}  // namespace
