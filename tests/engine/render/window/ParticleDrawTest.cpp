// Particles and trails drawn through a camera by the windowed backend and read back: particles where
// they were born, above or below a sprite by sorting order, blended by their alpha, textured, and a trail
// left behind a moving object.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFixture.h"
#include "engine/physics/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {

struct Rgb {
    int r, g, b;
};

// An orthographic camera showing 5 units up from the centre in 540 pixels.
class ParticleDrawTest : public ::testing::Test {
protected:
    // Half the picture's height over the camera's size: 540 / 5.
    static constexpr float kPixelsPerUnit = 108;

    void SetUp() override {
        ASSERT_TRUE(sdl.Ready());
        camera = &sdl.runtime->GetWorld().CreateObject("Camera").AddComponent<Engine::Camera>();
        // Set back along z so that objects at z 0 lie in front of the camera, while those at z -20
        // lie behind it.
        camera->GetTransform().SetLocalPosition({0, 0, -10});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
    }
    // One still particle of a unit's size and the colour given, born at once where the object is.
    Engine::ParticleSystemRenderer& Spark(const std::string& name, Engine::Vector3 at, Engine::Color color,
                                          int32_t order) {
        Engine::SceneObject& o = sdl.runtime->GetWorld().CreateObject(name);
        // Inactive while it is put together, so the system first comes alive in SetActive(true)
        // below, with its place, burst and colour already set.
        o.SetActive(false);
        o.GetTransform().SetLocalPosition(at);
        auto& system = o.AddComponent<Engine::ParticleSystem>();
        system.emissionRate = 0;
        system.bursts = {{0, 1}};
        system.startSpeed = 0;
        // Far longer than a test runs, so the particle can't die between the step and the reading
        // of the pixel.
        system.startLifetime = 1000;
        system.startColor = color;
        auto& renderer = o.AddComponent<Engine::ParticleSystemRenderer>();
        renderer.sortingOrder = order;
        o.SetActive(true);
        return renderer;
    }
    void Square(Engine::Vector3 at, int32_t order) {
        Engine::SceneObject& o = sdl.runtime->GetWorld().CreateObject("Square");
        o.GetTransform().SetLocalPosition(at);
        auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
        sprite.sprite = SdlTest::BandedPicture(sdl.folder, "blue", {{0, 0, 255, 255}}, 4, 4);
        sprite.pixelsPerUnit = 2;  // two units square
        sprite.sortingOrder = order;
    }
    void ExpectAt(float x, float y, Rgb want, const std::string& what) const {
        // World (0, 0) is pixel (960, 540), and x 4 becomes 960 + 432 = 1392. World y is added,
        // not subtracted, so the rows given to Pixel grow with world y.
        const SDL_Color got =
            sdl.Pixel(static_cast<int>(960 + x * kPixelsPerUnit), static_cast<int>(540 + y * kPixelsPerUnit));
        // Each channel may be off by 3, which leaves room for rounding: half of 255 is 127.5 and
        // may land on either side.
        EXPECT_TRUE(std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3)
            << what << ": got " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want " << want.r << ","
            << want.g << "," << want.b;
    }

    SdlTest::SdlRuntime sdl;
    Engine::Camera* camera = nullptr;
};

