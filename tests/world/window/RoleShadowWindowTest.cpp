// The projected role shadow drawn in a window under the game's own camera rig: a role standing on white
// ground casts its silhouette onto the ground below its feet, leaning right, and the shadow darkens
// nothing else: not the role, not the ground beside or above it, not past the shadow's end. The frame is
// saved beside the test's temporary files.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "story/GameFacade.h"
#include "support/ColouredSquare.h"
#include "support/SampleWindow.h"
#include "world/SceneCameraMgr.h"
#include "world/effects/RoleShadowEffect.h"

namespace {

using namespace Zeph;
using Engine::Color;

constexpr int kRoleLayer = 10;
// The rig stands this far in front of the roles' plane z = 0.
constexpr float kDistance = 20;

class RoleShadowWindowTest : public EngineTest::SampleWindowTest {
protected:
    bool StartGame() {
        if (!BootPastLogo()) return false;
        runtime->GetWorld().CreateObject("GameFacade").AddComponent<GameFacade>();
        runtime->RunFrame();
        return GameFacade::GetCameraMgr() && GameFacade::GetCameraMgr()->rootCamera;
    }
    Engine::World& World() { return runtime->GetWorld(); }

    // A role of 1 x 4 units, feet at y = -2, in front of white ground.
    void Stage() {
        World().GetPhysics().GetLayers().SetName(kRoleLayer, "Role");
        EngineTest::AddColouredSquare(World(), "Ground", {0, 0, 0.5f}, 40, Color::White())
            .GetComponent<Engine::MeshRenderer>()
            ->sortingLayerName = "Background";
        for (float y : {-1.5f, -0.5f, 0.5f, 1.5f})
            EngineTest::AddColouredSquare(World(), "Role", {0, y, 0}, 0.5f, Color::Red(), kRoleLayer)
                .GetComponent<Engine::MeshRenderer>()
                ->sortingLayerName = "Role0";
        // The shadow's canvas (0.02 units a pixel) covers exactly the view at the roles' plane.
        SceneCameraMgr& cameras = *GameFacade::GetCameraMgr();
        cameras.rootCamTrans->SetPosition({0, 0, -kDistance});
        const float half = 0.02f * static_cast<float>(Height()) * 0.5f;
        cameras.rootCamera->SetFieldOfView(2 * std::atan(half / kDistance) * 180 / 3.14159265f);
    }

    int Height() const { return platform->LastFrameSize().height; }
    SDL_Color At(float x, float y) const {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint({x, y, 0});
        const auto& frame = platform->LastFrame();
        const size_t at = (static_cast<size_t>(p.y) * static_cast<size_t>(platform->LastFrameSize().width) +
                           static_cast<size_t>(p.x)) *
                          4;
        return {frame[at], frame[at + 1], frame[at + 2], 255};
    }
    static std::string Show(SDL_Color c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
};

TEST_F(RoleShadowWindowTest, ARoleCastsItsSilhouetteOnTheGroundBelowItsFeetAndNowhereElse) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    Stage();
    runtime->RunFrame();
    Engine::SceneObject& holder = World().CreateObject("RoleShadows");
    auto& effect = holder.AddComponent<RoleShadowEffect>();
    ASSERT_TRUE(effect.shadowCanvas);
    for (int i = 0; i < 3; ++i) runtime->RunFrame();

    const struct {
        float x, y;
        bool shaded;
        const char* what;
    } cases[] = {
        {0, -2.3f, true, "just below the feet"},
        {0.4f, -2.8f, true, "further down, leaning right"},
        {0, 0, false, "the role itself"},
        {1.5f, 0, false, "the ground beside the role"},
        {0, 3, false, "the ground above the role"},
        {-1, -2.5f, false, "left of the shadow"},
        {0.5f, -4.2f, false, "past the shadow's end"},
    };
    SDL_Color shown[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) shown[i] = At(cases[i].x, cases[i].y);
    const auto saved = std::filesystem::path(::testing::TempDir()) / "role-shadow.png";
    EXPECT_TRUE(platform->SaveLastFrame(saved).ok()) << saved;
    effect.shadowCanvas->SetEnabled(false);
    runtime->RunFrame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const SDL_Color plain = At(c.x, c.y);
        SCOPED_TRACE(std::string(c.what) + ": " + Show(shown[i]) + " against " + Show(plain));
        if (c.shaded) {
            EXPECT_GT(plain.r, 200) << "white ground under the shadow";
            EXPECT_NEAR(shown[i].r, plain.r * 0.6, 10) << "darkened by the shadow's 0.4";
        } else {
            EXPECT_NEAR(shown[i].r, plain.r, 6);
            EXPECT_NEAR(shown[i].g, plain.g, 6);
        }
    }
}

}  // namespace
