#pragma once
// A loaded scene: owns its scene objects and keeps the order of its root objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // The roots in order: a copy, so callers may destroy roots while they walk it.
    std::vector<SceneObject*> RootObjects() const;
    size_t RootCount() const { return roots_.size() - rootHoles_; }
    SceneObject* FindRoot(std::string_view name) const;
    size_t ObjectCount() const { return objects_.size(); }
    template <class F>
    void ForEachObject(F&& fn) const {
        for (const auto& o : objects_) fn(*o);
    }

private:
    friend class World;
    friend class Transform;

    void Adopt(std::unique_ptr<SceneObject> object);  // takes ownership; the object is not a root yet
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);  // constant time; does nothing for an object that is no root
    int RootIndex(const SceneObject& object);
    void MoveRoot(SceneObject& object, int index);
    void CompactRoots();

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    // Each root knows its slot here. A removed root leaves a hole, so tearing a scene down never shifts
    // the list; holes are squeezed out (order kept) once they are half of it, or before an index is read.
    std::vector<SceneObject*> roots_;
    size_t rootHoles_ = 0;
};

}  // namespace Engine
