// The sample's camera tuning scene, read from its source: the tuning view drives the lock camera and,
// switched over, the game camera, which stops in front of the scene's wall.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/loop/GameComponents.h"
#include "engine/scene/Transform.h"
#include "support/ConsoleCapture.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/CameraSettingView.h"

namespace CamTest {
namespace {

using Engine::Vector3;
using Kestrel::CamCtrlSystem;
using CtrlType = Kestrel::CameraCtrl::CTRL_TYPE;

class CameraTuningSceneTest : public ::testing::Test {
protected:
    CameraTuningSceneTest() {
        engine->GetRuntime().GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Error) errors.push_back(e.text);
        });
        Zeph::RegisterGameComponents(engine->GetRuntime().GetComponents());
        const char* source = std::getenv("ZEPH_SOURCE_DIR");
        std::ifstream file(std::string(source ? source : ".") + "/content/AB/Scenes/CameraTuning.scene");
        const nlohmann::json scene =
            nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
        for (const nlohmann::json& object : scene.at("objects"))
            EXPECT_NE(engine->GetRuntime().GetTemplates().Instantiate(object, nullptr, "CameraTuning.scene"),
                      nullptr);
        view = engine->GetWorld().FindRootObject("CameraTarget")->GetComponent<Kestrel::CameraSettingView>();
    }
    ~CameraTuningSceneTest() override { CamCtrlSystem::layerMask = -1; }

    EngineTest::GameEngine engine;
    std::vector<std::string> errors;
    Kestrel::CameraSettingView* view = nullptr;
};

TEST_F(CameraTuningSceneTest, TheViewDrivesTheLockAndThenTheGameCamera) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{});
    engine->Step(60);
    CamCtrlSystem& hub = CamCtrlSystem::Get();
    ASSERT_EQ(hub.GetCurCameraCtrl(), hub.getLockViewAngleCamera());
    const Engine::Transform& camera = hub.GetCamera()->Camera()->GetTransform();
    const Vector3 target = view->GetTransform().Position();
    EXPECT_GT(target.z, 1);
    // The lock camera keeps the scene camera's offset from the walking, spinning target.
    const Vector3 offset = camera.Position() - target;
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 5, 0.5);
    EXPECT_NEAR(offset.y, 2, 1e-3);

    view->CameraType = CtrlType::GAME;
    engine->Step(260);
    ASSERT_EQ(hub.GetCurCameraCtrl(), hub.GetGameCamCtrl());
    // Just past the wall, with it between the target and where the camera would stand 5 behind: the
    // camera stands in front of it.
    const float walked = view->GetTransform().Position().z;
    ASSERT_GT(walked, 6.25f);
    ASSERT_LT(walked - 5, 5.75f);
    EXPECT_LT(hub.GetGameCamCtrl()->CurOffset(), 4);
    EXPECT_GT(camera.Position().z, 6.25f);
}

}  // namespace
}  // namespace CamTest
