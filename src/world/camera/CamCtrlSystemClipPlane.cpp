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
    const Corner order[] = {{corners.UpperLeft, u - r},
                            {corners.UpperRight, r + u},
                            {corners.LowerLeft, -r - u},
                            {corners.LowerRight, r - u}};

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

    float result = -1.0f;
    if (const auto hit = physics.Linecast(lookPoint, cameraPos, layerMask); Counts(hit))
        result = hit->distance;
    for (const Corner& c : order) {
        const Engine::Vector3 from = lookPoint + c.offset;
        lines.Line(from, c.at, cyan);
        const auto hit = physics.Linecast(from, c.at, layerMask);
        if (!Counts(hit) || (result != -1.0f && hit->distance >= result)) continue;
        // The hit moved back onto the centre line, measured from the look point.
        result = (hit->point - c.offset - lookPoint).Magnitude();
    }
    return result;
}

}  // namespace Kestrel
