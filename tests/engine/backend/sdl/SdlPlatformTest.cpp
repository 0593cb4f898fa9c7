// The window's own events: closing it ends the run as a quit request does, and losing focus or being
// minimised reaches the pause callbacks. Full screen covers the desktop, with or without a window
// manager to do it (the test display has none), and the window size comes back when it ends.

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
    // One entry per call in the order received, so a repeated or missing change shows in the
    // sequence.
    std::vector<bool> pauses;
    int quits = 0;
};

// Both callbacks dereference record unchecked, so it must be set before a pause or quit reaches
// the component.
struct Watcher final : Engine::Component {
    void OnApplicationPause(bool paused) override { record->pauses.push_back(paused); }
    void OnApplicationQuit() override { ++record->quits; }
    Record* record = nullptr;
};

class SdlPlatformTest : public ::testing::Test {
protected:
    SdlPlatformTest() : sdl(Engine::Resolution{320, 180}) {}
    // Queues a synthetic event; a later frame has to pick it up. SDL_PushEvent returns 1 when the
    // event was queued, 0 when a filter dropped it and a negative number on error. The ASSERT
    // leaves just this helper, not the calling test.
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
    // Read after the push, which runs no frame, so the difference counts the frames of Run alone.
    const uint64_t before = sdl.runtime->GetClock().FrameCount();
    // The 100 leaves room for many more frames, so stopping after one must come from the close.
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
    // Drops whatever start-up reported, leaving the changes made below.
    record.pauses.clear();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    sdl.Step();
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    sdl.Step();
    // Both events wait in the queue for one frame, and the pair may report just one false.
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    sdl.Step();
    EXPECT_EQ(record.pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sdl.runtime->Paused());
}

// EXPECT is used because ASSERT cannot leave a function that returns a value. The zeroed mode
// keeps the size defined if the query fails.
Engine::Resolution Desktop() {
    SDL_DisplayMode mode{};
    EXPECT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
    return {mode.w, mode.h};
}

TEST_F(SdlPlatformTest, FullScreenCoversTheDesktopAndTheWindowSizeWaitsForItsEnd) {
    ASSERT_TRUE(sdl.Ready());
    Engine::Platform& platform = *sdl.platform;
    platform.SetWindowSize({640, 360});
    sdl.Step();
    EXPECT_EQ(platform.ScreenSize(), (Engine::Resolution{640, 360}));
    platform.SetWindowMode(Engine::WindowMode::FullScreen);
    sdl.Step();
    EXPECT_EQ(platform.ScreenSize(), Desktop());
    EXPECT_TRUE(platform.FullScreen());
    // Must not show yet. After full screen the window takes this size, not the earlier 640 x 360.
    platform.SetWindowSize({800, 450});
    sdl.Step();
    EXPECT_EQ(platform.ScreenSize(), Desktop()) << "a size set in full screen";
    platform.SetWindowMode(Engine::WindowMode::Windowed);
    sdl.Step();
    EXPECT_EQ(platform.ScreenSize(), (Engine::Resolution{800, 450}));
    EXPECT_FALSE(platform.FullScreen());
}

TEST(SdlWindowOpening, AWindowOpenedInFullScreenCoversTheDesktopFromItsFirstFrame) {
    Engine::WindowSettings settings;
    settings.mode = Engine::WindowMode::FullScreen;
    settings.size = {1600, 900};
    auto window = Engine::SdlWindow::Open(settings);
    ASSERT_TRUE(window) << window.error();
    // Read with no frame run, so opening alone must have applied full screen.
    EXPECT_EQ(window.value()->DrawableSize(), Desktop());
    window.value()->SetMode(Engine::WindowMode::Windowed);
    EXPECT_EQ(window.value()->DrawableSize(), (Engine::Resolution{1600, 900}));
}

}  // namespace
