// The framework's sound player on clips of the sample data laid out under a package's "Sound/": the
// growing pool of one-shot sources, the clip cache and its trimming, channels, the sound switch and
// scene loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/startup/SystemConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"
#include "world/SoundPlayer.h"

namespace WorldTest {
namespace {

namespace fs = std::filesystem;
using Kestrel::SoundPlayer;

// Eleven copies of the click, "one0.wav" to "one10.wav", beside the tick and the thunder.
std::string Package(const Engine::TempFolder& folder) {
    // Without ZEPH_SOURCE_DIR the sample clips are looked for from the current directory, so the
    // tests then depend on where they are started.
    const char* source = std::getenv("ZEPH_SOURCE_DIR");
    const fs::path clips = fs::path(source ? source : ".") / "content/AB/Audio/Sound";
    const fs::path sound = folder.Path() / "assets/Sound";
    // This must come before the copies: copy_file does not create missing parent folders, and it
    // throws on a missing source or a target that already exists.
    fs::create_directories(sound);
    for (const char* name : {"tick.wav", "thunder.wav"}) fs::copy_file(clips / name, sound / name);
    // Eleven names are the fewest that can carry the clip cache past its limit of ten using clicks
    // alone.
    for (int i = 0; i < 11; ++i)
        fs::copy_file(clips / "click.wav", sound / ("one" + std::to_string(i) + ".wav"));
    return folder.Path().string();
}

class SoundPlayerTest : public ::testing::Test {
protected:
    // The source goes onto the object before the player does, so the pool starts with one source
    // instead of none. The log subscription keeps each entry's text for Logged to search.
    SoundPlayerTest() {
        Engine::SceneObject& object = engine->GetWorld().CreateObject("SoundPlayer");
        object.AddComponent<Engine::AudioSource>();
        player = &object.AddComponent<SoundPlayer>();
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) { log.push_back(e.text); });
    }
    // The switch is static and outlives the fixture; left off by one test, it would silence those
    // that run after it.
    ~SoundPlayerTest() override { Kestrel::SystemConfig::soundSwich_ = true; }

    size_t Sources() const { return player->GetSceneObject().GetComponents<Engine::AudioSource>().size(); }
    // Voices counts what is sounding on the silent platform, while Sources counts components, idle
    // ones included. Comparing the two tells a reused source from an added one.
    size_t Voices() { return engine->Platform().Silent().VoiceCount(); }
    static std::string One(int i) { return "one" + std::to_string(i) + ".wav"; }
    bool Logged(const std::string& text) const {
        return std::find(log.begin(), log.end(), text) != log.end();
    }

    // The folder has to stay declared ahead of the engine. Members are initialised in declaration
    // order, and Package fills the folder while the engine is being built from its path.
    Engine::TempFolder folder;
    EngineTest::GameEngine engine{0.1f, Package(folder)};
    SoundPlayer* player = nullptr;
    std::vector<std::string> log;
};

TEST_F(SoundPlayerTest, OneShotsTakeTheFirstIdleSourceAndAddOneWhenAllAreBusy) {
    EXPECT_EQ(SoundPlayer::getInstance(), player);
    ASSERT_EQ(player->_audioSources.size(), 1u) << "the source already on its object";
    // Thunder takes the source that was already there. The tick follows in the same frame, finds
    // it busy and makes the player add a second one.
    EXPECT_TRUE(player->playNoCacheSound("thunder.wav"));
    EXPECT_TRUE(player->playNoCacheSound("tick.wav"));
    EXPECT_EQ(Sources(), 2u);
    EXPECT_EQ(Voices(), 2u);
    EXPECT_EQ(player->_clip->Name(), "tick");
    engine->Step();  // the tick (25 ms) is over, the thunder plays on
    EXPECT_TRUE(player->playNoCacheSound("one0.wav"));
    EXPECT_EQ(Sources(), 2u) << "the idle one is reused";
    // Index 1 is the source added for the tick; index 0 is still held by the thunder.
    EXPECT_EQ(player->_audioSources[1]->Clip()->Name(), "one0");
    // The clips are cached in spite of the method's name: thunder, tick and one0 make three.
    EXPECT_EQ(player->_soundClips.size(), 3u);
}

TEST_F(SoundPlayerTest, TheCacheIsDroppedWithTheIdleSourcesOnceItHoldsMoreThanTen) {
    ASSERT_TRUE(player->playNoCacheSound("thunder.wav"));  // busy for 1.5 s
    // The limit is tested before the new clip is stored. With thunder already in, these requests
    // find one to ten clips cached, and ten is not more than ten, so the last one leaves eleven.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(player->playNoCacheSound(One(i)));
    EXPECT_EQ(player->_soundClips.size(), 11u) << "the eleventh found ten cached, not more than ten";
    engine->Step();
    // Read before the trim: the ten clicks started in one frame with no idle source among them, so
    // each needed its own beside the thunder's, which makes eleven.
    const size_t sources = Sources();

    // This request finds eleven clips, so the cache is emptied first and then holds just the new
    // one.
    ASSERT_TRUE(player->playNoCacheSound(One(10)));
    EXPECT_EQ(player->_soundClips.size(), 1u);
    EXPECT_EQ(player->_soundClips.count(One(10)), 1u);
    engine->Step();  // destroys go at the end of the frame
    EXPECT_EQ(sources, 11u);
    EXPECT_EQ(Sources(), 2u) << "the thunder's, still busy, and the one playing the new clip";
}

