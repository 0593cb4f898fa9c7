#pragma once
// A node of a scene: name, active flag, tag, layer, a transform, ordered components and (through the
// transform) ordered children. Owned by its scene; destroyed through World.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;
class World;

class SceneObject final : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    // A new object in the active scene, under `parent` when given (and then in the parent's scene).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    World& GetWorld() const { return world_; }

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), Component::CallbacksOf<T>());
        return ref;
    }
    // Adds a component made elsewhere (the component registry); `callbacks` as CallbacksOf gives it.
    Component& Attach(std::unique_ptr<Component> component, uint32_t callbacks);

    // The component of exactly type T, else the first one derived from T (a final T has none).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive() && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        if constexpr (!std::is_final_v<T>)
            for (const auto& c : components_)
                if (c->IsAlive())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T, class... Args>
    T& GetOrAddComponent(Args&&... args) {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>(std::forward<Args>(args)...);
    }
    // This object first, then its children depth first in order; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const SceneObject& o) {
            auto mine = o.GetComponents<T>();
            out.insert(out.end(), mine.begin(), mine.end());
            return true;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->GetSceneObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Scene;

    // Pre-order walk; `visit` returns false to stop. Inactive subtrees are skipped unless asked for.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_.Children())
            if (!child->GetSceneObject().VisitTree(includeInactive, visit)) return false;
        return true;
    }

    World& world_;
    Scene* scene_ = nullptr;
    int32_t sceneSlot_ = -1;
    int32_t rootSlot_ = -1;  // in the scene's root list; -1 when not a root
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object joins a scene
    bool destroying_ = false;
    bool destroyUnderWay_ = false;  // its destroy callbacks run: a further destroy of it is already covered
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
