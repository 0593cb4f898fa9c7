/*
 * Keeps one body per collider, a snapshot of its shape, layer and trigger flag, and finds contacts
 * and cast hits among these snapshots. The grid narrows each question to nearby ids, and the exact
 * shape tests then decide. Refresh takes new snapshots and, on a physics step, has Recontact
 * compare each changed body's partners with its earlier ones and report the differences to the
 * events. Touching lists are sorted and mutual: if a lists b, b lists a. Adding, removing and
 * refreshing must keep the grid, the bodies and each collider's proxy_ in agreement.
 */
#include "engine/physics/PhysicsSpace.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
// Exact: a move too small for approximate equality still moves the box, and small moves add up.
bool Same(const WorldShape& a, const WorldShape& b) {
    const Bounds &p = a.box, &q = b.box;
    return p.center.x == q.center.x && p.center.y == q.center.y && p.center.z == q.center.z &&
           p.extents.x == q.extents.x && p.extents.y == q.extents.y && p.extents.z == q.extents.z &&
           a.radius == b.radius;
}

// The id must be in the list: otherwise lower_bound gives the next larger id, which would be
// erased instead, or the end, which may not be erased.
void EraseSorted(std::vector<int32_t>& ids, int32_t id) {
    ids.erase(std::lower_bound(ids.begin(), ids.end(), id));
}

void InsertSorted(std::vector<int32_t>& ids, int32_t id) {
    ids.insert(std::lower_bound(ids.begin(), ids.end(), id), id);
}
}  // namespace

PhysicsSpace::PhysicsSpace(const Layers& layers, TriggerEvents& events) : layers_(layers), events_(events) {}

void PhysicsSpace::Add(Collider& collider) {
    const WorldShape shape = collider.ComputeWorldShape();
    const int32_t id = grid_.Add(shape.box);
    // The grid's id is also the body's index, so id 5 with three bodies grows the list to six. The
    // reference below is taken afterwards because growing may move the bodies.
    if (static_cast<size_t>(id) >= bodies_.size()) bodies_.resize(static_cast<size_t>(id) + 1);
    Body& body = bodies_[static_cast<size_t>(id)];
    body.collider = &collider;
    body.shape = shape;
    body.layer = collider.GetSceneObject().Layer();
    body.trigger = collider.IsTrigger();
    // Adding looks for no contacts; the flag makes the next step do so even if the collider stays
    // still.
    body.changed = true;
    collider.proxy_ = id;
}

void PhysicsSpace::Remove(Collider& collider) {
    const int32_t id = collider.proxy_;
    Body& body = bodies_[static_cast<size_t>(id)];
    // A body never touches itself, so the list walked here is not the one being erased from.
    for (int32_t other : body.touching) {
        Body& partner = bodies_[static_cast<size_t>(other)];
        EraseSorted(partner.touching, id);
        events_.Exit(collider, *partner.collider);
    }
    grid_.Remove(id);
    // An empty body has a null collider, which Refresh skips, and no touching ids left over for a
    // later collider with this id.
    body = Body{};
    collider.proxy_ = -1;
}

void PhysicsSpace::MarkChanged(const Collider& collider) {
    bodies_[static_cast<size_t>(collider.proxy_)].changed = true;
}

// Works in two passes: every snapshot and grid box is brought up to date before the first contact
// is tested, so no moved body is compared with a partner's old place.
void PhysicsSpace::Refresh(bool contacts) {
    changed_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& body = bodies_[i];
        if (!body.collider) continue;
        const WorldShape shape = body.collider->ComputeWorldShape();
        const int layer = body.collider->GetSceneObject().Layer();
        const bool trigger = body.collider->IsTrigger();
        // An unmoved body can be skipped even if a partner moved, because the partner's Recontact
        // updates both touching lists.
        if (!body.changed && layer == body.layer && trigger == body.trigger && Same(shape, body.shape))
            continue;
        if (!Same(shape, body.shape)) grid_.Move(static_cast<int32_t>(i), shape.box);
        body.shape = shape;
        body.layer = layer;
        body.trigger = trigger;
        // Without contacts the change waits for the next step's.
        body.changed = !contacts;
        if (contacts) changed_.push_back(static_cast<int32_t>(i));
    }
    for (int32_t id : changed_) Recontact(id);
}