TEST_F(ParticleDrawTest, ParticlesShowWhereTheyAreBornSortedWithSpritesAndBlendedByAlpha) {
    struct Case {
        const char* what;
        Engine::Color color;
        int32_t order;  // the sprite under it is at 0
        Rgb centre;
    };
    // The sprite underneath is pure blue, so the centre tells which was drawn last. At alpha 0.5
    // the red adds 127.5 and the blue keeps 127.5, hence 128, 0, 128.
    const std::vector<Case> cases = {
        {"above the sprite", {1, 0, 0, 1}, 1, {255, 0, 0}},
        {"below the sprite", {1, 0, 0, 1}, -1, {0, 0, 255}},
        {"half see-through above it", {1, 0, 0, 0.5f}, 1, {128, 0, 128}},
    };
    // The pairs stand at x -6, -3 and 0. The squares are two units wide, so a gap of one unit
    // stays between neighbours, and the last ends at x 1, clear of the particles at x 4.
    const float first = -6;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Engine::Vector3 at{first + 3.0f * static_cast<float>(i), 0, 0};
        Square(at, 0);
        Spark(cases[i].what, at, cases[i].color, cases[i].order);
    }
    auto& lone = Spark("Lone", {4, 2, 0}, {0, 1, 0, 1}, 0);
    auto& textured = Spark("Textured", {4, -2, 0}, {1, 1, 1, 1}, 0);
    // Set after the object is active but before the first step, so the first frame drawn already
    // has the texture.
    textured.texture = SdlTest::BandedPicture(sdl.folder, "halves", {{255, 255, 0, 255}, {0, 255, 255, 255}}, 2, 4);
    sdl.Step();
    for (size_t i = 0; i < cases.size(); ++i) {
        const float x = first + 3.0f * static_cast<float>(i);
        ExpectAt(x, 0, cases[i].centre, cases[i].what);
        // 0.75 from the centre is outside the particle, which ends at 0.5, but still inside the
        // square, which ends at 1.
        ExpectAt(x + 0.75f, 0, {0, 0, 255}, std::string(cases[i].what) + ": the sprite beside the particle");
    }
    ExpectAt(4, 2, {0, 255, 0}, "a particle on its own");
    // The particle spans x 3.5 to 4.5, so 4.75 must show the black background.
    ExpectAt(4.75f, 2, {0, 0, 0}, "a unit across, no wider");
    ExpectAt(3.75f, -2, {255, 255, 0}, "the picture's left half");
    ExpectAt(4.25f, -2, {0, 255, 255}, "and its right");
    lone.SetEnabled(false);
    sdl.Step();
    ExpectAt(4, 2, {0, 0, 0}, "a renderer switched off draws nothing");
}

TEST_F(ParticleDrawTest, EitherKindOfCameraDrawsWhatIsBetweenItsPlanesOnly) {
    struct Case {
        bool orthographic;
        float z;
        Rgb centre;
    };
    // The camera is at z -10, so z 0 is ten units ahead and must show red, and z -20 is ten units
    // behind and must leave the background. The spark is on the camera's axis, so either
    // projection puts it at the centre pixel.
    for (const Case c : {Case{true, 0, {255, 0, 0}}, Case{true, -20, {0, 0, 0}}, Case{false, 0, {255, 0, 0}},
                         Case{false, -20, {0, 0, 0}}}) {
        camera->SetOrthographic(c.orthographic);
        auto& spark = Spark("Spark", {0, 0, c.z}, {1, 0, 0, 1}, 0);
        sdl.Step();
        ExpectAt(0, 0, c.centre, std::string(c.orthographic ? "orthographic" : "perspective") + " at z " +
                                     std::to_string(c.z));
        // The particle would outlive the loop and colour the next case's centre, so it is
        // destroyed, and a step is run before the next spark is made.
        sdl.runtime->GetWorld().Destroy(spark.GetSceneObject());
        sdl.Step();
    }
}

TEST_F(ParticleDrawTest, ATrailIsDrawnBehindAMovingObjectNotAheadOfIt) {
    Engine::SceneObject& comet = sdl.runtime->GetWorld().CreateObject("Comet");
    comet.GetTransform().SetLocalPosition({-6, 0, 0});
    auto& trail = comet.AddComponent<Engine::TrailRenderer>();
    // With so long a time no point grows old enough to be dropped, and equal widths and colours at
    // both ends keep the strip uniform, so any pixel on it can be compared with plain green.
    trail.time = 1000;
    trail.startWidth = trail.endWidth = 0.5f;
    trail.startColor = trail.endColor = {0, 1, 0, 1};
    // Eight moves of 0.75 take the object from x -6 to x 0, with a frame after each for the trail
    // to take in the new place.
    for (int i = 0; i < 8; ++i) {
        comet.GetTransform().Translate({0.75f, 0, 0});
        sdl.Step();
    }
    ExpectAt(-3, 0, {0, 255, 0}, "behind it");
    ExpectAt(-0.5f, 0, {0, 255, 0}, "right up to it");
    ExpectAt(2, 0, {0, 0, 0}, "ahead of it");
    // The strip reaches 0.25 to either side of the path, so 0.5 is off it.
    ExpectAt(-3, 0.5f, {0, 0, 0}, "beside the trail's width");
}

}  // namespace
