// The camera tuning view's debug window in a real window: it is drawn over the scene, with its texts.

#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/CameraSettingView.h"

namespace {

// Near-white pixels of the kept frame in a rectangle of window pixels from the top-left corner.
int WhitePixels(const SdlTest::SdlRuntime& sdl, int left, int top, int right, int bottom) {
    const int height = sdl.platform->LastFrameSize().height;
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const SDL_Color c = sdl.Pixel(x, height - 1 - y);
            n += c.r > 200 && c.g > 200 && c.b > 200;
        }
    return n;
}

TEST(CameraSettingWindowTest, TheTuningViewDrawsItsDebugWindowOverTheScene) {
    SdlTest::SdlRuntime sdl({1280, 720});
    ASSERT_TRUE(sdl.Ready());
    Engine::World& world = sdl.runtime->GetWorld();
    Engine::SceneObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Engine::Camera::kMainCameraTag);
    camera.GetTransform().SetPosition({0, 2, -5});
    camera.AddComponent<Engine::Camera>();
    sdl.Step(2);
    // The debug window stands where the GUI puts a new window, near the top-left corner.
    EXPECT_EQ(WhitePixels(sdl, 0, 0, 640, 400), 0) << "nothing of the GUI is drawn yet";

    auto& view = world.CreateObject("CameraTarget").AddComponent<Kestrel::CameraSettingView>();
    view.CameraType = Kestrel::CameraCtrl::CTRL_TYPE::GAME;
    sdl.Step(3);
    EXPECT_GT(WhitePixels(sdl, 0, 0, 640, 400), 300);
    Kestrel::CamCtrlSystem::layerMask = -1;
}

}  // namespace