bool PhysicsSpace::Interacts(const Body& a, const Body& b) const {
    return (a.trigger || b.trigger) && layers_.Collide(a.layer, b.layer);
}

// The contacts of one body now, against the ones it had: what is new began, what is missing ended. A
// pair whose two bodies both changed is settled by the first; the second finds it already up to date.
void PhysicsSpace::Recontact(int32_t id) {
    Body& body = bodies_[static_cast<size_t>(id)];
    partners_.clear();
    grid_.ForEachOverlapping(body.shape.box, [&](int32_t other) {
        const Body& candidate = bodies_[static_cast<size_t>(other)];
        if (other != id && Interacts(body, candidate) && body.shape.Overlaps(candidate.shape))
            partners_.push_back(other);
    });
    std::sort(partners_.begin(), partners_.end());
    const std::vector<int32_t>& before = body.touching;
    size_t i = 0, j = 0;
    // Walks two sorted lists in step. With 2, 5, 7 before and 5, 9 now, 2 ends, 5 stays, 7 ends
    // and 9 begins. Only the partners' lists change during the walk, never the one being read.
    while (i < before.size() || j < partners_.size()) {
        if (j == partners_.size() || (i < before.size() && before[i] < partners_[j])) {
            Body& partner = bodies_[static_cast<size_t>(before[i++])];
            EraseSorted(partner.touching, id);
            events_.Exit(*body.collider, *partner.collider);
        } else if (i == before.size() || partners_[j] < before[i]) {
            Body& partner = bodies_[static_cast<size_t>(partners_[j++])];
            InsertSorted(partner.touching, id);
            events_.Enter(*body.collider, *partner.collider);
        } else {
            ++i;
            ++j;
        }
    }
    // The swap stores the new list and leaves the old one's memory in partners_ for the next call,
    // which clears it first.
    body.touching.swap(partners_);
}

bool PhysicsSpace::InMask(const Body& body, int32_t mask) const {
    // Reads the object's present layer, not the snapshot's, so a layer change counts for casts
    // before the next refresh.
    return Layers::InMask(body.collider->GetSceneObject().Layer(), mask);
}

bool PhysicsSpace::Closer(const Body& body, const Ray& ray, bool hitsFromInside, float& reach,
                          std::optional<RaycastHit>& best) const {
    // A shape round the origin always answers the cast, so only a shape that answers is asked whether it
    // holds the origin; most along a ray do not answer at all.
    const auto hit = body.shape.Raycast(ray, reach);
    if (!hit || (!hitsFromInside && body.shape.Contains(ray.origin))) return false;
    // With no hit yet, one at exactly the full reach still counts; afterwards an equal distance
    // loses, so the body met first keeps a tie.
    if (best && hit->distance >= reach) return false;
    best = RaycastHit{body.collider, ray.GetPoint(hit->distance), hit->normal, hit->distance};
    reach = hit->distance;
    return true;
}

std::optional<RaycastHit> PhysicsSpace::Nearest(const Ray& ray, float maxDistance, int32_t mask,
                                                bool hitsFromInside) const {
    std::optional<RaycastHit> best;
    float reach = maxDistance;
    grid_.ForEachAlongRay(ray, maxDistance, [&](int32_t id) {
        const Body& body = bodies_[static_cast<size_t>(id)];
        if (InMask(body, mask)) Closer(body, ray, hitsFromInside, reach, best);
        // Handing back the shortened reach tells the walk how far it still matters: after a hit at
        // 12 on a cast of 100, that is 12.
        return reach;
    });
    return best;
}

