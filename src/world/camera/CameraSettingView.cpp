/*
 * Runs a camera test scene from a single component. The first frame finds or makes the hub,
 * registers this object as the followed target, selects a controller and hands over the main
 * camera. Each later frame moves the object, passes on a changed controller kind and the settings,
 * and then updates the hub. The texts pos and rot link the parts: getPara writes them, and the
 * lock camera's setup, the H key and the debug window read them. OnFirstFrame has to run before
 * OnFrame, which fetches the hub without making one.
 */
#include "world/camera/CameraSettingView.h"

#include <fmt/format.h>

#include <memory>

#include "core/util/MathUtil.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "world/camera/CamCtrlSystem.h"

namespace Kestrel {

// The unnamed parameter only selects the overload by its type; its value is never read.
const Engine::ClassInfo& ReflectEnum(CameraCtrl::CTRL_TYPE) {
    static const auto info = Engine::EnumClass("Kestrel.CameraCtrl+CTRL_TYPE", "");
    return *info;
}

// Built on the first call and kept in a static, so the returned reference stays valid. The strings
// are separate from the members: renaming a field in C++ leaves its registered name as it was.
const Engine::ClassInfo& CameraParameter::StaticClass() {
    static const auto info =
        Engine::StructClass<CameraParameter>("Kestrel.CameraParameter", "")
            .Field<&CameraParameter::_defaultPitch>("_defaultPitch")
            .Field<&CameraParameter::_defaultDistance>("_defaultDistance")
            .Field<&CameraParameter::_defaultCameraRotationSpeed>("_defaultCameraRotationSpeed")
            .Field<&CameraParameter::_defaultCamOffsetSpeed>("_defaultCamOffsetSpeed")
            .Build();
    return *info;
}

namespace {

// Keeps the hub for the rest of the run once a view has made it: a later view reuses it.
class CamHubKeeper final : public Engine::Component {
public:
    // The component owns the hub, so destroying the keeper object would end the hub as well.
    std::unique_ptr<CamCtrlSystem> hub = std::make_unique<CamCtrlSystem>();
};

// Asks for an existing hub first so that a second view doesn't make another. A new hub belongs to
// the keeper object and not to the view, and callers only borrow the reference.
CamCtrlSystem& Hub() {
    if (CamCtrlSystem::haveInstance()) return CamCtrlSystem::Get();
    Engine::World& world = Engine::Runtime::Get().GetWorld();
    Engine::SceneObject& keeper = world.CreateObject("CamCtrlSystem");
    world.KeepAlive(keeper);
    return *keeper.AddComponent<CamHubKeeper>().hub;
}

std::string VectorText(const Engine::Vector3& v) {
    return fmt::format("{:.2f}, {:.2f}, {:.2f}", v.x, v.y, v.z);
}

}  // namespace

const std::string CameraSettingView::descString =
    "摄像机参数设置：\n选择Hierarchy中CameraTarget,查看CameraSettingView脚本。\nCameraType:摄像机类型,"
    "目前仅支持Lock和Game类型\n"
    "IsMoving:控制人物是否自动移动\nMoveSpeed:移动速度\nIsAutoRotate：是否自动旋转\nRotateSpeed：旋转速度\n"
    "Cp/DefaultPitch:俯仰参数(仅Game类型)\nCp/DefaultDistance:摄像机离人物距离(仅Game类型)\n"
    "Cp/DefaultmCameraRotationSpeed;水平旋转跟随速度(仅Game类型)\nPos:输出摄像机相对位置(仅Lock类型)\n"
    "Rot:输出摄像机相对旋转角(仅Lock类型)\n";

// lastPos and lastCameraType aren't registered: they are working state that the frame methods set
// themselves.
const Engine::ClassInfo& CameraSettingView::StaticClass() {
    static const auto info = Engine::ComponentClass<CameraSettingView>("Kestrel.CameraSettingView")
                                 .Field<&CameraSettingView::CameraType>("CameraType")
                                 .Field<&CameraSettingView::_isMoving>("_isMoving")
                                 .Field<&CameraSettingView::_moveSpeed>("_moveSpeed")
                                 .Field<&CameraSettingView::_isAutoRotate>("_isAutoRotate")
                                 .Field<&CameraSettingView::_rotateSpeed>("_rotateSpeed")
                                 .Field<&CameraSettingView::_cp>("_cp")
                                 .Field<&CameraSettingView::pos>("pos")
                                 .Field<&CameraSettingView::rot>("rot")
                                 .Field<&CameraSettingView::descText>("descText")
                                 .Field<&CameraSettingView::image>("image")
                                 .Build();
    return *info;
}

Engine::Vector3 CameraSettingView::GetVec3ByString(std::string_view text) {
    const auto v = MathUtil::GetVec3ByString(text);
    // The caller can't tell unreadable text from a real zero vector.
    return v ? *v : Engine::Vector3::Zero();
}

Engine::Vector3 CameraSettingView::Parse(std::string_view text) {
    // Brackets are dropped wherever they stand, not just at the ends, so "(1, 2, 3)" and "1, (2),
    // 3" read the same.
    std::string bare;
    for (const char c : text)
        if (c != '(' && c != ')') bare += c;
    const auto v = MathUtil::ToVector3(bare);
    return v ? *v : Engine::Vector3::Zero();
}

Engine::Vector3 CameraSettingView::GetPos() {
    return GetTransform().Position();
}

Engine::Vector3 CameraSettingView::GetDir() {
    return GetTransform().Forward();
}

void CameraSettingView::getPara() {
    const Engine::Camera* main = Engine::Camera::Main();
    // Without a main camera both texts keep their earlier values.
    if (!main) return;
    const Engine::Transform& t = main->GetTransform();
    pos = VectorText(t.Position());
    rot = VectorText(t.EulerAngles());
    Engine::Log::Info("pos = " + pos);
    Engine::Log::Info("rotation = " + rot);
}

void CameraSettingView::OnFirstFrame() {
    // Matches the starting kind, so the first OnFrame doesn't take it for an edit and switch
    // again.
    lastCameraType = CameraType;
    CamCtrlSystem& hub = Hub();
    hub.init();
    hub.setCamTarget(this);
    hub.SetCurCamCtrl(CameraType, false);
    hub.Enabled(true);
    // Comes before the camera is handed to the rig, because the lock setup below starts from these
    // texts.
    getPara();
    // The scene's camera becomes the one drawn, under the rig root.
    if (Engine::Camera* main = Engine::Camera::Main()) hub.GetCamera()->SetCamera(main);
    if (CameraType == CameraCtrl::CTRL_TYPE::LOCK) {
        // Just read from the camera's pose: the camera starts where the scene put it.
        LockViewAngleCamera& lock = *hub.getLockViewAngleCamera();
        lock.mPos = GetVec3ByString(pos);
        // Despite its name, mDir receives Euler angles here and not a unit direction, since rot
        // was written from EulerAngles.
        lock.mDir = GetVec3ByString(rot);
        lock.Cut();
    }
    if (Engine::CanvasText* text = descText.Get()) {
        // Help starts closed: the hint is shown and the background hidden, the state ToggleHelp
        // recognises by the text.
        text->SetText(f1string);
        if (Engine::SceneObject* background = image.Get()) background->SetActive(false);
    }
}

void CameraSettingView::OnFrame() {
    Engine::Transform& t = GetTransform();
    const float dt = Engine::Time::DeltaTime();
    // Walks along the world's forward axis, not the object's own, so a spinning object still goes
    // straight. At speed 2, a frame of 0.02 s moves it 0.04 units.
    if (_isMoving) t.SetPosition(t.Position() + Engine::Vector3::Forward() * (dt * _moveSpeed));
    CamCtrlSystem& hub = CamCtrlSystem::Get();
    // Edits write the public field directly, so a change of kind is noticed only by this
    // comparison with the last one applied.
    if (CameraType != lastCameraType) {
        hub.SetCurCamCtrl(CameraType, true);
        if (CameraCtrl* current = hub.GetCurCameraCtrl()) current->Cut();
        lastCameraType = CameraType;
    }
    // Sent on each frame, ahead of the update, so edited settings need no change check.
    hub.setCamPara(_cp);
    hub.update(dt);
    // Stored after the update, so that during it GetLastPos still gives the previous frame's
    // position: walking from z 1.00 to 1.04, the hub sees 1.04 as current and 1.00 as last.
    lastPos = t.Position();

    const Engine::Input& input = Engine::Runtime::Get().GetInput();
    // The keys are read after the hub's update, so G records the pose as the update left it and H
    // replaces that pose.
    if (input.GetKeyUp(Engine::KeyCode::G)) getPara();
    if (input.GetKeyUp(Engine::KeyCode::H))
        if (Engine::Camera* main = Engine::Camera::Main()) {
            Engine::Transform& camera = main->GetTransform();
            // The offset turns with the object: at (10, 0, 0) and yawed by 180 degrees, the text
            // "0, 2, -4" puts the camera at (10, 2, 4).
            camera.SetPosition(t.Position() + t.Rotation() * GetVec3ByString(pos));
            const Engine::Quaternion facing = t.Rotation() * Engine::Quaternion::Euler(GetVec3ByString(rot));
            // Only the forward vector of the combined rotation is used, so a roll in rot has no
            // effect.
            camera.SetRotation(Engine::Quaternion::LookRotation(facing * Engine::Vector3::Forward()));
        }
    if (input.GetKeyUp(Engine::KeyCode::F1)) ToggleHelp();
    if (_isAutoRotate) {
        // A walking object in GAME mode is held facing the world's forward axis, the way it walks,
        // instead of spinning.
        if (CameraType == CameraCtrl::CTRL_TYPE::GAME && _isMoving)
            t.SetRotation(Engine::Quaternion::Identity());
        else
            t.Rotate({0, _rotateSpeed, 0});
    }
}

void CameraSettingView::OnDebugGui() {
    // Without a GUI builder nothing is drawn.
    if (Engine::DebugGuiBuilder* gui = Engine::Runtime::Get().GetPlatform().GuiBuilder()) DrawTuning(*gui);
}

void CameraSettingView::DrawTuning(Engine::DebugGuiBuilder& gui) {
    using T = CameraCtrl::CTRL_TYPE;
    if (gui.Begin("CameraSettingView")) {
        // Only these two kinds are meant to be tuned here.
        int kind = CameraType == T::LOCK ? 0 : (CameraType == T::GAME ? 1 : -1);
        // Any other kind shows as -1, no selection, and stays in force until the user picks an
        // entry. The pick only writes CameraType; the next OnFrame switches the controller.
        if (gui.Combo("CameraType", kind, {"Lock", "Game"})) CameraType = kind == 1 ? T::GAME : T::LOCK;
        gui.Checkbox("IsMoving", _isMoving);
        gui.SliderFloat("MoveSpeed", _moveSpeed, 0.0f, 10.0f);
        gui.Checkbox("IsAutoRotate", _isAutoRotate);
        gui.SliderFloat("RotateSpeed", _rotateSpeed, 0.0f, 10.0f);
        if (CameraType == T::GAME) {
            // The sliders write straight into _cp, which the next OnFrame passes to the hub. This
            // range lies within the -89 to 60 that ClipPitchDegree allows.
            gui.SliderFloat("Cp/DefaultPitch", _cp._defaultPitch, -70.0f, 60.0f);
            gui.SliderFloat("Cp/DefaultDistance", _cp._defaultDistance, 2.5f, 12.0f);
            gui.SliderFloat("Cp/DefaultmCameraRotationSpeed", _cp._defaultCameraRotationSpeed, 0.0f, 0.01f);
            gui.SliderFloat("Cp/DefaultCamOffsetSpeed", _cp._defaultCamOffsetSpeed, 0.0f, 20.0f);
        } else {
            gui.Text("Pos: " + pos);
            gui.Text("Rot: " + rot);
        }
        gui.Text("G: Pos/Rot  H: apply  F1: help");
    }
    // Stands outside the condition so that Begin is matched by an End even when it returns false.
    gui.End();
}

// The displayed text is itself the open or closed state, with no flag beside it: anything other
// than the hint counts as open help, and the next press brings the hint back. Without a text
// object the background is left alone too.
void CameraSettingView::ToggleHelp() {
    Engine::CanvasText* text = descText.Get();
    if (!text) return;
    const bool showHelp = text->Text() == f1string;
    text->SetText(showHelp ? descString : std::string(f1string));
    if (Engine::SceneObject* background = image.Get()) background->SetActive(showHelp);
}

}  // namespace Kestrel
