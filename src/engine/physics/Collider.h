#pragma once
// Base of the colliders: a shape on its object that trigger contacts, casts and pointer picking see while
// the collider is enabled on an active object. Its layer is its object's. Contacts are between a trigger
// and any collider it overlaps; 2D colliders meet 2D colliders only, 3D ones 3D ones. The physics step
// reads each collider's placement from its transform, and casts see colliders where the last step left them.

#include <cstdint>

#include "engine/physics/WorldShape.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class Physics;

class Collider : public Component {
public:
    // Template field: isTrigger.
    static const ClassInfo& StaticClass();

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    virtual bool Is2D() const = 0;
    // The shape as its transform places it now.
    virtual WorldShape ComputeWorldShape() const = 0;
    // The world box around the shape.
    Bounds GetBounds() const { return ComputeWorldShape().box; }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Setters call it, so a changed shape meets its contacts again at the next step even if nothing moved.
    void ShapeChanged();

private:
    friend class PhysicsSpace;
    Physics& GetPhysics() const;

    bool isTrigger_ = false;
    int32_t proxy_ = -1;  // its id in its space while it takes part
};

}  // namespace Engine