TEST_F(SoundPlayerTest, PresetClipsPlayByIndexBelowTheirCount) {
    // Index 0 passes the range check because the array already has one slot, so it is the empty
    // slot itself that must stay silent.
    player->playAssetBundleSound(0);
    EXPECT_EQ(Voices(), 0u) << "the preset array starts with one empty slot";
    auto& assets = engine->GetRuntime().GetAssets();
    player->setAssetBundleSound({assets.Load<Engine::AudioClip>("Sound/tick.wav"),
                                 assets.Load<Engine::AudioClip>("Sound/thunder.wav")});
    // With two presets the valid indices are 0 and 1: 2 is the count itself and -1 lies below the
    // range.
    for (int index : {2, -1}) player->playAssetBundleSound(index);
    EXPECT_EQ(Voices(), 0u);
    player->playAssetBundleSound(1);
    EXPECT_EQ(Voices(), 1u);
    EXPECT_EQ(player->_clip->Name(), "thunder");
}

TEST_F(SoundPlayerTest, AChannelPlaysOneClipAtATimeAndANewRequestCutsTheOld) {
    ASSERT_TRUE(player->playInChannel("thunder.wav", "voice"));
    // Half-played thunder makes the Time() check below meaningful: a channel that kept its old
    // position would not read 0.
    engine->Step(5);
    ASSERT_TRUE(player->playInChannel("one0.wav", "voice"));
    const auto& channel = player->_channelAudioSouces.at("voice");
    EXPECT_EQ(channel._as->Clip()->Name(), "one0");
    EXPECT_DOUBLE_EQ(channel._as->Time(), 0);
    EXPECT_EQ(Voices(), 1u) << "the thunder was cut";
    // A channel keeps the clips it has played, so the thunder stays loaded there after being cut.
    EXPECT_EQ(channel._clips.size(), 2u);
    ASSERT_TRUE(player->playInChannel("thunder.wav", "rain"));
    EXPECT_EQ(Voices(), 2u) << "channels play side by side";

    EXPECT_FALSE(player->playInChannel("none.wav", "voice"));
    EXPECT_TRUE(Logged("Asset not found: Sound/none.wav"));
    player->unloadChannel("voice");
    // The channel's source is removed at the end of the frame, so it takes a step before the
    // counts settle. The voice that remains is the thunder on "rain".
    engine->Step();
    EXPECT_EQ(player->_channelAudioSouces.count("voice"), 0u);
    EXPECT_EQ(Voices(), 1u);
    player->unloadAllChnnel();
    engine->Step();
    EXPECT_TRUE(player->_channelAudioSouces.empty());
    EXPECT_EQ(Sources(), 1u) << "only the pooled source is left";
}

TEST_F(SoundPlayerTest, WithTheSoundSwitchOffNothingPlays) {
    Kestrel::SystemConfig::soundSwich_ = false;
    EXPECT_FALSE(player->playNoCacheSound("tick.wav"));
    EXPECT_FALSE(player->playInChannel("tick.wav", "ui"));
    // A real clip is put in slot 0 so that the silence comes from the switch and not from an empty
    // slot.
    player->setAssetBundleSound({engine->GetRuntime().GetAssets().Load<Engine::AudioClip>("Sound/tick.wav")});
    player->playAssetBundleSound(0);
    EXPECT_EQ(Voices(), 0u);
    // The refused request did not even create its channel.
    EXPECT_TRUE(player->_channelAudioSouces.empty());
}

TEST_F(SoundPlayerTest, ASceneLoadTrimsTheCacheAndDropsEveryChannel) {
    // Keeps the player's object across the scene change; otherwise it would go with the old scene
    // and there would be no player left to inspect.
    engine->GetWorld().KeepAlive(player->GetSceneObject());
    engine->GetRuntime().GetScenes().Register("next", [](Engine::Scene&) { return true; });
    // None of these requests trims, as the last finds exactly ten cached. The load therefore meets
    // eleven clips, enough to be over the limit.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(player->playNoCacheSound(One(i)));
    ASSERT_TRUE(player->playInChannel("thunder.wav", "rain"));
    ASSERT_TRUE(engine->GetRuntime().GetScenes().LoadAsync("next"));
    engine->Step(2);
    EXPECT_TRUE(player->_soundClips.empty());
    EXPECT_TRUE(player->_channelAudioSouces.empty());
    EXPECT_EQ(Voices(), 0u);
}

}  // namespace
}  // namespace WorldTest
