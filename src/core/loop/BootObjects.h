#pragma once
// The first objects of the game: the parents of sound sources and pooled objects, and the entry object,
// which creates the game. The game's components are registered and its layers named first, for the
// templates to come.

namespace Engine {
class Scene;
class World;
}  // namespace Engine

namespace Zeph {

class ZephMain;

// Null scene: the objects belong to no loaded scene. Returns the entry object's component.
ZephMain& CreateBootObjects(Engine::World& world, Engine::Scene* scene = nullptr);

}  // namespace Zeph
