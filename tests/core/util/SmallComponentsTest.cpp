// The small scene components templates carry, and the framework's counter, sorter and key records.

#include <gtest/gtest.h>

#include <any>
#include <unordered_set>

#include "core/util/AutoHide.h"
#include "core/util/Counter.h"
#include "core/util/DestroySelf.h"
#include "core/util/InputStubs.h"
#include "core/util/KSObjectUtil.h"
#include "core/util/ObjectRenderQuality.h"
#include "core/util/Pair.h"
#include "core/util/RaycastObject.h"
#include "core/util/TweenReplayer.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenScale.h"
#include "support/Quiet.h"

namespace CoreTest {
namespace {

// Each Step() is one frame of 0.1 s, so the step counts below read as tenths of a second.
class SmallComponentsTest : public ::testing::Test {
protected:
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::World& world = engine.GetWorld();
};

// Both types must give the same lifetime. After the first frame, 9 steps make 0.9 s and the object
// is still there; 2 more make 1.1 s and it is gone. The default delay therefore lies between the
// two, and neither check sits right on the edge.
TEST_F(SmallComponentsTest, DestroySelfGoesAfterItsTimeEitherWayAndNeverWhilePaused) {
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        // A Ref turns false once its object is destroyed, so it can be tested afterwards, where a
        // plain reference would dangle.
        Engine::Ref<Engine::SceneObject> object = &world.CreateObject("short-lived");
        object->AddComponent<Kestrel::DestroySelf>()._destroySelfType = type;
        engine.Step();  // its first frame
        engine.Step(9);
        EXPECT_TRUE(object) << "0.9 s after its first frame";
        engine.Step(2);
        EXPECT_FALSE(object);
    }
    Engine::Ref<Engine::SceneObject> frozen = &world.CreateObject("frozen");
    frozen->AddComponent<Kestrel::DestroySelf>();
    // With a time scale of 0 the frames go on but game time stands still, so the delay never runs
    // out.
    Engine::Runtime::Get().GetClock().SetTimeScale(0);
    engine.Step(30);
    EXPECT_TRUE(frozen);
}

// Two frames stay below the 0.3 s and four go past it, which avoids a check exactly on the limit.
// Since the count goes on from where it was, showing the object again hides it on the very next
// frame.
TEST_F(SmallComponentsTest, AutoHideHidesOnceItsTimeHasPassedAndAgainWhenShown) {
    Engine::SceneObject& object = world.CreateObject("tip");
    object.AddComponent<Kestrel::AutoHide>().activeTime = 0.3f;
    engine.Step(2);
    EXPECT_TRUE(object.ActiveSelf());
    engine.Step(2);
    EXPECT_FALSE(object.ActiveSelf());
    object.SetActive(true);
    engine.Step();
    EXPECT_FALSE(object.ActiveSelf()) << "the count is not reset";
}

TEST_F(SmallComponentsTest, RenderQualitySwitchesAnObjectOffOrKeepsItsParticles) {
    // The device's level is Normal.
    Engine::SceneObject& hidden = world.CreateObject("hidden");
    auto& renderer = hidden.AddComponent<Engine::Renderer>();
    auto& particles = hidden.AddComponent<Engine::ParticleSystem>();
    // The component sits on an active object and applies its defaults at once, without a step. By
    // default it does not render at this level, so the renderer, the emission and the component
    // itself are switched off.
    auto& quality = hidden.AddComponent<Kestrel::ObjectRenderQuality>();
    EXPECT_FALSE(renderer.Enabled());
    EXPECT_FALSE(quality.Enabled());
    EXPECT_FALSE(particles.emissionEnabled);

    Engine::SceneObject& shown = world.CreateObject("shown");
    // Kept inactive while the settings are filled in, because the component applies them when the
    // object becomes active. On an active object it would act on its defaults first.
    shown.SetActive(false);
    auto& own = shown.AddComponent<Engine::ParticleSystem>();
    own.emissionRate = 7;
    own.maxParticles = 70;
    auto& normal = shown.AddComponent<Kestrel::ObjectRenderQuality>();
    normal._RenderInNormalMode = true;
    normal._particleConfigInNormalMode._maxParticles = 5;  // no rate: not a setting of its own
    shown.SetActive(true);
    EXPECT_EQ(own.emissionRate, 7);
    EXPECT_EQ(own.maxParticles, 70);
    // With a rate set, the whole configuration counts and both values replace the particle
    // system's own: 7 becomes 2 and 70 becomes 5. The object is active already, so setRender() is
    // called by hand to apply it.
    normal._particleConfigInNormalMode._emissionRate = 2;
    normal.setRender();
    EXPECT_EQ(own.emissionRate, 2);
    EXPECT_EQ(own.maxParticles, 5);
    EXPECT_TRUE(own.emissionEnabled);
}

TEST_F(SmallComponentsTest, TweenReplayerReplaysFinishedTweensWhenShownAgain) {
    Engine::SceneObject& object = world.CreateObject("marker");
    auto& finished = object.AddComponent<Engine::TweenScale>();
    finished.SetDuration(0.2f);
    // A second tween of the same class on the same object shows that each is judged by itself.
    // After 0.5 s the one of 0.2 s is done, while this one has barely begun.
    auto& running = object.AddComponent<Engine::TweenScale>();
    running.SetDuration(100.0f);
    object.AddComponent<Kestrel::TweenReplayer>();
    engine.Step(5);
    ASSERT_FALSE(finished.Enabled()) << "a tween played once turns itself off";
    const float along = running.Factor();
    object.SetActive(false);
    // Hiding and showing happen without a step in between, so the running tween's factor must be
    // exactly what it was, while the finished one starts again at 0.
    object.SetActive(true);
    EXPECT_TRUE(finished.Enabled());
    EXPECT_FLOAT_EQ(finished.Factor(), 0.0f);
    EXPECT_FLOAT_EQ(running.Factor(), along) << "a running tween is left alone";
}

// The sums are 4, 8 and 12, and only the third reaches the period of 10 and returns true. Taking
// away 20 stops at 0 and does not go under. While paused, even 50 adds nothing.
TEST(CounterTest, CountsUpToItsPeriodNeverBelowZeroAndNotWhilePaused) {
    Kestrel::Counter counter;
    counter.period = 10;
    EXPECT_FALSE(counter.IncCounter(4));
    EXPECT_FALSE(counter.IncCounter(4));
    EXPECT_TRUE(counter.IncCounter(4));
    counter.DecCounter(20);
    EXPECT_EQ(counter.counter, 0u);
    counter.pause = true;
    EXPECT_FALSE(counter.IncCounter(50));
    EXPECT_EQ(counter.counter, 0u);
    counter.Reset(true);
    EXPECT_TRUE(counter.IsFull());
}

// Orders ints; sorts nothing itself, so the sorter's own quicksort runs.
struct IntOrder : Kestrel::KSObjectUtil::CompareBase {
    IntOrder() { DoHaveSimpleSort = false; }
    // Compares instead of subtracting, since a difference of two ints can overflow. A value that
    // is no int makes any_cast throw.
    int Compare(const std::any& a, const std::any& b) override {
        const int x = std::any_cast<int>(a), y = std::any_cast<int>(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
};

TEST(KSObjectUtilTest, QuickSortTouchesOnlyItsRangeAndRefusesOneOutside) {
    std::vector<std::any> values = {9, 8, 7, 3, 5, 1, 0};
    IntOrder order;
    // The numbers are a start index and a count, not two indices: 2 and 3 cover 7, 3, 5 at indices
    // 2 to 4. These become 3, 5, 7 and the rest stay in place.
    Kestrel::KSObjectUtil::QuickSort(&values, &order, 2, 3);
    std::vector<int> got;
    for (const auto& v : values) got.push_back(std::any_cast<int>(v));
    EXPECT_EQ(got, (std::vector<int>{9, 8, 3, 5, 7, 1, 0}));
    // Indices 5 to 7 would be needed, but the last is 6. The range is refused whole and not
    // shortened; sorting the final 1 and 0 would have put 0 at index 5.
    Kestrel::KSObjectUtil::QuickSort(&values, &order, 5, 3);  // past the end: nothing
    EXPECT_EQ(std::any_cast<int>(values[5]), 1);
    Kestrel::KSObjectUtil::QuickSort(&values, &order, 0, 7);
    for (size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(std::any_cast<int>(values[i - 1]), std::any_cast<int>(values[i]));
}

TEST(SmallRecordsTest, PairsAreKeysAndTheJoystickAngleStartsAtUp) {
    std::unordered_set<Zeph::Pair> keys;
    keys.insert({Zeph::EGameMap::家, 3214});
    keys.insert({Zeph::EGameMap::家, 3214});
    keys.insert({Zeph::EGameMap::街道, 3214});
    EXPECT_EQ(keys.size(), 2u);
    // Pins the exact hash value, so a change to the hash formula shows up here even if the set
    // above still works.
    EXPECT_EQ(std::hash<Zeph::Pair>{}({Zeph::EGameMap::家, 3214}), 3218u);
    const Kestrel::JoystickParam right{{1, 0}, ""};
    const Kestrel::JoystickParam up{{0, 1}, ""};
    // The angle is 0 at up and grows clockwise, so right is 90. The usual mathematical angle,
    // counted from the x axis, would give these two the other way round.
    EXPECT_FLOAT_EQ(right.Axis2Angle(true), 90.0f);
    EXPECT_FLOAT_EQ(up.Axis2Angle(true), 0.0f);
}

// The click probe casts only on a left release over no UI, and never while told to check movement.
TEST_F(SmallComponentsTest, RaycastObjectCastsThroughTheMouseOnALeftRelease) {
    Engine::SceneObject& eye = engine.GetWorld().CreateObject("eye");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.SetTag(Engine::Camera::kMainCameraTag);
    eye.AddComponent<Engine::Camera>().SetOrthographic(true);
    auto& box = engine.GetWorld().CreateObject("box").AddComponent<Engine::BoxCollider>();
    auto& probe = Kestrel::RaycastObject::GetInstance();
    auto& input = engine.Platform().Script();
    // The order matters: the script sets the input, the step lets the engine take it in, and only
    // then does the probe look at that frame. The probe is updated by hand here.
    const auto frame = [&](auto&& act) {
        act();
        engine.Step();
        probe.update(0);
    };

    frame([&] { input.MoveMouse({960, 540}); });
    EXPECT_FALSE(probe.hit) << "no release yet";
    // Press and release go in separate frames, so that the release is seen as an event of its own;
    // the hit is expected only after it.
    frame([&] { input.PressMouseButton(0); });
    frame([&] { input.ReleaseMouseButton(0); });
    ASSERT_TRUE(probe.hit);
    EXPECT_EQ(probe.hit->collider, &box);
    EXPECT_EQ(probe._camera, Engine::Camera::Main());

    // Without clearing the earlier hit, the check below could not tell an old result from a new
    // one.
    probe.hit.reset();
    Kestrel::RaycastObject::_checkMove = true;
    frame([&] { input.PressMouseButton(0); });
    frame([&] { input.ReleaseMouseButton(0); });
    // The flag is static and would otherwise keep the probe from casting in later tests.
    Kestrel::RaycastObject::_checkMove = false;
    EXPECT_FALSE(probe.hit);
    probe._camera = nullptr;  // the instance outlives this engine
}

}  // namespace
}  // namespace CoreTest
