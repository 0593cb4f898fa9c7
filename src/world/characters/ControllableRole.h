#pragma once
// A role the player can steer. Its template carries two detection boxes in front of it, tagged
// "DetectRangeClick" (the wide one) and "DetectRangeTrigger" (the narrow one): the map's scene triggers
// react to them. They reach out only while the role is under control.

#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "world/characters/Role.h"

namespace Zeph {

class ControllableRole final : public Role {
public:
    void OnAwake() override;
    void OnUpdate() override;
    // Keeps the boxes in front of the role.
    void ChangeDirection(float x) override;
    void SetControl(bool flag) override;

    Engine::Ref<Engine::BoxCollider> clickBoxCollider;
    Engine::Ref<Engine::BoxCollider> triggerBoxCollider;
    Engine::Vector3 clickBoxCenter{-2, 3, 0};  // for facing 1
    Engine::Vector3 triggerBoxCenter{-1, 3, 0};

    static const Engine::ClassInfo& StaticClass();

private:
    // The interact key runs the current interactive event when it can run.
    void TriggerCurrentEvent();
    // The look-around key shows the icons of every interactive event in the camera's view.
    void CheckInteractiveEvent();
};

}  // namespace Zeph
