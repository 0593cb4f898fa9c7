/*
 * Drives the headless platform through its script and its scheduled events, steps the engine and
 * checks what the input interface, the components and the clocks then report. Scripted changes are
 * made between steps and looked at after the next one, so the order of script call, step and check
 * matters in each test.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/Quiet.h"

namespace {

TEST(HeadlessPlatformTest, ScriptedInputReachesTheInputInterfaceFrameByFrame) {
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    Engine::Input& input = engine.GetRuntime().GetInput();
    auto& script = engine.Platform().Script();
    script.PressKey(Engine::KeyCode::Space);
    script.ConnectGamepad("pad");
    script.PressButton(Engine::GamepadButton::A);
    engine.Step();
    EXPECT_TRUE(input.GetKeyDown(Engine::KeyCode::Space));
    EXPECT_TRUE(input.Gamepad().WasPressedThisFrame(Engine::GamepadButton::A));
    // No new script call: the key is still held, but its press belonged to the frame before.
    engine.Step();
    EXPECT_FALSE(input.GetKeyDown(Engine::KeyCode::Space));
    EXPECT_TRUE(input.GetKey(Engine::KeyCode::Space));
    script.ReleaseKey(Engine::KeyCode::Space);
    engine.Step();
    EXPECT_TRUE(input.GetKeyUp(Engine::KeyCode::Space));
}

TEST(HeadlessPlatformTest, PauseReachesComponentsAndCloseEndsTheRun) {
    struct Listener : Engine::Component {
        std::vector<bool> pauses;
        bool quit = false;
        void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
        void OnApplicationQuit() override { quit = true; }
    };
    Engine::HeadlessEngine engine(0.1f, EngineTest::Quiet());
    auto& listener = engine.GetWorld().CreateObject("l").AddComponent<Listener>();
    // Each change gets a step of its own, so the listener's list shows both and their order.
    engine.Platform().SchedulePause(true);
    engine.Step();
    engine.Platform().SchedulePause(false);
    engine.Step();
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
    // Kept outside the component, so the result can be read after the run without touching the
    // object.
    bool quitSeen = false;
    struct QuitProbe : Engine::Component {
        bool* seen = nullptr;
        void OnApplicationQuit() override { *seen = true; }
    };
    // The pointer is set before the run because the quit handler writes through it unchecked.
    engine.GetWorld().CreateObject("q").AddComponent<QuitProbe>().seen = &quitSeen;
    engine.Platform().RequestClose();
    engine.GetRuntime().Run(1000);
    // Two frames were stepped above, so 3 means the run made just one before the close ended it.
    EXPECT_EQ(engine.GetRuntime().GetClock().FrameCount(), 3u);
    EXPECT_TRUE(quitSeen);
}

// Nothing read from the machine's clocks: a run measures and stamps the same every time.
TEST(HeadlessPlatformTest, TheMonotonicAndWallClocksMoveWithTheSteppedFramesOnly) {
    struct Timer : Engine::Component {
        // Minus one is no time the clock gives here, so a frame handler that never ran would fail
        // the checks.
        double began = -1, ended = -1;
        void OnFrame() override {
            began = Engine::Time::RealtimeNow();
            Engine::Log::Info("some work");
            ended = Engine::Time::RealtimeNow();
        }
    };
    Engine::HeadlessEngine engine(0.5f, EngineTest::Quiet());
    EXPECT_EQ(Engine::Time::RealtimeNow(), 0.0);
    EXPECT_EQ(Engine::Time::UtcNow(), Engine::HeadlessPlatform::DefaultWallClock());
    auto& timer = engine.GetWorld().CreateObject("t").AddComponent<Timer>();
    engine.Step(3);
    // Three steps of 0.5 s. The handler overwrites its readings each frame, so these are the third
    // frame's, whose time already includes its own step. Both are equal although work was done
    // between them.
    EXPECT_EQ(timer.began, 1.5);
    EXPECT_EQ(timer.ended, 1.5);
    // The same 1.5 s in whole ticks, written as 15 / 10 to keep the comparison in integers.
    EXPECT_EQ(Engine::Time::UtcNow().ticks - Engine::HeadlessPlatform::DefaultWallClock().ticks,
              15 * Engine::DateTime::kTicksPerSecond / 10);
}

}  // namespace
