// The hub's near-plane obstruction test.

#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Runtime.h"
#include "world/camera/CamCtrlSystem.h"

namespace Kestrel {

namespace {

constexpr const char* kPlayerTag = "Player";

bool Counts(const std::optional<Engine::RaycastHit>& hit) {
    // The player is told by tag here, so its colliders are left out even on a layer the mask lets
    // through.
    return hit && hit->collider && !hit->collider->GetSceneObject().CompareTag(kPlayerTag);
}

}  // namespace

ClipPlaneVertexes CamCtrlSystem::GetClipPlaneAt(const Engine::Vector3& p) const {
    const Engine::Camera* main = Engine::Camera::Main();
    if (!main) return {};
    // One walk up the camera's parents for all three axes.
    const Engine::Quaternion q = main->GetTransform().Rotation();
    const Engine::Vector3 r = q * Engine::Vector3::Right() * mCamera->halfPlaneWidth;
    const Engine::Vector3 u = q * Engine::Vector3::Up() * mCamera->halfPlaneHeight;
    // The plane lies the near distance ahead of the given position. Unrotated at the origin, with
    // near 0.3, half width 0.2 and half height 0.1, the upper left corner is (-0.2, 0.1, 0.3).
    const Engine::Vector3 centre = p + q * Engine::Vector3::Forward() * main->NearClipPlane();
    return {centre - r + u, centre + r + u, centre - r - u, centre + r - u};
}

float CamCtrlSystem::CheckCameraClipPlane(const Engine::Vector3& lookPoint,
                                          const Engine::Vector3& cameraPos) const {
    const ClipPlaneVertexes corners = GetClipPlaneAt(cameraPos);
    const Engine::Transform* rig = mMainCamTrans.Get();
    const Engine::Quaternion q = rig ? rig->Rotation() : Engine::Quaternion::Identity();
    const Engine::Vector3 r = q * Engine::Vector3::Right() * mCamera->halfPlaneWidth;
    const Engine::Vector3 u = q * Engine::Vector3::Up() * mCamera->halfPlaneHeight;
    struct Corner {
        Engine::Vector3 at;
        Engine::Vector3 offset;
    };
    // Each corner is paired with its offset from the plane's centre. The offset shifts the start
    // of the corner's cast and is taken off its hit again, so the pairs must match.
    const Corner order[] = {{corners.UpperLeft, u - r},
                            {corners.UpperRight, r + u},
                            {corners.LowerLeft, -r - u},
                            {corners.LowerRight, r - u}};

    // Needs a running runtime; there is no fallback here as there is in the constructor.
    Engine::Runtime& runtime = Engine::Runtime::Get();
    const Engine::Physics& physics = runtime.GetWorld().GetPhysics();
    Engine::DebugLines& lines = runtime.GetDebugLines();
    const Engine::Color red{1, 0, 0, 1};
    const Engine::Color cyan{0, 1, 1, 1};
    lines.Line(corners.UpperLeft, corners.UpperRight, red);
    lines.Line(corners.UpperRight, corners.LowerRight, red);
    lines.Line(corners.LowerRight, corners.LowerLeft, red);
    lines.Line(corners.LowerLeft, corners.UpperLeft, red);
    lines.Line(lookPoint, cameraPos, red);

    // The centre line first, then the corners; the five lie close together, so they are cast at once.
    Engine::Physics::Line casts[5] = {{lookPoint, cameraPos}};
    // Shifting the start by the corner's offset makes the cast run parallel to the centre line
    // when the camera faces the look point, so together the casts sweep the near plane's outline.
    for (size_t i = 0; i < 4; ++i) {
        casts[i + 1] = {lookPoint + order[i].offset, order[i].at};
        lines.Line(casts[i + 1].start, casts[i + 1].end, cyan);
    }
    std::optional<Engine::RaycastHit> hits[5];
    // Results match the casts by index: 0 is the centre line and i + 1 is corner i.
    physics.Linecasts(casts, hits, layerMask);

    // From here -1 means nothing is in the way, so it has to be tested apart from real distances.
    float result = Counts(hits[0]) ? hits[0]->distance : -1.0f;
    for (size_t i = 0; i < 4; ++i) {
        const auto& hit = hits[i + 1];
        // Keeps the nearest hit. If the centre misses and the corners hit at 5, 7 and 3, the
        // result goes from -1 to 5, skips 7 and ends at 3.
        if (!Counts(hit) || (result != -1.0f && hit->distance >= result)) continue;
        // The hit moved back onto the centre line, measured from the look point.
        result = (hit->point - order[i].offset - lookPoint).Magnitude();
    }
    return result;
}

}  // namespace Kestrel
