/*
 * Keeps a scene's two lists: objects_ owns the objects in no lasting order, while roots_ points to
 * the root objects in order and may contain null holes. An object stores its slot in each list,
 * which spares removal a search, so code that moves an entry must update that slot too.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

Scene::~Scene() = default;

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (SceneObject* r : roots_)
        if (r && r->Name() == name) return r;
    return nullptr;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(RootCount());
    for (SceneObject* r : roots_)
        if (r) out.push_back(r);
    return out;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = static_cast<int32_t>(objects_.size());
    objects_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    const auto slot = static_cast<size_t>(object.sceneSlot_);
    std::unique_ptr<SceneObject> owned = std::move(objects_[slot]);
    // The last object fills the gap, so no other entry shifts, but the order of objects_ changes.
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

void Scene::AddRoot(SceneObject& object) {
    object.rootSlot_ = static_cast<int32_t>(roots_.size());
    roots_.push_back(&object);
}

void Scene::RemoveRoot(SceneObject& object) {
    if (object.rootSlot_ < 0) return;
    roots_[static_cast<size_t>(object.rootSlot_)] = nullptr;
    object.rootSlot_ = -1;
    // With four roots, the first two removals leave holes (2 and 4 are not above 4) and the third
    // compacts, since 6 is.
    if (++rootHoles_ * 2 > roots_.size()) CompactRoots();
}

void Scene::CompactRoots() {
    if (rootHoles_ == 0) return;
    size_t out = 0;
    for (SceneObject* r : roots_) {
        if (!r) continue;
        r->rootSlot_ = static_cast<int32_t>(out);
        // out never passes the slot being read, so no unread root is overwritten.
        roots_[out++] = r;
    }
    roots_.resize(out);
    rootHoles_ = 0;
}

int Scene::RootIndex(const SceneObject& object) {
    CompactRoots();
    return object.rootSlot_;
}

void Scene::MoveRoot(SceneObject& object, int index) {
    if (object.rootSlot_ < 0) return;
    CompactRoots();
    const auto from = static_cast<size_t>(object.rootSlot_);
    const auto to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(roots_.size()) - 1));
    // From A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C. Only slots from
    // one end to the other change, so only those are renumbered.
    if (from < to)
        std::rotate(roots_.begin() + from, roots_.begin() + from + 1, roots_.begin() + to + 1);
    else
        std::rotate(roots_.begin() + to, roots_.begin() + from, roots_.begin() + from + 1);
    for (size_t i = std::min(from, to); i <= std::max(from, to); ++i)
        roots_[i]->rootSlot_ = static_cast<int32_t>(i);
}

}  // namespace Engine
