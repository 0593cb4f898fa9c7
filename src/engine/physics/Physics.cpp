/*
 * Routes each collider to the 2D or the 3D space and answers each cast from the space it concerns.
 * Both spaces report contact changes to the one shared events_, which is delivered once the spaces
 * have finished their work. Lines become rays with a length, and 2D casts run as 3D ones whose
 * results are flattened on the way out. Cameras and UI pickers are kept as plain pointers in order
 * of adding, so each must be removed before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/UiPicker.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
// Takes hits from the 2D space only: SpaceOf puts colliders there by Is2D, and the static_cast
// below checks nothing itself.
std::vector<RaycastHit2D> Flatten(const std::vector<RaycastHit>& hits) {
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    for (const RaycastHit& h : hits)
        out.push_back({static_cast<Collider2D*>(h.collider), h.point.XY(), h.normal.XY(), h.distance});
    return out;
}

// The ray of a line and its length; the direction from the length already at hand, as the ray's own
// normalising would give it. A line of no length gives a ray with no direction, which hits nothing.
Ray RayAlong(Vector3 start, Vector3 end, float& length) {
    const Vector3 along = end - start;
    length = along.Magnitude();
    Ray ray;
    ray.origin = start;
    ray.direction = length > VectorAlgorithms::kNormalizeThreshold ? along / length : Vector3{};
    return ray;
}
}  // namespace

PhysicsSpace& Physics::SpaceOf(const Collider& collider) {
    return collider.Is2D() ? space2D_ : space3D_;
}

void Physics::Add(Collider& collider) {
    SpaceOf(collider).Add(collider);
}

void Physics::Remove(Collider& collider) {
    SpaceOf(collider).Remove(collider);
    // The space has only reported the exits to events_; delivering them here spares the partners a
    // wait until the next step.
    events_.Deliver();
}

void Physics::MarkChanged(const Collider& collider) {
    SpaceOf(collider).MarkChanged(collider);
}

void Physics::Step() {
    // Both refreshes come before Deliver, so callbacks that cast find both spaces at their new
    // placements.
    space3D_.Refresh(true);
    space2D_.Refresh(true);
    events_.Deliver();
}

void Physics::SyncTransforms() {
    space3D_.Refresh(false);
    space2D_.Refresh(false);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) const {
    return space3D_.Nearest(ray, maxDistance, layerMask, false);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, int32_t layerMask) const {
    float length = 0.0f;
    const Ray ray = RayAlong(start, end, length);
    if (length == 0.0f) return std::nullopt;
    return space3D_.Nearest(ray, length, layerMask, false);
}

void Physics::Linecasts(std::span<const Line> lines, std::span<std::optional<RaycastHit>> hits,
                        int32_t layerMask) const {
    // Rays and lengths fit in small stack arrays this way: 20 lines go as groups of 8, 8 and 4.
    // `hits` needs at least as many slots as there are lines.
    constexpr size_t kAtOnce = 8;
    Ray rays[kAtOnce];
    float lengths[kAtOnce];
    for (size_t from = 0; from < lines.size(); from += kAtOnce) {
        const size_t n = std::min(kAtOnce, lines.size() - from);
        for (size_t i = 0; i < n; ++i)
            rays[i] = RayAlong(lines[from + i].start, lines[from + i].end, lengths[i]);
        space3D_.NearestEach({rays, n}, {lengths, n}, layerMask, hits.subspan(from, n));
    }
}

std::vector<RaycastHit> Physics::BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction,
                                            float maxDistance, int32_t layerMask) const {
    // Bounds takes a full size, hence the doubling of the half extents.
    return space3D_.Sweep(Bounds(center, halfExtents * 2.0f), direction.Normalized(), maxDistance, layerMask);
}

std::vector<RaycastHit2D> Physics::RaycastAll2D(Vector2 origin, Vector2 direction, float distance,
                                                int32_t layerMask) const {
    if (direction.SqrMagnitude() == 0.0f) return {};
    return Flatten(space2D_.All(Ray(Vector3(origin), Vector3(direction)), distance, layerMask, true));
}

std::vector<RaycastHit2D> Physics::LinecastAll2D(Vector2 start, Vector2 end, int32_t layerMask) const {
    const Vector2 along = end - start;
    if (along.SqrMagnitude() == 0.0f) return {};
    // The ray normalises its direction, so the reach is passed separately: from (0, 0) to (3, 4)
    // it is 5.
    return Flatten(space2D_.All(Ray(Vector3(start), Vector3(along)), along.Magnitude(), layerMask, true));
}

void Physics::AddCamera(Camera& camera) {
    cameras_.push_back(&camera);
}

void Physics::RemoveCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* Physics::MainCamera() const {
    // Of two tagged cameras, the one added earlier wins.
    for (Camera* c : cameras_)
        if (c->GetSceneObject().CompareTag(Camera::kMainCameraTag)) return c;
    return nullptr;
}

void Physics::AddUiPicker(const UiPicker& picker) {
    uiPickers_.push_back(&picker);
}

void Physics::RemoveUiPicker(const UiPicker& picker) {
    std::erase(uiPickers_, &picker);
}

SceneObject* Physics::PickUi(Vector2 screenPoint) const {
    for (const UiPicker* p : uiPickers_)
        if (SceneObject* hit = p->PickUi(screenPoint)) return hit;
    return nullptr;
}

}  // namespace Engine
