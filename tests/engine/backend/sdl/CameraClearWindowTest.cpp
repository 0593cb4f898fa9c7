// A camera's clear flags drawn in the window: a camera that fills its view covers what the cameras below
// it drew and then draws its own layer on top; one that clears only depth, or nothing, draws over them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/ColouredSquare.h"

namespace {

using Engine::CameraClearFlags;
using Engine::Color;

constexpr int kWidth = 320, kHeight = 180;
// The view is 10 units high: a unit is 18 pixels, the centre is (160, 90).
constexpr int kUnit = kHeight / 10;
constexpr int kCentreX = kWidth / 2, kCentreY = kHeight / 2;

class CameraClearWindowTest : public ::testing::Test {
protected:
    Engine::World& World() { return sdl.runtime->GetWorld(); }
    Engine::Camera& NewCamera(const std::string& name, float depth, int32_t mask) {
        auto& camera = World().CreateObject(name).AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        return camera;
    }
    static std::string Show(SDL_Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static bool Near(SDL_Color got, SDL_Color want) {
        return std::abs(got.r - want.r) <= 4 && std::abs(got.g - want.g) <= 4 &&
               std::abs(got.b - want.b) <= 4;
    }

    SdlTest::SdlRuntime sdl{{kWidth, kHeight}};
};

TEST_F(CameraClearWindowTest, AFillingCameraCoversTheCamerasBelowItAndDrawsItsOwnLayerOnTop) {
    ASSERT_TRUE(sdl.Ready());
    NewCamera("Below", 0, 1 << 0);
    EngineTest::AddColouredSquare(World(), "Red", {0, 0, 0}, 2, Color::Red(), 0);
    // The upper camera's own square, to the right of the red one.
    EngineTest::AddColouredSquare(World(), "Yellow", {4, 0, 0}, 1, Color::Yellow(), 1);
    Engine::Camera& above = NewCamera("Above", 1, 1 << 1);
    above.SetBackgroundColor({0, 0, 1, 1});
    struct Case {
        CameraClearFlags flags;
        SDL_Color centre;
    };
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const Case cases[] = {
        {CameraClearFlags::Skybox, blue},
        {CameraClearFlags::SolidColor, blue},
        {CameraClearFlags::Depth, red},
        {CameraClearFlags::Nothing, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        above.SetClearFlags(c.flags);
        sdl.Step();
        EXPECT_TRUE(Near(sdl.Pixel(kCentreX, kCentreY), c.centre)) << Show(sdl.Pixel(kCentreX, kCentreY));
        const SDL_Color own = sdl.Pixel(kCentreX + 4 * kUnit, kCentreY);
        EXPECT_TRUE(Near(own, {255, 255, 0, 255})) << "its own layer on top: " << Show(own);
    }
}

}  // namespace
