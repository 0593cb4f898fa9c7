// The self-driving vehicle: silent until it is given its road, then driving left and gone past its ends.

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "story/maps/InteractiveObjectAlpha.h"
#include "world/ai/AIFixture.h"
#include "world/ai/VehicleAI.h"

namespace AITest {
namespace {

// Drives a plain object carrying an Animator, an AudioSource and VehicleAI, with no character or
// policy involved, and reads the outcome from those components and the object's position. Each
// case sets MapMgr::nowMapId before Init, and the destructor puts that shared value back to None
// so the last map does not carry over into other tests.
class VehicleAITest : public AIFixture {
protected:
    ~VehicleAITest() override { MapMgr::nowMapId = EGameMap::None; }
};

TEST_F(VehicleAITest, ItDrivesLeftSoundingFromItsInitAndLeavesPastItsEnds) {
    struct Case {
        EGameMap map;
        float x;
        bool fades;  // hides behind nothing on the two street maps
    };
    const Case cases[] = {
        {EGameMap::主街道, 5, true}, {EGameMap::街道, 5, false}, {EGameMap::街道循环, 25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.map));
        MapMgr::nowMapId = c.map;
        Engine::SceneObject& car = engine->GetWorld().CreateObject("轿车");
        car.GetTransform().SetPosition({c.x, 0, 0});
        auto& animator = car.AddComponent<Engine::Animator>();
        auto& sound = car.AddComponent<Engine::AudioSource>();
        auto& drive = car.AddComponent<VehicleAI>();
        EXPECT_EQ(drive.animator.Get(), &animator);
        EXPECT_FALSE(sound.Enabled()) << "silent until it is given its road";

        // The right end, the left end and the speed: a car at 25 is already beyond 20, while one
        // at 5 has 15 units to go.
        drive.Init(20, -10, 4);
        EXPECT_TRUE(sound.Enabled());
        EXPECT_EQ(animator.GetInteger("EMotion"), 1);
        EXPECT_EQ(car.GetComponent<ObjectAlphaEvent>() != nullptr, c.fades);
        engine->Step(60);
        if (c.x > 20) {
            EXPECT_FALSE(car.ActiveSelf()) << "past its right end at once";
        } else {
            EXPECT_NEAR(car.GetTransform().Position().x, c.x - 4, 0.1f);
            // The sixty steps above used up one second of the drive, so of 15 / 4 = 3.75 s there
            // are 2.75 s left.
            EXPECT_NEAR(SecondsUntil([&] { return !car.ActiveSelf(); }, 10), (c.x + 10) / 4 - 1, 0.05f);
        }
        engine->GetWorld().DestroyImmediate(car);
    }
}

}  // namespace
}  // namespace AITest
