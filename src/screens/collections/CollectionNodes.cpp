/*
 * Finds nodes of a page by path and clones template nodes, handing back null when the lookup or
 * the clone yields nothing.
 */
#include "screens/collections/CollectionNodes.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Templates.h"

namespace Zeph::CollectionNodes {

Engine::SceneObject* Child(Engine::SceneObject& parent, const char* path) {
    Engine::Transform* child = parent.GetTransform().Find(path);
    return child ? &child->GetSceneObject() : nullptr;
}

Engine::SceneObject* Copy(Engine::SceneObject* source, Engine::Transform* parent, const std::string& name,
                          const Engine::Vector3& position) {
    if (!source || !parent) return nullptr;
    Engine::SceneObject* copy = Engine::Runtime::Get().GetTemplates().Clone(*source, parent);
    if (!copy) return nullptr;
    // Name, active flag, scale and local position are all set afresh, so the values the template
    // holds for them don't matter.
    copy->SetName(name);
    copy->SetActive(true);
    copy->GetTransform().SetLocalScale(Engine::Vector3::One());
    copy->GetTransform().SetLocalPosition(position);
    return copy;
}

}  // namespace Zeph::CollectionNodes
