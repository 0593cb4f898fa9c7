/*
 * Registers the concrete colliders and the camera; the bases Collider and Collider2D are abstract,
 * so no object could be made from them.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Camera.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterPhysics(ComponentRegistry& components) {
    components.Register<BoxCollider>();
    components.Register<BoxCollider2D>();
    components.Register<CircleCollider2D>();
    components.Register<Camera>();
}

}  // namespace Engine
