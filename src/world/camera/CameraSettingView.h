#pragma once
// The camera tuning view of a test scene: it stands in for the followed character, makes (or reuses)
// the camera hub and drives it from its own frame, can walk and spin by itself, switches the controller
// kind and the game camera's settings as they are edited, and prints or applies the camera's pose
// relative to itself.

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/DebugGuiBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/canvas/CanvasText.h"
#include "world/camera/CameraCtrl.h"
#include "world/camera/CameraParameter.h"
#include "world/camera/ICamTarget.h"

namespace Kestrel {

class CameraSettingView final : public Engine::Component, public ICamTarget {
public:
    static const Engine::ClassInfo& StaticClass();

    // Three numbers separated by commas, in brackets or not; anything else is the zero vector.
    static Engine::Vector3 GetVec3ByString(std::string_view text);
    // The first three of the numbers; fewer than three, or a part that is no number, is the zero vector.
    static Engine::Vector3 Parse(std::string_view text);

    Engine::Vector3 GetPos() override;
    Engine::Vector3 GetDir() override;
    bool LockingFace() const override { return false; }
    // Always, whether it walks or not.
    bool IsMoving() override { return true; }
    float GetMoveSpeed() override { return _moveSpeed; }
    Engine::Vector3 GetLastPos() override { return lastPos; }
    Engine::Vector3 GetVelocity() override { return Engine::Vector3::Zero(); }

    // The main camera's pose into `pos` and `rot`, and into the log.
    void getPara();

    void OnFirstFrame() override;
    void OnFrame() override;
    // The settings above as a debug window, edited in place, where the debug GUI is drawn.
    void OnDebugGui() override;
    void DrawTuning(Engine::DebugGuiBuilder& gui);

    CameraCtrl::CTRL_TYPE CameraType = CameraCtrl::CTRL_TYPE::LOCK;
    bool _isMoving = false;
    float _moveSpeed = 1.0f;  // units per second
    bool _isAutoRotate = false;
    float _rotateSpeed = 1.0f;  // degrees per frame
    CameraParameter _cp;
    std::string pos;  // camera offset from this object (LOCK)
    std::string rot;  // camera angles relative to this object (LOCK)
    Engine::Ref<Engine::CanvasText> descText;
    // The help text's background, shown with it.
    Engine::Ref<Engine::SceneObject> image;

    Engine::Vector3 lastPos;
    CameraCtrl::CTRL_TYPE lastCameraType = CameraCtrl::CTRL_TYPE::LOCK;
    static constexpr const char* f1string = "F1 Help";
    static const std::string descString;

private:
    void ToggleHelp();
};

}  // namespace Kestrel
