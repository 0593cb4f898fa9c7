#pragma once
// Makes the colliders and the camera known to a component registry for templates.

namespace Engine {

class ComponentRegistry;

void RegisterPhysics(ComponentRegistry& components);

}  // namespace Engine
