#pragma once
// The world's physics: its colliders in a 3D and a 2D space, trigger contacts told on physics steps, the
// casts, pointer events on colliders through the main camera, and the UI toolkits' picking. Casts see
// colliders where the last physics step (or SyncTransforms) left them.

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/PointerEvents.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerEvents.h"

namespace Engine {

class Camera;
class Collider;
class Input;
class SceneObject;
class UiPicker;

class Physics {
public:
    Physics() = default;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    Layers& GetLayers() { return layers_; }
    const Layers& GetLayers() const { return layers_; }

    // Colliders take part while enabled on an active object; they add and remove themselves. A collider
    // that goes away ends its contacts at once.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(const Collider& collider);

    // One physics step: every collider's placement is read again, and the trigger contacts that began or
    // ended since the last step are told to both sides.
    void Step();
    // Reads every placement again for the casts; the contacts wait for the next step.
    void SyncTransforms();

    // 3D casts. A ray or line that starts inside a collider does not hit it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::kInfinity,
                                      int32_t layerMask = Layers::kDefaultRaycastLayers) const;
    std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end,
                                       int32_t layerMask = Layers::kDefaultRaycastLayers) const;
    struct Line {
        Vector3 start;
        Vector3 end;
    };
    // Linecast of each line, into the slot of `hits` of the same index, with one look at the colliders
    // for all of them: for a few casts close together, as a camera's corner casts are.
    void Linecasts(std::span<const Line> lines, std::span<std::optional<RaycastHit>> hits,
                   int32_t layerMask = Layers::kDefaultRaycastLayers) const;
    // Every collider an axis-aligned box meets as it moves from `center` along `direction`, nearest first.
    // Colliders it overlaps at the start are hit at distance 0, with the normal against the direction and
    // the collider's point nearest the centre.
    std::vector<RaycastHit> BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                       float maxDistance = Mathf::kInfinity,
                                       int32_t layerMask = Layers::kDefaultRaycastLayers) const;
    // 2D casts in the x-y plane, every hit nearest first. A collider the cast starts in is hit at distance 0.
    std::vector<RaycastHit2D> RaycastAll2D(Vector2 origin, Vector2 direction,
                                           float distance = Mathf::kInfinity,
                                           int32_t layerMask = Layers::kDefaultRaycastLayers) const;
    std::vector<RaycastHit2D> LinecastAll2D(Vector2 start, Vector2 end,
                                            int32_t layerMask = Layers::kDefaultRaycastLayers) const;

    // Cameras add and remove themselves as they are enabled and disabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    Camera* MainCamera() const;

    // One frame of pointer events on colliders.
    void RunPointerEvents(const Input& input) { pointer_.Update(*this, input); }

    // UI toolkits add their pickers while their UI camera is enabled. The top UI object under a screen
    // point from the first picker that has one, or null.
    void AddUiPicker(const UiPicker& picker);
    void RemoveUiPicker(const UiPicker& picker);
    SceneObject* PickUi(Vector2 screenPoint) const;
    bool IsOverUi(Vector2 screenPoint) const { return PickUi(screenPoint) != nullptr; }

private:
    PhysicsSpace& SpaceOf(const Collider& collider);

    Layers layers_;
    TriggerEvents events_;
    PhysicsSpace space3D_{layers_, events_};
    PhysicsSpace space2D_{layers_, events_};
    // Enabled ones only, so never dangling.
    std::vector<Camera*> cameras_;
    std::vector<const UiPicker*> uiPickers_;
    PointerEvents pointer_;
};

}  // namespace Engine
