// The camera tuning view: its number texts, starting the hub from the scene's camera, switching
// controllers at run time, walking with the game camera behind it, and the help toggle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/physics/Camera.h"
#include "engine/render/DebugGuiBuilder.h"
#include "engine/scene/Transform.h"
#include "support/ConsoleCapture.h"
#include "world/camera/CamCtrlSystem.h"
#include "world/camera/CameraSettingView.h"

namespace CamTest {
namespace {

using Engine::Vector3;
using Kestrel::CamCtrlSystem;
using Kestrel::CameraSettingView;
using CtrlType = Kestrel::CameraCtrl::CTRL_TYPE;

// The text tests call the view's two number readers directly. The others build a scene with a main
// camera and an inactive object carrying the view, set the view's fields, and then activate it,
// whose first frame starts the hub. Later changes to the fields, by a test or through the debug
// window, reach the hub on the next frame, so a test steps the engine before it looks at the
// controller or the camera. Texts, log lines and the list of built widgets are compared word for
// word.
struct TextCase {
    const char* text;
    Vector3 byString;
    Vector3 parsed;
};

class CameraSettingTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CameraSettingTextTest, NumberTextsOfThreeNumbers) {
    // The two readers differ on surplus numbers: for "1, 2, 3, 4" this one gives zero, while Parse
    // keeps the first three. A part that is no number makes the whole result zero in both, not
    // just its own axis.
    const Vector3 a = CameraSettingView::GetVec3ByString(GetParam().text);
    const Vector3 b = CameraSettingView::Parse(GetParam().text);
    EXPECT_EQ(a, GetParam().byString);
    EXPECT_EQ(b, GetParam().parsed);
}

// Anything but three numbers reads as no offset, for reading by parts (fewer than three) as for the
// strict reading.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraSettingTextTest,
    ::testing::Values(TextCase{"(1.50, 2.00, -3.25)", {1.5f, 2, -3.25f}, {1.5f, 2, -3.25f}},
                      TextCase{" ( 4 , 5 , 6 ) ", {4, 5, 6}, {4, 5, 6}}, TextCase{"(1.50, 2.00)", {}, {}},
                      TextCase{"7", {}, {}}, TextCase{"", {}, {}}, TextCase{"1, 2, 3, 4", {}, {1, 2, 3}},
                      TextCase{"1, x, 3", {}, {}}));

class CameraSettingViewTest : public ::testing::Test {
protected:
    CameraSettingViewTest() {
        Engine::SceneObject& scene = engine->GetWorld().CreateObject("Main Camera");
        // Marks this as the scene's main camera, the one the hub is expected to take over.
        scene.SetTag(Engine::Camera::kMainCameraTag);
        scene.GetTransform().SetPosition({0, 2, -5});
        sceneCamera = &scene.AddComponent<Engine::Camera>();
        Engine::SceneObject& target = engine->GetWorld().CreateObject("CameraTarget");
        // Kept inactive until Start, so a test can set fields that the first frame then uses.
        target.SetActive(false);
        view = &target.AddComponent<CameraSettingView>();
    }
    // Static, so a changed mask would last into the next test.
    ~CameraSettingViewTest() override { CamCtrlSystem::layerMask = -1; }

    // Runs one frame itself, which tests that count frames must include.
    void Start() {
        view->GetSceneObject().SetActive(true);
        engine->Step();
    }
    CamCtrlSystem& Hub() { return CamCtrlSystem::Get(); }
    // Dereferences the hub's camera transform, so it is for use after Start.
    Engine::Transform& Rig() { return *Hub().GetMainCamTransform(); }

    EngineTest::GameEngine engine;
    Engine::Camera* sceneCamera = nullptr;
    CameraSettingView* view = nullptr;
};

TEST_F(CameraSettingViewTest, TheLockCameraStartsWhereTheScenePutTheCamera) {
    std::vector<std::string> logged;
    // Subscribed before Start because the two lines are logged during it.
    engine->GetRuntime().GetLog().Subscribe([&](const Engine::LogEntry& e) { logged.push_back(e.text); });
    Start();
    ASSERT_TRUE(CamCtrlSystem::haveInstance());
    EXPECT_EQ(Hub().GetCamera()->Camera(), sceneCamera);
    EXPECT_EQ(Hub().GetCurCameraCtrl()->CtrlType(), CtrlType::LOCK);
    EXPECT_EQ(view->pos, "0.00, 2.00, -5.00");
    EXPECT_EQ(view->rot, "0.00, 0.00, 0.00");
    EXPECT_EQ(logged, (std::vector<std::string>{"pos = 0.00, 2.00, -5.00", "rotation = 0.00, 0.00, 0.00"}));
    // The target stays at the origin, so a camera that keeps its starting offset must not drift in
    // further frames.
    engine->Step(5);
    EXPECT_NEAR((sceneCamera->GetTransform().Position() - Vector3{0, 2, -5}).Magnitude(), 0, 1e-4);
}

TEST_F(CameraSettingViewTest, SwitchingToTheGameCameraCutsItToItsDestinationAtOnce) {
    // Turned before the start, so the yaw of 90 expected below can only come from the target's
    // facing.
    view->GetTransform().SetEulerAngles({0, 90, 0});
    Start();
    view->CameraType = CtrlType::GAME;
    engine->Step();
    Kestrel::GameCamCtrl& game = *Hub().GetGameCamCtrl();
    EXPECT_EQ(Hub().GetCurCameraCtrl(), &game);
    // One frame after the switch both yaw and distance are already final, so neither was eased.
    EXPECT_NEAR(game.CurYawDeg(), 90, 1e-3);
    EXPECT_NEAR(game.CurOffset(), view->_cp._defaultDistance, 1e-4);
}

