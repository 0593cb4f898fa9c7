#pragma once
// The game's scene components that templates and scene files name, registered with the runtime before
// the first template is read.

namespace Engine {
class ComponentRegistry;
}

namespace Zeph {

void RegisterGameComponents(Engine::ComponentRegistry& components);

}  // namespace Zeph
