/*
 * Builds small WAVE and Ogg files in memory, decodes them into clips and checks the length, rate
 * and channels read back, then plays clips without a sound device. Playback is tested at two
 * levels: a source component that moves as a headless engine is stepped, and the silent backend
 * moved directly through Advance. The last test takes the long way round, from a file on disk
 * through an asset source and a JSON template to a configured component.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/assets/FolderSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

#include <fstream>

namespace {

// A mono 16-bit WAVE file of `seconds` at 8000 Hz.
std::vector<uint8_t> Wave(double seconds) {
    // Seconds become whole samples before the doubling to bytes, so the data size is even: 1.5 s
    // gives 12000 samples and 24000 bytes.
    const uint32_t rate = 8000, dataSize = static_cast<uint32_t>(seconds * rate) * 2;
    std::vector<uint8_t> b(44 + dataSize, 0);
    // Copies the value in the machine's own byte order, which matches the format's little-endian
    // fields on a little-endian machine.
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    std::memcpy(&b[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus the samples.
    put32(4, 36 + dataSize);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    // Bytes a second, one channel of 2-byte samples: 16000, so 24000 bytes of data last 1.5 s.
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&b[36], "data", 4);
    put32(40, dataSize);
    return b;
}

// The check is an EXPECT because a fatal ASSERT returns without a value and cannot be used in a
// function that returns one.
std::shared_ptr<Engine::AudioClip> Clip(double seconds) {
    auto decoded = Engine::AudioClip::Decode("Sounds/beep.wav", Wave(seconds));
    EXPECT_TRUE(decoded.ok());
    return std::dynamic_pointer_cast<Engine::AudioClip>(decoded.value());
}

TEST(AudioClipTest, LengthComesFromTheFileAndBadBytesAreRefused) {
    auto clip = Clip(1.5);
    EXPECT_DOUBLE_EQ(clip->Length(), 1.5);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_FALSE(Engine::AudioClip::Decode("x.wav", {1, 2, 3}).ok());
    // Thirty bytes end inside the format chunk, before the data chunk's header at byte 36.
    auto truncated = Wave(1.0);
    truncated.resize(30);
    EXPECT_FALSE(Engine::AudioClip::Decode("x.wav", truncated).ok());
}

// One Ogg page: capture pattern, version, header type, granule position, serial number, sequence
// number, checksum (not checked), one segment and the body.
std::vector<uint8_t> OggPage(uint64_t granule, std::vector<uint8_t> body) {
    std::vector<uint8_t> page{'O', 'g', 'g', 'S', 0, 0};
    // Lowest byte first, by shifts, so the page is the same whatever the machine's byte order.
    for (int i = 0; i < 8; ++i) page.push_back(static_cast<uint8_t>(granule >> (8 * i)));
    page.resize(page.size() + 12, 0);
    page.push_back(1);
    // The single segment's length. It must stay below 255, which in Ogg means that the packet
    // continues in another segment; the bodies here are at most 40 bytes.
    page.push_back(static_cast<uint8_t>(body.size()));
    page.insert(page.end(), body.begin(), body.end());
    return page;
}

// A stereo 22050 Hz stream: the identification header, then pages ending at the given granules.
std::vector<uint8_t> Vorbis(const std::vector<uint64_t>& granules) {
    // The rate is stored lowest byte first: 0x22, 0x56 is 0x5622, or 22050. The resize fills the
    // header up to its fixed 30 bytes.
    std::vector<uint8_t> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x22, 0x56, 0, 0};
    id.resize(30, 0);
    std::vector<uint8_t> file = OggPage(0, id);
    for (uint64_t granule : granules) {
        // The body is filler and not real audio, so the length can come only from the granules.
        const auto page = OggPage(granule, std::vector<uint8_t>(40, 0x5a));
        file.insert(file.end(), page.begin(), page.end());
    }
    return file;
}

TEST(AudioClipTest, AnOggLengthIsTheLastGranuleThatEndsAPacket) {
    struct Case {
        std::vector<uint64_t> granules;
        double length;
    };
    // A granule counts samples from the start: 44100 / 22050 is 2 s. All bits set marks a page on
    // which no packet ends, so the second case falls back to 33075, or 1.5 s. With no page after
    // the header the length is 0.
    for (const Case& c : {Case{{22050, 44100}, 2.0}, Case{{33075, ~uint64_t{0}}, 1.5}, Case{{}, 0.0}}) {
        auto decoded = Engine::AudioClip::Decode("Music/theme.ogg", Vorbis(c.granules));
        ASSERT_TRUE(decoded.ok());
        const auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(decoded.value());
        EXPECT_DOUBLE_EQ(clip->Length(), c.length);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 22050);
    }
    EXPECT_FALSE(Engine::AudioClip::Decode("x.ogg", OggPage(0, {1, 2, 3})).ok()) << "no identification header";
}

TEST(AudioSourceTest, SilentSourcesAdvanceWithTheRealClockAndEnd) {
    // A quarter second is exact in binary, so the summed times below carry no rounding.
    Engine::HeadlessEngine engine(0.25f, EngineTest::Quiet());
    auto& source = engine.GetWorld().CreateObject("s").AddComponent<Engine::AudioSource>();
    source.SetClip(Clip(1.0));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    engine.Step(2);
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    engine.GetRuntime().GetClock().SetTimeScale(0);  // sound ignores game time
    engine.Step(1);
    EXPECT_DOUBLE_EQ(source.Time(), 0.75);
    source.Pause();
    // Four steps are a whole second, enough to pass the clip's end had the pause not held it.
    engine.Step(4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.75);
    source.UnPause();
    engine.Step(1);
    EXPECT_FALSE(source.IsPlaying());  // reached its end

    source.SetLoop(true);
    source.Play();
    // 1.25 s into a looping clip of 1 s comes round to 0.25, which also shows that Play began
    // again from 0 after the end.
    engine.Step(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), 0.25);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(SilentAudioTest, APitchedVoiceMovesThroughItsClipAtThePlayedSpeed) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // The expected positions show the speed held between 0.25 and 4: pitch 10 covers 2 s in half a
    // second and pitch 0.1 covers 0.125. Zero, negative and non-finite pitches play at normal
    // speed.
    const struct {
        float pitch;
        double after;  // clip seconds after half a second
    } cases[] = {{1, 0.5},   {2, 1.0},   {0.5f, 0.25}, {10, 2.0},   {0.1f, 0.125},
                 {0, 0.5},   {-2, 0.5},  {kNaN, 0.5},  {kInfinity, 0.5}};
    // Long enough that even the fastest case, 2 s in, stays clear of the end.
    const auto clip = Clip(10);
    for (const auto& c : cases) {
        Engine::SilentAudio audio;
        const Engine::VoiceId voice = audio.Play(*clip, Engine::VoiceParams{1, c.pitch, false}, 0);
        audio.Advance(0.5);
        EXPECT_DOUBLE_EQ(audio.Position(voice), c.after) << "pitch " << c.pitch;
    }
}

TEST(SilentAudioTest, APitchedVoiceEndsOrComesRoundWithItsClip) {
    const auto clip = Clip(1);
    Engine::SilentAudio audio;
    const Engine::VoiceId once = audio.Play(*clip, Engine::VoiceParams{1, 2, false}, 0);
    const Engine::VoiceId looped = audio.Play(*clip, Engine::VoiceParams{1, 2, true}, 0);
    audio.Advance(0.4);
    EXPECT_TRUE(audio.IsPlaying(once));
    // 0.6 s at double speed is 1.2 s of clip: past the end for the first voice, 0.2 into the
    // second round for the looped one.
    audio.Advance(0.2);
    EXPECT_FALSE(audio.IsPlaying(once)) << "a clip of a second at twice its speed lasts half a second";
    EXPECT_TRUE(audio.IsPlaying(looped));
    EXPECT_NEAR(audio.Position(looped), 0.2, 1e-9);
}

TEST(AudioSourceTest, TemplatesSetTheSourceAndItsClipByPath) {
    // Declared before the engine and so destroyed after it, which keeps the folder in place while
    // the engine lives.
    Engine::TempFolder folder;
    {
        const auto bytes = Wave(0.5);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before anything loads it.
        std::ofstream(folder.Path() / "beep.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    Engine::HeadlessEngine engine(0.25f, EngineTest::Quiet());
    // Added before the template is instantiated, as the clip's path is relative to this folder.
    engine.GetRuntime().GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
    nlohmann::json fields{{"clip", {{"asset", "beep.wav"}}}, {"loop", true}, {"volume", 0.5}};
    nlohmann::json tree{{"name", "speaker"},
                        {"components", nlohmann::json::array({{{"class", "AudioSource"}, {"fields", fields}}})}};
    auto* o = engine.GetRuntime().GetTemplates().Instantiate(tree, nullptr, "speaker");
    ASSERT_NE(o, nullptr);
    auto* source = o->GetComponent<Engine::AudioSource>();
    ASSERT_TRUE(source->Clip());
    EXPECT_DOUBLE_EQ(source->Clip()->Length(), 0.5);
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
}

}  // namespace
