// Vehicles: the bus the story creates (its layer by map, its size and carried task, no ground shadow,
// its engine sound fading with distance) and a vehicle's motions on its bone-sprite model alone.

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "world/AdapterAudioVolume.h"
#include "world/characters/Bus.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/Vehicle.h"
#include "world/characters/models/ModelFixture.h"

namespace CharacterTest {
namespace {

using VehicleTest = ModelTest::ModelFixture;

// Checks vehicles in three ways: a bus made through the story's create operation, a bus made
// directly for its sound, and a car playing a motion on a puppet model attached by hand. The map
// id and the sound id are settings that creation and the first frames act on, so they are set
// before the engine steps. The bus tests destroy their vehicle at the end of each pass, so no two
// cases share a bus.
TEST_F(VehicleTest, TheStorysBusDrawsInFrontOnlyOnTheMainStreet) {
    const struct {
        EGameMap map;
        const char* layer;
    } cases[] = {{EGameMap::主街道, "ForeGround"}, {EGameMap::街道, "Default"}, {EGameMap::公园, "Default"}};
    // The map id is static, so the value found here is kept and put back after the loop.
    const EGameMap before = MapMgr::nowMapId;
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.map));
        MapMgr::nowMapId = c.map;
        auto op = Op(ECharacterOperation::创建角色, 1501);
        op->allowInteractive = false;
        auto* bus = dynamic_cast<Bus*>(op->Create());
        ASSERT_NE(bus, nullptr);
        ASSERT_NE(bus->modelPuppet2D.Get(), nullptr)
            << "its model's sprites, laid out on their own first frame";
        for (int frame = 0; frame < 3; ++frame) engine->Step();
        EXPECT_EQ(bus->nextTID, 0) << "created with task id 0, it carries none";
        EXPECT_FLOAT_EQ(bus->characterScale, 2);
        EXPECT_EQ(bus->CharacterId(), 1501);
        // The field says ForeGround on all three maps; it is the sprites' own layer that follows
        // the map, as the loop below checks.
        EXPECT_EQ(bus->sortingLayer, "ForeGround");
        EXPECT_EQ(bus->headPos, Engine::Vector3(0, 5, 0));
        EXPECT_EQ(bus->bgmId, 108u);
        EXPECT_FALSE(bus->roleBottom) << "a vehicle casts no ground shadow";
        const auto sprites = bus->GetSceneObject().GetComponentsInChildren<Engine::SpriteRenderer>(true);
        // With no sprites the loop would pass without testing anything.
        ASSERT_FALSE(sprites.empty());
        for (const Engine::SpriteRenderer* sprite : sprites) EXPECT_EQ(sprite->sortingLayerName, c.layer);
        engine->GetWorld().DestroyImmediate(bus->GetSceneObject());
    }
    MapMgr::nowMapId = before;
}

TEST_F(VehicleTest, TheBusSoundFollowsTheDistanceOnlyWhenItPlays) {
    const struct {
        uint32_t sound;
        bool adapted;
    } cases[] = {{300, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        auto& bus = Make<Bus>("公交车");
        bus.bgmId = c.sound;  // after its defaults, before its first frame plays it
        engine->Step();
        const auto* adapter = bus.GetSceneObject().GetComponent<AdapterAudioVolume>();
        // Sound 0 means no engine sound, and then no volume adapter is added; 300 gets one tied to
        // the very source that plays.
        ASSERT_EQ(adapter != nullptr, c.adapted);
        if (adapter) {
            ASSERT_TRUE(bus.bgmAudio && bus.bgmAudio->IsPlaying());
            EXPECT_EQ(adapter->audioSource.Get(), bus.bgmAudio.Get());
        }
        engine->GetWorld().DestroyImmediate(bus.GetSceneObject());
    }
}

// Unlike a role, a vehicle neither hides model parts by posture nor steps back onto the map's line.
TEST_F(VehicleTest, AVehiclePlaysItsMotionOnItsBoneSpriteModelAlone) {
    auto& car = Make<Vehicle>("轿车", [](Vehicle& v) { v.vehicleId = EVehicleId::轿车; });
    EXPECT_EQ(car.CharacterName(), "轿车");
    EXPECT_EQ(car.GetPuppet2DPath(), "Animation\\Vehicle\\轿车.template");
    EXPECT_FALSE(car.modelRig2D) << "no skeletal model";
    const std::vector<std::string> postures = {"站姿45", "站姿90"};
    ModelPuppet2D* puppet = AttachPuppet(car, postures, ModelTest::json::array({State(1, "walk", true)}));
    ASSERT_TRUE(puppet && puppet->animator);
    // A motion other than the one played next, so the change to 1 can be seen at the end.
    car.curMotion = static_cast<EMotion>(301);
    // Lifted to a height of 3, so that a step back to the map's line would show in the check after
    // PlayMotion.
    car.GetTransform().SetPosition({0, 3, 0});

    car.PlayMotion(static_cast<EMotion>(1), 1.5f);
    EXPECT_EQ(Count("轿车切换动作：1"), 1);
    EXPECT_TRUE(puppet->IsInMotion(1));
    EXPECT_FLOAT_EQ(puppet->animator->speed, 1.5f);
    for (const std::string& posture : postures)
        EXPECT_TRUE(Active(puppet->GetTransform(), posture)) << posture;
    EXPECT_FLOAT_EQ(car.GetTransform().Position().y, 3);
    EXPECT_EQ(car.curMotion, static_cast<EMotion>(1)) << "what it plays is what the AI reads back";
}

}  // namespace
}  // namespace CharacterTest