TEST_F(CameraSettingViewTest, WalkingWithTheGameCameraItSettlesBehindFacingForward) {
    view->CameraType = CtrlType::GAME;
    view->_isMoving = true;
    view->_isAutoRotate = true;
    view->_moveSpeed = 2;
    // Starts sideways to the walk, so the view has to turn by 90 degrees while it moves.
    view->GetTransform().SetEulerAngles({0, 90, 0});
    Start();
    engine->Step(120);
    const Engine::Transform& t = view->GetTransform();
    EXPECT_NEAR(Engine::Quaternion::Angle(t.Rotation(), Engine::Quaternion::Identity()), 0, 1e-3);
    // 120 frames and the one in Start, each 2 / 60 long, make about 4.03 units. The full distance
    // lies along z, so turning costs none of it.
    EXPECT_NEAR(t.Position().z, 121 * 2.0f / 60, 1e-3);
    EXPECT_NEAR(Rig().Forward().x, 0, 1e-3);
    // Leaves room for a downward tilt, which shortens the forward part of the direction.
    EXPECT_GT(Rig().Forward().z, 0.9f);
    EXPECT_LT(Rig().Position().z, t.Position().z - 3);
}

TEST_F(CameraSettingViewTest, TheHelpKeyTogglesTheHelpTextAndItsBackground) {
    // The label and background are assigned before Start, since its frame already writes the short
    // hint and hides the background.
    Engine::SceneObject& label = engine->GetWorld().CreateObject("desc");
    view->descText = &label.AddComponent<Engine::CanvasText>();
    Engine::SceneObject& background = engine->GetWorld().CreateObject("image");
    view->image = &background;
    Start();
    EXPECT_EQ(view->descText->Text(), "F1 Help");
    EXPECT_FALSE(background.ActiveSelf());
    // Press and release each get a frame of their own. Without the release the key would stay
    // held, and the second call would be no new press.
    const auto press = [&] {
        engine->Platform().Script().PressKey(Engine::KeyCode::F1);
        engine->Step();
        engine->Platform().Script().ReleaseKey(Engine::KeyCode::F1);
        engine->Step();
    };
    press();
    EXPECT_EQ(view->descText->Text(), CameraSettingView::descString);
    EXPECT_TRUE(background.ActiveSelf());
    press();
    EXPECT_EQ(view->descText->Text(), "F1 Help");
    EXPECT_FALSE(background.ActiveSelf());
}

// Records what the view builds, and plays a developer who picks the game camera and moves it further.
struct ScriptedGui final : Engine::DebugGuiBuilder {
    // Returning true reports the window as open, so the view goes on to build its contents.
    bool Begin(std::string_view title) override { return Built("Begin " + std::string(title)); }
    void End() override { Built("End"); }
    void Text(std::string_view text) override { Built(std::string(text)); }
    bool Checkbox(std::string_view label, bool&) override {
        Built(std::string(label));
        return false;
    }
    bool SliderFloat(std::string_view label, float& value, float, float) override {
        Built(std::string(label));
        // Every other slider reports no edit and leaves its value alone.
        if (label != "Cp/DefaultDistance") return false;
        value = 8;
        return true;
    }
    bool Combo(std::string_view label, int& index, const std::vector<std::string>& items) override {
        // Recorded before the index changes, so the list shows the item selected when the window
        // was drawn.
        Built(std::string(label) + " " + items[static_cast<size_t>(index)]);
        // Picks the second item, which the test below expects to be the game camera.
        index = 1;
        return true;
    }
    // Returns true so that Begin can record and answer in one expression.
    bool Built(std::string what) {
        built.push_back(std::move(what));
        return true;
    }
    std::vector<std::string> built;
};

TEST_F(CameraSettingViewTest, TheDebugWindowEditsTheSettingsTheFrameThenApplies) {
    Start();
    ScriptedGui gui;
    view->DrawTuning(gui);
    // The order counts as well as the texts, so adding, renaming or moving a widget means updating
    // this list.
    EXPECT_EQ(gui.built,
              (std::vector<std::string>{
                  "Begin CameraSettingView", "CameraType Lock", "IsMoving", "MoveSpeed", "IsAutoRotate",
                  "RotateSpeed", "Cp/DefaultPitch", "Cp/DefaultDistance", "Cp/DefaultmCameraRotationSpeed",
                  "Cp/DefaultCamOffsetSpeed", "G: Pos/Rot  H: apply  F1: help", "End"}));
    // Drawing has only changed the view's field so far; the hub switches in the frame that
    // follows.
    EXPECT_EQ(view->CameraType, CtrlType::GAME);
    engine->Step();
    EXPECT_EQ(Hub().GetCurCameraCtrl(), Hub().GetGameCamCtrl());
    // The edited distance holds right after the switch, because changing to the game camera cuts
    // to its destination.
    EXPECT_NEAR(Hub().GetGameCamCtrl()->CurOffset(), 8, 1e-4);
}

}  // namespace
}  // namespace CamTest
