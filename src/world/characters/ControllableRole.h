#pragma once
// A role the player can steer. It carries two invisible detection boxes in front of it, tagged
// "DetectRangeClick" (the wide one) and "DetectRangeTrigger" (the narrow one): the map's scene triggers
// react to them. They reach out only while the role is under control.

#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "world/characters/Role.h"

namespace Zeph {

class ControllableRole : public Role {
public:
    void OnAwake() override;
    void OnUpdate() override;
    // Keeps the boxes in front of the role.
    void ChangeDirection(float x) override;
    // A role other than character 1 also goes to the leading layer and back onto its line.
    void SetControl(bool flag) override;

    // The look-around key shows the icons of every interactive event in the camera's view.
    void CheckInteractiveEvent();
    // The explore tip over the head for half a second.
    Engine::Routine ShowTipExplore();

    Engine::Ref<Engine::Transform> detectRangeClick;
    Engine::Ref<Engine::Transform> detectRangeTrigger;
    Engine::Ref<Engine::BoxCollider> clickBoxCollider;
    Engine::Ref<Engine::BoxCollider> triggerBoxCollider;
    Engine::Vector3 clickBoxCenter{-2, 3, 0};  // for facing 1
    Engine::Vector3 triggerBoxCenter{-1, 3, 0};
    Engine::Ref<Engine::SceneObject> tipExplore;

    static const Engine::ClassInfo& StaticClass();

private:
    // The interact key runs the current interactive event when it can run.
    void TriggerCurrentEvent();
    Engine::BoxCollider& CreateDetectRange(const char* name, Engine::Vector3 size, Engine::Vector3 center);
    void CreateTipExplore();

    Engine::RoutineHandle showingTip_;
};

}  // namespace Zeph
