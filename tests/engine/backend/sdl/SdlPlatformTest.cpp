// The window's own events: closing it ends the run as a quit request does, and losing focus or being
// minimised reaches the pause callbacks.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// Writes into the test's own record, which outlives the objects a run's end destroys.
struct Record {
    std::vector<bool> pauses;
    int quits = 0;
};

struct Watcher final : Engine::Component {
    void OnApplicationPause(bool paused) override { record->pauses.push_back(paused); }
    void OnApplicationQuit() override { ++record->quits; }
    Record* record = nullptr;
};

class SdlPlatformTest : public ::testing::Test {
protected:
    SdlPlatformTest() : sdl(Engine::Resolution{320, 180}) {}
    void WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        e.window.windowID = sdl.platform->Window().Id();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Watch() { sdl.runtime->GetWorld().CreateObject("Watcher").AddComponent<Watcher>().record = &record; }

    SdlTest::SdlRuntime sdl;
    Record record;
};

TEST_F(SdlPlatformTest, ClosingTheWindowEndsTheRunWithTheQuitCallbacks) {
    ASSERT_TRUE(sdl.Ready());
    Watch();
    sdl.Step(2);
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    const uint64_t before = sdl.runtime->GetClock().FrameCount();
    sdl.runtime->Run(100);
    EXPECT_EQ(sdl.runtime->GetClock().FrameCount(), before + 1)
        << "the run ends with the frame that saw the close";
    EXPECT_TRUE(sdl.runtime->QuitRequested());
    EXPECT_EQ(record.quits, 1);
}

TEST_F(SdlPlatformTest, FocusAndMinimisingReachThePauseCallbacksOncePerChange) {
    ASSERT_TRUE(sdl.Ready());
    Watch();
    sdl.Step();
    record.pauses.clear();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    sdl.Step();
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    sdl.Step();
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    sdl.Step();
    EXPECT_EQ(record.pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sdl.runtime->Paused());
}

}  // namespace
