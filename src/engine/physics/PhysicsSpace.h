#pragma once
// The colliders of one kind (3D, or 2D) in a broad-phase grid: their placements as of the last step, the
// trigger contacts between them, and the casts against them.

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/WorldShape.h"

namespace Engine {

class Collider;
class Layers;
class TriggerEvents;

class PhysicsSpace {
public:
    PhysicsSpace(const Layers& layers, TriggerEvents& events);

    void Add(Collider& collider);
    // Every contact the collider had ends.
    void Remove(Collider& collider);
    void MarkChanged(const Collider& collider);
    // Reads every placement again. With `contacts`, the colliders that moved or changed meet their
    // neighbours again, and the contacts that began or ended are queued.
    void Refresh(bool contacts);

    // Casts see only colliders on the layers of `mask`. A 3D ray misses a shape it starts in; a 2D one
    // hits it at distance 0.
    std::optional<RaycastHit> Nearest(const Ray& ray, float maxDistance, int32_t mask,
                                      bool hitsFromInside) const;
    // The nearest hit of each ray within its own length, with one look at the grid for all of them: for
    // casts that start and end close together. `hits` has a slot per ray.
    void NearestEach(std::span<const Ray> rays, std::span<const float> lengths, int32_t mask,
                     std::span<std::optional<RaycastHit>> hits) const;
    // Nearest first; equally near ones in the order they were found.
    std::vector<RaycastHit> All(const Ray& ray, float maxDistance, int32_t mask, bool hitsFromInside) const;
    // The box moved from its place along `direction` (a unit vector, or zero) up to `maxDistance`; shapes
    // it overlaps at the start are hit at distance 0 with the normal against the direction. Nearest first.
    std::vector<RaycastHit> Sweep(const Bounds& box, Vector3 direction, float maxDistance,
                                  int32_t mask) const;

private:
    struct Body {
        Collider* collider = nullptr;  // registered while live, so never dangling
        WorldShape shape;
        int layer = 0;
        bool trigger = false;
        bool changed = true;
        std::vector<int32_t> touching;  // ids of the bodies in contact, ascending
    };

    bool InMask(const Body& body, int32_t mask) const;
    // Offers one body to a nearest-hit search that has come `reach` far; true when it is the new best.
    bool Closer(const Body& body, const Ray& ray, bool hitsFromInside, float& reach,
                std::optional<RaycastHit>& best) const;
    bool Interacts(const Body& a, const Body& b) const;
    void Recontact(int32_t id);
    static void SortByDistance(std::vector<RaycastHit>& hits);

    const Layers& layers_;
    TriggerEvents& events_;
    SpatialGrid grid_;
    std::vector<Body> bodies_;  // by grid id
    std::vector<int32_t> changed_;
    std::vector<int32_t> partners_;
};

}  // namespace Engine
