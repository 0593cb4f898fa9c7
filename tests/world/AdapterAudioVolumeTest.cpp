// The distance volume of a sound source: full effect slider 10 units right of the player, nothing from
// volumeDistance away from that point; templates carry the source and the distance.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/tasks/StoryFixture.h"
#include "support/ConsoleCapture.h"
#include "world/AdapterAudioVolume.h"
#include "world/characters/RoleCharacter.h"

namespace WorldTest {
namespace {

using Zeph::AdapterAudioVolume;

// Checks a sound source whose volume depends on how far the player's x is from a point 10 units
// left of the source's object. The fixture puts that object at x = 50 in a bare engine, and the
// direct cases hand UpdateVolume an x of their own, so they need no player. Later tests build the
// component from a template, and the last one lets the frames of a started game take the player
// from the map manager. The effect slider in the system save scales the result.
class AdapterAudioVolumeTest : public ::testing::Test {
protected:
    AdapterAudioVolumeTest() {
        Engine::SceneObject& bus = engine->GetWorld().CreateObject("公交车");
        bus.GetTransform().SetPosition({50, 2, 0});
        source = &bus.AddComponent<Engine::AudioSource>();
        adapter = &bus.AddComponent<AdapterAudioVolume>();
        adapter->Init(source);
    }

    // The world owns the object and its components; the two pointers below only borrow them and
    // hold while the engine lives.
    EngineTest::GameEngine engine;
    Engine::AudioSource* source = nullptr;
    AdapterAudioVolume* adapter = nullptr;
};

struct Place {
    float playerX;
    float volume;  // at the default effect slider of 0.5
};

class DistanceTest : public AdapterAudioVolumeTest, public ::testing::WithParamInterface<Place> {};

TEST_P(DistanceTest, TheVolumeFallsWithTheDistanceFromTenUnitsLeftOfTheObject) {
    adapter->UpdateVolume(GetParam().playerX);
    EXPECT_NEAR(source->Volume(), GetParam().volume, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Distances, DistanceTest,
                         ::testing::Values(Place{40, 0.5f}, Place{45, 0.375f}, Place{35, 0.375f},
                                           Place{50, 0.25f}, Place{60, 0}, Place{20, 0}, Place{75, 0}));

TEST_F(AdapterAudioVolumeTest, TheEffectSliderScalesItAndAShorterDistanceSilencesSooner) {
    Zeph::SaveService::SystemSave().volumeEffect = 1;
    adapter->volumeDistance = 8;
    // 2 units from x = 40 with a distance of 8 leaves 1 - 2 / 8 = 0.75; x = 48 is the full 8 away.
    adapter->UpdateVolume(42);
    EXPECT_NEAR(source->Volume(), 0.75f, 1e-6);
    adapter->UpdateVolume(48);
    EXPECT_EQ(source->Volume(), 0);
}

TEST_F(AdapterAudioVolumeTest, WithoutAPlayerOrASourceNothingChanges) {
    // 0.7 is more than the default slider of 0.5 can give, so a stray update would show.
    source->SetVolume(0.7f);
    engine->Step(3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f) << "the map has no player";
    adapter->audioSource.Reset();
    adapter->UpdateVolume(40);
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
}

TEST_F(AdapterAudioVolumeTest, ATemplateSetsTheSourceAndTheDistance) {
    // The template names the class as text, so it is registered before Instantiate.
    engine->GetRuntime().GetComponents().Register<AdapterAudioVolume>();
    const nlohmann::json tree{
        {"name", "bus"},
        {"components",
         nlohmann::json::array({{{"class", "AudioSource"}},
                                {{"class", "Zeph.AdapterAudioVolume"},
                                 {"fields", {{"audioSource", {{"ref", ""}}}, {"volumeDistance", 30}}}}})}};
    Engine::SceneObject* bus = engine->GetRuntime().GetTemplates().Instantiate(tree, nullptr, "bus");
    ASSERT_NE(bus, nullptr);
    const auto* made = bus->GetComponent<AdapterAudioVolume>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->audioSource.Get(), bus->GetComponent<Engine::AudioSource>());
    EXPECT_FLOAT_EQ(made->volumeDistance, 30);
}

// In a started game the bus's template brings the adapter, and the volume follows the map's player.
class AdapterInGameTest : public StoryTest::StoryFixture {};

TEST_F(AdapterInGameTest, TheVolumeFollowsTheMapsPlayerAsItWalks) {
    const nlohmann::json tree{
        {"name", "公交车"},
        {"components",
         nlohmann::json::array({{{"class", "AudioSource"}},
                                {{"class", "Zeph.AdapterAudioVolume"}, {"fields", {{"audioSource", {{"ref", ""}}}}}}})}};
    Engine::SceneObject* bus = engine->GetRuntime().GetTemplates().Instantiate(tree, nullptr, "公交车");
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(bus->GetComponent<AdapterAudioVolume>(), nullptr) << "the game knows the component";
    bus->GetTransform().SetPosition({50, 2, 0});
    auto* source = bus->GetComponent<Engine::AudioSource>();
    source->SetVolume(0.7f);

    Engine::SceneObject& walker = engine->GetWorld().CreateObject("Player");
    auto& player = walker.AddComponent<Zeph::RoleCharacter>();
    Zeph::GameFacade::GetMapMgr()->SetNowPlayer(&player);
    for (const Place& p : {Place{40, 0.5f}, Place{45, 0.375f}, Place{60, 0}}) {
        SCOPED_TRACE(p.playerX);
        // The player's y is 0 and the bus's is 2, yet x = 40 still gives the full 0.5: only the
        // horizontal distance counts.
        walker.GetTransform().SetPosition({p.playerX, 0, 0});
        engine->Step();
        EXPECT_NEAR(source->Volume(), p.volume, 1e-6);
    }
    Zeph::GameFacade::GetMapMgr()->SetNowPlayer(nullptr);
    source->SetVolume(0.7f);
    engine->Step();
    EXPECT_FLOAT_EQ(source->Volume(), 0.7f) << "without a player the volume stays";
}

}  // namespace
}  // namespace WorldTest
