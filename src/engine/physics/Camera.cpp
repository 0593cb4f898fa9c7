/*
 * Maps points between world, viewport (0 to 1 across the view) and screen pixels, and builds rays
 * from view positions. World and viewport conversions share HalfView, whose aspect comes from
 * PixelSize: the target texture if set, otherwise the screen. Enabling and disabling add and
 * remove the camera in its world's physics object, the same kind of object Main asks for the main
 * camera.
 */
#include "engine/physics/Camera.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Types.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

const ClassInfo& Camera::StaticClass() {
    static const auto info = ComponentClass<Camera>("Camera")
                                 .Field<&Camera::orthographic_>("orthographic")
                                 .Field<&Camera::orthographicSize_>("orthographicSize")
                                 .Field<&Camera::fieldOfView_>("fieldOfView")
                                 .Field<&Camera::near_>("nearClipPlane")
                                 .Field<&Camera::far_>("farClipPlane")
                                 .Field<&Camera::depth_>("depth")
                                 .Field<&Camera::cullingMask_>("cullingMask")
                                 .Build();
    return *info;
}

Camera* Camera::Main() {
    Runtime* runtime = Runtime::TryGet();
    return runtime ? runtime->GetWorld().GetPhysics().MainCamera() : nullptr;
}

void Camera::Render() {
    RenderWithShader({}, {});
}

void Camera::RenderWithShader(std::string_view shaderName, std::string_view tag) {
    if (RenderDevice* device = CurrentRenderDevice()) device->RenderCamera(*this, shaderName, tag);
}

void Camera::OnEnabled() {
    GetSceneObject().GetWorld().GetPhysics().AddCamera(*this);
}

void Camera::OnDisabled() {
    GetSceneObject().GetWorld().GetPhysics().RemoveCamera(*this);
}

Vector2 Camera::PixelSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    const Resolution screen = Runtime::Get().GetPlatform().ScreenSize();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    // A target with no width or height counts as square, which avoids dividing by zero.
    return size.x > 0.0f && size.y > 0.0f ? size.x / size.y : 1.0f;
}

Vector2 Camera::HalfView(float distance) const {
    // Orthographic size is already half the view's height and ignores distance. In perspective the
    // height grows with distance: a 90 degree field of view at distance 10 gives 10 * tan(45
    // degrees) = 10.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : distance * Mathf::Tan(fieldOfView_ * 0.5f * Mathf::kDeg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    // Only position and rotation are undone, so the object's scale does not change the view.
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    // Behind a perspective camera both halves turn negative and mirror the point; the negative z
    // returned tells that case apart.
    const Vector2 half = HalfView(local.z);
    // A point in the camera's own plane lies nowhere on a perspective view; it reads as the centre.
    const float x = half.x != 0.0f ? local.x / half.x : 0.0f;
    const float y = half.y != 0.0f ? local.y / half.y : 0.0f;
    // Shifts -1..1 to 0..1: a point halfway to the right edge has x = 0.5 and becomes 0.75.
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Vector2 size = PixelSize();
    return {v.x * size.x, v.y * size.y, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = GetTransform();
    const Vector2 half = HalfView(viewport.z);
    // Reverses WorldToViewportPoint, so z is depth from the camera, not a world coordinate. At z =
    // 0 in perspective, every viewport point lands on the camera's position.
    const Vector3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z);
    return t.Position() + t.Rotation() * local;
}

Vector2 Camera::ToViewport(Vector2 screen) const {
    const Vector2 size = PixelSize();
    return {size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(Vector3(ToViewport(screen.XY()), screen.z));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const Transform& t = GetTransform();
    // Orthographic rays are parallel, so each starts at its own point on the near plane.
    if (orthographic_) return Ray(ViewportToWorldPoint(Vector3(viewport, near_)), t.Forward());
    // Through the point at unit distance, so a camera with no near distance still has a direction.
    const Vector3 direction = ViewportToWorldPoint(Vector3(viewport, 1.0f)) - t.Position();
    // The direction has depth 1 but is longer off centre; scaling it by near_ before any
    // normalising puts the origin exactly on the near plane.
    return Ray(t.Position() + direction * near_, direction);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ToViewport(screen));
}

}  // namespace Engine
