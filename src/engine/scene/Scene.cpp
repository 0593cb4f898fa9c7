#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (SceneObject* r : roots_)
        if (r->Name() == name) return r;
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    const auto slot = static_cast<size_t>(object.sceneSlot_);
    std::unique_ptr<SceneObject> owned = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = static_cast<int32_t>(slot);
    }
    objects_.pop_back();
    RemoveRoot(object);
    object.scene_ = nullptr;
    object.sceneSlot_ = -1;
    return owned;
}

void Scene::AddRoot(SceneObject& object) { roots_.push_back(&object); }

void Scene::RemoveRoot(SceneObject& object) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (it != roots_.end()) roots_.erase(it);
}

int Scene::RootIndex(const SceneObject& object) const {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    return static_cast<int>(it - roots_.begin());
}

void Scene::MoveRoot(SceneObject& object, int index) {
    RemoveRoot(object);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &object);
}

}  // namespace Engine
