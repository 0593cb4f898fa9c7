// Two runs from the same seed do the same: every draw of the ambient AI comes from the game's random
// numbers.

#include <sstream>

#include "world/ai/AIFixture.h"
#include "world/ai/BirdAIPolicy.h"
#include "world/ai/CatAIPolicy.h"
#include "world/ai/PasserbyAIPolicy.h"
#include "world/characters/Bird.h"
#include "world/characters/Passerby.h"

namespace AITest {
namespace {

class AIDeterminismTest : public AIFixture {
protected:
    // The perch hangs under the current map, and its position is set after parenting, in world
    // space.
    Engine::Ref<Engine::SceneObject> At(Engine::Vector3 where) {
        Engine::SceneObject& perch = engine->GetWorld().CreateObject("Perch", maps->nowMapTrans.Get());
        perch.GetTransform().SetPosition(where);
        return &perch;
    }
    // A bird, a cat and a passer-by left to themselves for a minute: their states and places, twice a second.
    std::string Run(uint64_t seed) {
        // Seeding comes before anything is created, so draws made during the set-up start from the
        // same point in both runs.
        Engine::Runtime::Get().GetRandom().Seed(seed);
        Engine::SceneObject& flock = engine->GetWorld().CreateObject("BirdManager", maps->nowMapTrans.Get());
        auto& manager = flock.AddComponent<BirdManager>();
        manager.upPosArr = {At({3, 6, 0}), At({5, 7, 0}), At({8, 6, 0})};
        manager.downPosArr = {At({-4, 0, 0}), At({0, 0, 0})};
        auto& bird = Make<Bird>("鸟", [&](Bird& b) {
            b.npcId = ENpcId::鸟;
            b.birdManager = &manager;
        });
        auto& cat = Make<RoleCharacter>("猫", [](RoleCharacter& r) { r.characterId = 11; });
        auto* walker = Create<Passerby>(1006, -5);
        EXPECT_NE(walker, nullptr);
        if (!walker) return {};
        // The walk lasts far longer than the traced minute, so the passer-by does not run out of
        // its operation halfway.
        auto walk = Op(ECharacterOperation::走路, 1006);
        walk->moveSpeed = 1;
        walk->RunTime = 10000;
        walker->characterOperation = walk;
        walker->allowMoving = true;
        Think<BirdAIPolicy>(bird);
        Think<CatAIPolicy>(cat);
        Think<PasserbyAIPolicy>(*walker);
        // These switches have to follow Think, which puts each role into the static state and
        // would undo them. The bird is left static to take off by itself.
        cat.SetAI(EAIState::移动);
        walker->SetAI(EAIState::停留);

        std::ostringstream trace;
        const RoleCharacter* roles[] = {&bird, &cat, walker};
        for (int i = 0; i < 120; ++i) {
            // Thirty frames of 1/60 s are half a second, so 120 rounds cover the minute.
            engine->Step(30);
            // A peck plays out in a second.
            if (i % 2 == 0 && bird.curMotion != EMotion::None) bird.PlayMotion(EMotion::None, 1);
            // Positions are written with the stream's default six significant digits, so runs are
            // compared to that precision.
            for (const RoleCharacter* role : roles) {
                const Engine::Vector3 at = role->GetTransform().Position();
                trace << static_cast<int>(role->aiState) << static_cast<int>(role->curMotion) << ' ' << at.x << ' '
                      << at.y << ';';
            }
            trace << '\n';
        }
        // Everything is removed so that the next run begins on the same bare map. The roles go
        // before the flock, whose manager the bird refers to.
        for (const RoleCharacter* role : roles) engine->GetWorld().DestroyImmediate(role->GetSceneObject());
        engine->GetWorld().DestroyImmediate(flock);
        return trace.str();
    }
};

TEST_F(AIDeterminismTest, TheSameSeedRepeatsTheSameRun) {
    const std::string first = Run(38);
    // A run whose passer-by could not be made returns an empty string, and two of those would
    // compare equal.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Run(38), first);
    // Without this, a run that ignored the random numbers altogether would pass the comparison
    // above.
    EXPECT_NE(Run(39), first) << "the draws do steer the run";
}

}  // namespace
}  // namespace AITest
