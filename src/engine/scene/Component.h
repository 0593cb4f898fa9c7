#pragma once
// Base of every scene component. The engine calls the On* callbacks in this order of life: created
// (first activation of its object), enabled (each activation), first frame (before the first per-frame
// call), per frame, after frame, physics step, disabled, destroyed. A component only gets the per-frame,
// after-frame and physics-step calls it overrides.

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider;
class World;
class UIElement;

enum ComponentCallback : uint32_t {
    kCallbackFrame = 1u << 0,
    kCallbackAfterFrame = 1u << 1,
    kCallbackPhysicsStep = 1u << 2,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return live_; }

    // Starts a routine on this component: it runs at once up to its first wait. Routines stop when the
    // component is disabled or destroyed. A component that is not active and enabled starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerLeave() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
    virtual void OnDebugGui() {}

    // The UI layout pass asks this of every component of every widget it walks each frame: a virtual call
    // where a cast to the UI base would search the class hierarchy.
    virtual UIElement* AsUIElement() { return nullptr; }

    // Which of the ticked callbacks a component type overrides, found at compile time.
    template <class T>
    static constexpr uint32_t CallbacksOf() {
        uint32_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= kCallbackFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>) mask |= kCallbackAfterFrame;
        if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) mask |= kCallbackPhysicsStep;
        return mask;
    }

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;
    friend class TickList;

    SceneObject* owner_ = nullptr;
    uint32_t callbacks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroying_ = false;   // a destroy is pending or under way
    int32_t listSlot_[4] = {-1, -1, -1, -1};  // positions in the world's start and tick lists
    RoutineList routines_;
};

}  // namespace Engine
