/*
 * Forwards creation, activation and component attachment to the World, which does the work behind
 * an object's public calls.
 */
#include "engine/scene/SceneObject.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace Engine {

// transform_ receives *this during construction, when world_ and name_ are set but components_
// does not exist yet.
SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Runtime::Get().GetWorld().CreateObject(std::move(name), parent);
}

void SceneObject::SetActive(bool active) { world_.SetActive(*this, active); }

Component& SceneObject::Attach(std::unique_ptr<Component> component, uint32_t callbacks) {
    return world_.Attach(*this, std::move(component), callbacks);
}

}  // namespace Engine
