#pragma once
// The game's own layers, named before the first template is read: templates store layers by number, and
// the post effects, the character operations and the highlighting look them up by name.

namespace Engine {
class Layers;
}

namespace Zeph {

void NameGameLayers(Engine::Layers& layers);

}  // namespace Zeph
