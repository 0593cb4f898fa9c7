#pragma once
// The live scene graph: the loaded scene and the keep-alive set, activation and the component
// lifecycle, the per-frame walks, and destruction (end of frame, immediate, delayed).

#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TickList.h"

namespace Engine {

class FrameClock;
class Physics;
class RoutineScheduler;

class World {
public:
    World(FrameClock& clock, RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const FrameClock& Clock() const { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    Physics& GetPhysics() { return *physicsWorld_; }

    Scene& ActiveScene() { return *active_; }
    Scene& KeepAliveScene() { return keepAlive_; }

    // A new object, a root of `scene` (the active scene by default) or a child of `parent`.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // Keeps an object's whole tree (from its root) across scene loads.
    void KeepAlive(SceneObject& object);

    // Destroy at the end of this frame, after `delay` seconds of scaled time, or now. An immediate destroy
    // runs the callbacks at once; the memory goes at the end of the frame.
    void Destroy(Object& target, float delay = 0.0f);
    void DestroyImmediate(Object& target);

    // Replaces the active scene by a new empty one of that name; every object not kept alive is destroyed.
    Scene& ReplaceActiveScene(std::string name);

    // Lookups over the loaded scenes (the active scene first, then the keep-alive set).
    SceneObject* FindRootObject(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        ForEachLoaded([&](SceneObject& o) {
            if (!o.ActiveInHierarchy()) return;
            for (const auto& c : o.Components())
                if (c->IsAlive())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* FindObjectOfType() const {
        auto all = FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Frame phases.
    void RunFirstFrames();
    // Pointer events on colliders, then the per-frame callbacks.
    void RunFrame();
    void RunAfterFrame();
    // Physics-step callbacks, then trigger contacts.
    void RunPhysicsStep();
    void RunEndOfFrame();  // deferred and due delayed destroys, then frees what was destroyed
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void BroadcastDebugGui();
    // Destroys everything, the keep-alive set included (shutdown).
    void DestroyAll();

    // Used by SceneObject, Component and Transform.
    void SetActive(SceneObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    Component& Attach(SceneObject& object, std::unique_ptr<Component> component, uint32_t callbacks);
    void Reparent(SceneObject& object, Transform* parent);

    size_t LiveTickCount() const { return frame_.Size(); }

    // Moves on with every change to what the trees hold and how: objects made, moved, reordered,
    // switched on or off or destroyed, components added, enabled, disabled or destroyed. Walks of the
    // whole world that keep their findings check it to know when to walk again.
    uint64_t StructureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }

private:
    struct Delayed {
        double due;
        uint64_t order;
        Ref<Object> target;
        bool operator>(const Delayed& o) const { return due != o.due ? due > o.due : order > o.order; }
    };

    template <class F>
    void ForEachLoaded(F&& fn) const {
        active_->ForEachObject(fn);
        keepAlive_.ForEachObject(fn);
    }
    // Over a snapshot: callbacks may add or destroy components.
    template <class F>
    void ForEachLiveComponent(F&& fn) const {
        std::vector<Ref<Component>> all;
        ForEachLoaded([&](SceneObject& o) {
            for (const auto& c : o.Components()) all.emplace_back(c.get());
        });
        for (auto& r : all)
            if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) fn(*c);
    }
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void GoLive(Component& c);
    void GoDead(Component& c);
    void AddTicks(Component& c);
    void RemoveTicks(Component& c);
    // Out of its parent's children, or out of its scene's roots.
    void Detach(SceneObject& object);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& c);
    void EndComponent(Component& c);  // disabled and destroyed callbacks, then expired
    void DestroySceneObjects(Scene& scene);
    void MoveToScene(SceneObject& object, Scene& scene);

    FrameClock& clock_;
    RoutineScheduler& routines_;
    std::unique_ptr<Physics> physicsWorld_;  // outlives the objects: their colliders leave it as they go
    std::unique_ptr<Scene> active_;
    Scene keepAlive_{"KeepAlive"};
    TickList start_{0};
    TickList frame_{1};
    TickList afterFrame_{2};
    TickList physics_{3};
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<SceneObject>> sweep_;  // owners of components destroyed this frame
    std::priority_queue<Delayed, std::vector<Delayed>, std::greater<Delayed>> delayed_;
    uint64_t delayedOrder_ = 0;
    uint64_t structureVersion_ = 0;
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
};

}  // namespace Engine
