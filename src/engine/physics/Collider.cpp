/*
 * Ties a collider's enabled state to its place in the world's physics, and passes changes of shape
 * or trigger flag on to it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

const ClassInfo& Collider::StaticClass() {
    static const auto info =
        ComponentClass<Collider>("Collider").Field<&Collider::isTrigger_>("isTrigger").Build();
    return *info;
}

Physics& Collider::GetPhysics() const {
    return GetSceneObject().GetWorld().GetPhysics();
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // A negative proxy_ means no space holds a body to mark; adding the collider later reads its
    // shape afresh.
    if (proxy_ >= 0) GetPhysics().MarkChanged(*this);
}

void Collider::OnEnabled() {
    GetPhysics().Add(*this);
}

void Collider::OnDisabled() {
    GetPhysics().Remove(*this);
}

}  // namespace Engine
