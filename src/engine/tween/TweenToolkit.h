#pragma once
// Makes the tweens known to a component registry for templates.

namespace Engine {

class ComponentRegistry;

void RegisterTweens(ComponentRegistry& components);

}  // namespace Engine
