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
    const std::vector<SceneObject*>& RootObjects() const { return roots_; }
    size_t RootCount() const { return roots_.size(); }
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
    void RemoveRoot(SceneObject& object);
    int RootIndex(const SceneObject& object) const;
    void MoveRoot(SceneObject& object, int index);

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

}  // namespace Engine