void PhysicsSpace::NearestEach(std::span<const Ray> rays, std::span<const float> lengths, int32_t mask,
                               std::span<std::optional<RaycastHit>> hits) const {
    if (rays.empty()) return;
    // Whatever a ray can hit overlaps the box round its own stretch, so the box round all of them holds
    // every candidate: one look at the grid instead of a walk per ray.
    Bounds reach(rays[0].origin, Vector3{});
    for (size_t i = 0; i < rays.size(); ++i) {
        reach.Encapsulate(rays[i].origin);
        reach.Encapsulate(rays[i].GetPoint(lengths[i]));
    }
    std::vector<const Body*> candidates;
    grid_.ForEachOverlapping(reach, [&](int32_t id) {
        const Body& body = bodies_[static_cast<size_t>(id)];
        if (InMask(body, mask)) candidates.push_back(&body);
    });
    for (size_t i = 0; i < rays.size(); ++i) {
        // Closer takes a filled slot for a hit to beat, so an old result must go first. A ray
        // without direction then leaves its slot empty.
        hits[i].reset();
        if (rays[i].direction.SqrMagnitude() == 0.0f) continue;
        // Closer shortens this copy with each nearer hit, so every ray starts again from its own
        // full length.
        float distance = lengths[i];
        for (const Body* body : candidates) Closer(*body, rays[i], false, distance, hits[i]);
    }
}

std::vector<RaycastHit> PhysicsSpace::All(const Ray& ray, float maxDistance, int32_t mask,
                                          bool hitsFromInside) const {
    std::vector<RaycastHit> hits;
    grid_.ForEachAlongRay(ray, maxDistance, [&](int32_t id) {
        const Body& body = bodies_[static_cast<size_t>(id)];
        if (!InMask(body, mask) || (!hitsFromInside && body.shape.Contains(ray.origin))) return maxDistance;
        if (auto hit = body.shape.Raycast(ray, maxDistance))
            hits.push_back({body.collider, ray.GetPoint(hit->distance), hit->normal, hit->distance});
        // The reach stays at its full length, since a near hit must not hide the ones behind it.
        return maxDistance;
    });
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsSpace::Sweep(const Bounds& box, Vector3 direction, float maxDistance,
                                            int32_t mask) const {
    std::vector<RaycastHit> hits;
    if (grid_.Count() == 0) return hits;
    // An endless sweep ends where it has left everything behind.
    const Bounds extent = grid_.Extent();
    // By the triangle inequality no collider lies further along: with centres 10 apart and
    // half-diagonals 5 and 1, 16 is enough. This also keeps an infinite distance out of the swept
    // box, where infinity times a zero component would give NaN.
    const float across =
        (extent.center - box.center).Magnitude() + extent.extents.Magnitude() + box.extents.Magnitude();
    const float distance = direction.SqrMagnitude() > 0.0f ? Mathf::Min(maxDistance, across) : 0.0f;
    Bounds swept = box;
    // The box round both ends of a slanted path also takes in bodies beside it, so each candidate
    // is still tested against the path.
    swept.Encapsulate(Bounds(box.center + direction * distance, box.Size()));
    const Ray path(box.center, direction);
    grid_.ForEachOverlapping(swept, [&](int32_t id) {
        const Body& body = bodies_[static_cast<size_t>(id)];
        if (!InMask(body, mask)) return;
        // The box meets the shape where its centre meets the shape grown by the box's half-size.
        const Bounds grown(body.shape.box.center, body.shape.box.Size() + box.Size());
        if (grown.Contains(box.center)) {
            hits.push_back({body.collider, body.shape.ClosestPoint(box.center), -direction, 0.0f});
            return;
        }
        float t = 0.0f;
        if (distance > 0.0f && grown.IntersectRay(path, &t) && t <= distance) {
            // The distance t is how far the box's centre has moved, not how far away the contact
            // point is.
            const Vector3 centre = path.GetPoint(t);
            hits.push_back({body.collider, body.shape.ClosestPoint(centre), FaceNormal(grown, centre), t});
        }
    });
    SortByDistance(hits);
    return hits;
}

void PhysicsSpace::SortByDistance(std::vector<RaycastHit>& hits) {
    // The stable sort keeps hits at equal distance in the order the grid gave them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace Engine
