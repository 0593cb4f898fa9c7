// A skeleton drawn in a window and read back: its slots' regions land where its bones put them, in the
// regions' colours, and a swinging limb moves between frames. The frames are stepped by hand (the
// window's clock is real) so the poses are known.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

using nlohmann::json;

struct Rgb {
    int r, g, b;
};

// A red body a unit square on the hip, and a green arm 1.5 by 0.3 units reaching right from a shoulder
// half a unit right of the hip; "swing" turns the arm a quarter up over a second.
const char* kRig = R"({
  "bones": [{"name": "hip"}, {"name": "arm", "parent": "hip", "x": 0.5}],
  "slots": [{"name": "body", "bone": "hip", "attachment": "body"}, {"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": {"default": {"body": {"body": {"width": 1, "height": 1}},
                        "arm": {"arm": {"x": 0.75, "width": 1.5, "height": 0.3}}}},
  "pages": [{"texture": "rig.png", "regions": [{"name": "body", "x": 0, "y": 0, "width": 16, "height": 16},
                                              {"name": "arm", "x": 16, "y": 0, "width": 16, "height": 16}]}],
  "animations": {"swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}
})";

class SkeletonWindowTest : public ::testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 108;  // 5 units up from the centre in 540 pixels

    void SetUp() override {
        ASSERT_TRUE(sdl.Ready());
        auto& camera = sdl.runtime->GetWorld().CreateObject("Camera").AddComponent<Engine::Camera>();
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        const auto page = SdlTest::BandedPicture(sdl.folder, "rig", {{255, 0, 0, 255}, {0, 255, 0, 255}}, 16, 16);
        auto content = Engine::ReadSkeletonJson(kRig, [&](const std::string&) { return page; });
        ASSERT_TRUE(content) << content.error();
        auto data = std::make_shared<Engine::SkeletonData>("rig.skel", std::move(content.value()));
        Engine::SceneObject& rig = sdl.runtime->GetWorld().CreateObject("Rig");
        rig.GetTransform().SetLocalPosition({-2, 0, 0});
        animation = &rig.AddComponent<Engine::SkeletonAnimation>();
        animation->skeletonDataAsset = data;
        animation->animationName = "swing";
        animation->loop = false;
        animation->timeScale = 0;  // posed by hand below
        animation->Initialize();
        ASSERT_TRUE(animation->Valid());
    }

    void PoseAt(float seconds) {
        animation->State()->GetCurrent(0)->trackTime = seconds;
        animation->Advance(0);
        sdl.Step(3);
    }
    Rgb At(float x, float y) const {
        const SDL_Color c = sdl.Pixel(static_cast<int>(std::lround(960 + x * kPixelsPerUnit)),
                                      static_cast<int>(std::lround(540 + y * kPixelsPerUnit)));
        return {c.r, c.g, c.b};
    }
    static bool Near(Rgb got, Rgb want) {
        return std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 && std::abs(got.b - want.b) <= 8;
    }
    static std::string Text(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

    SdlTest::SdlRuntime sdl;
    Engine::SkeletonAnimation* animation = nullptr;
};

TEST_F(SkeletonWindowTest, TheSlotsLandWhereTheBonesPutThemAndTheArmSwings) {
    const Rgb red{255, 0, 0}, green{0, 255, 0};
    PoseAt(0);
    // The object stands at x -2; the arm's picture runs from x -1.5 to 0 at y 0.
    const Rgb body = At(-2, 0), armDown = At(-0.5f, 0), armUp = At(-1.5f, 1);
    EXPECT_TRUE(Near(body, red)) << Text(body);
    EXPECT_TRUE(Near(At(-2.4f, -0.4f), red)) << "the body's corner";
    EXPECT_TRUE(Near(armDown, green)) << Text(armDown);
    EXPECT_FALSE(Near(armUp, green)) << Text(armUp);
    EXPECT_FALSE(Near(At(-2, 0.7f), red)) << "nothing above the body";

    PoseAt(1);  // turned a quarter up round the shoulder at (-1.5, 0)
    const Rgb nowDown = At(-0.5f, 0), nowUp = At(-1.5f, 1);
    EXPECT_FALSE(Near(nowDown, green)) << Text(nowDown);
    EXPECT_TRUE(Near(nowUp, green)) << Text(nowUp);
    EXPECT_TRUE(Near(At(-2, 0), red)) << "the body stays";
}

}  // namespace
