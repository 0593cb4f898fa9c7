// The sample's crowd as its pools hand it out: every passer-by, vehicle and the bird is its own
// character with its models, a walker on its feet, a vehicle whose wheels turn only while it drives.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/loop/ZephMain.h"
#include "core/startup/ZephConfig.h"
#include "data/resources/GoCacheService.h"
#include "engine/render/Animator.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "world/characters/Bird.h"
#include "world/characters/Bus.h"
#include "world/characters/CharacterFixture.h"
#include "world/characters/Passerby.h"
#include "world/characters/Vehicle.h"
#include "world/characters/models/ModelPuppet2D.h"
#include "world/characters/models/ModelRig2D.h"

namespace CharacterTest {
namespace {

// Runs every id of the sample's crowd through GoCacheService and checks what comes back. The id
// and Kind travel together as the test parameter, and Kind decides which class, motions and shadow
// are expected. Each test takes a character from the pool, activates it, steps the engine once and
// only then reads its components. The fixture gives the pool a parent in the test's own world and
// empties the pool again afterwards. The wheel test builds on the same fixture but measures a
// bone's rotation over several steps instead of inspecting the models.
enum class Kind { Passerby, Bird, Vehicle };

struct Pooled {
    int32_t id;
    Kind kind;
};
// GoogleTest finds this by argument-dependent lookup and prints the id for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const Pooled& p, std::ostream* os) {
    *os << p.id;
}

// The motions each kind's bone-sprite model must answer: a passer-by walks and stands, a vehicle stands
// and drives, the bird stands, flies and pecks.
std::vector<int32_t> MotionsOf(Kind kind) {
    switch (kind) {
        case Kind::Passerby:
            return {101, 161};
        case Kind::Bird:
            return {0, 1, 2, 3};
        case Kind::Vehicle:
            return {0, 1};
    }
    // Reached only by a value outside the enum; the caller's loop would then have no motions to
    // check.
    return {};
}

// Both the parameter's name and the value must match, so a state that listens to another parameter
// with the same number does not count.
bool HasState(const Engine::Animator& animator, int32_t motion) {
    for (const Engine::AnimatorState& s : animator.states)
        if (s.parameter == "EMotion" && s.value == motion) return true;
    return false;
}

class CrowdPoolsTest : public CharacterFixture, public ::testing::WithParamInterface<Pooled> {
protected:
    // goParent is static and outlasts a single test, so each test points it at an object of its
    // own world.
    CrowdPoolsTest() {
        Engine::SceneObject& root = engine->GetWorld().CreateObject("GoCache");
        ZephMain::goParent = &root.GetTransform();
    }
    // This body runs before the base fixture is torn down, so the pool lets go of its characters
    // while the engine still exists, and the static parent does not point into a world that is
    // gone.
    ~CrowdPoolsTest() override {
        GoCacheService::Instance().Clear();
        ZephMain::goParent.Reset();
    }
};

TEST_P(CrowdPoolsTest, EachIdIsItsOwnCharacterWithTheModelsItsMotionsNeed) {
    const Pooled& p = GetParam();
    Engine::SceneObject* go = GoCacheService::Instance().GetCharacter(p.id);
    ASSERT_NE(go, nullptr) << "the pool's template loads from the package";
    go->SetActive(true);
    engine->Step();
    auto* role = go->GetComponent<RoleCharacter>();
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->CharacterId(), p.id);
    // dynamic_cast also accepts subclasses, so a vehicle with a more specific class than Vehicle
    // passes too.
    switch (p.kind) {
        case Kind::Passerby:
            EXPECT_NE(dynamic_cast<Passerby*>(role), nullptr);
            break;
        case Kind::Bird:
            EXPECT_NE(dynamic_cast<Bird*>(role), nullptr);
            break;
        case Kind::Vehicle:
            EXPECT_NE(dynamic_cast<Vehicle*>(role), nullptr);
            break;
    }
    // Compares two truths: a passer-by must have a shadow and a vehicle must have none. The bird
    // is left out, so nothing is claimed about its shadow.
    if (p.kind != Kind::Bird) {
        EXPECT_EQ(role->roleBottom != nullptr, p.kind == Kind::Passerby) << "no shadow under vehicles";
    }

    ModelPuppet2D* puppet = role->modelPuppet2D.Get();
    ASSERT_NE(puppet, nullptr);
    ASSERT_NE(puppet->animator.Get(), nullptr);
    for (int32_t motion : MotionsOf(p.kind)) EXPECT_TRUE(HasState(*puppet->animator, motion)) << motion;
    const auto skeletons = puppet->GetSceneObject().GetComponentsInChildren<Engine::SkeletonAnimation>(true);
    // Without this check an empty list would let the loop below pass without looking at a single
    // skeleton.
    ASSERT_FALSE(skeletons.empty());
    for (const Engine::SkeletonAnimation* s : skeletons) EXPECT_TRUE(s->Valid());

    // A passer-by stands in its sprites' side view; its skeleton plays the idle the motion table gives it.
    if (p.kind == Kind::Passerby) {
        EXPECT_TRUE(HasState(*puppet->animator, static_cast<int32_t>(role->curMotion)))
            << "the idle it starts in";
        ASSERT_NE(role->modelRig2D.Get(), nullptr);
        // Stays false when none of the three motions has a row for this id, so a passer-by without
        // any fails. The table is asked first, so only motions that have a row are played.
        bool rowPlays = false;
        for (int32_t motion : {1, 101, 401})
            if (ZephConfig::rigData->GetInfo(p.id, static_cast<EMotion>(motion)))
                rowPlays = role->modelRig2D->PlayMotion(static_cast<EMotion>(motion), 1);
        EXPECT_TRUE(rowPlays);
    }
}

// Fifteen parameters in all: ten passers-by, one bird and four vehicles.
std::vector<Pooled> Crowd() {
    std::vector<Pooled> all;
    for (int32_t id = 1001; id <= 1010; ++id) all.push_back({id, Kind::Passerby});
    all.push_back({1101, Kind::Bird});
    for (int32_t id = 1501; id <= 1504; ++id) all.push_back({id, Kind::Vehicle});
    return all;
}
// The lambda names each instance after its id, so a failure reads as 1101 rather than an index.
// GoogleTest requires these names to be unique, so an id may appear only once in the list.
INSTANTIATE_TEST_SUITE_P(Ids, CrowdPoolsTest, ::testing::ValuesIn(Crowd()),
                         [](const auto& info) { return std::to_string(info.param.id); });

// Driving turns the wheels; standing leaves them where they are.
class VehicleWheelsTest : public CrowdPoolsTest {};

TEST_P(VehicleWheelsTest, TheWheelsTurnOnlyWhileItDrives) {
    Engine::SceneObject* go = GoCacheService::Instance().GetCharacter(GetParam().id);
    ASSERT_NE(go, nullptr);
    go->SetActive(true);
    engine->Step();
    auto* vehicle = go->GetComponent<Vehicle>();
    ASSERT_TRUE(vehicle && vehicle->modelPuppet2D);
    auto* skeleton = vehicle->modelPuppet2D->GetSceneObject().GetComponent<Engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton && skeleton->Valid());
    // Returns how far the front wheel's bone turns over seven steps. It reads the bone anew at
    // each call, so the same lambda serves both the standing and the driving measurement.
    const auto wheelTurn = [&] {
        const float before = skeleton->GetSkeleton()->FindBone("wheel_f")->rotation;
        for (int i = 0; i < 7; ++i) engine->Step();
        return skeleton->GetSkeleton()->FindBone("wheel_f")->rotation - before;
    };
    vehicle->PlayMotion(static_cast<EMotion>(0), 1);
    // One step lets the new motion take hold before measuring starts, so the change of motion
    // itself is not counted as turning.
    engine->Step();
    EXPECT_FLOAT_EQ(wheelTurn(), 0) << "standing";
    vehicle->PlayMotion(static_cast<EMotion>(1), 1);
    engine->Step();
    // The sign is dropped because the direction in which the wheels turn does not matter here,
    // only that they clearly move.
    EXPECT_GT(std::abs(wheelTurn()), 10) << "driving";
}

INSTANTIATE_TEST_SUITE_P(Ids, VehicleWheelsTest,
                         ::testing::Values(Pooled{1501, Kind::Vehicle}, Pooled{1502, Kind::Vehicle},
                                           Pooled{1503, Kind::Vehicle}, Pooled{1504, Kind::Vehicle}),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
}  // namespace CharacterTest
