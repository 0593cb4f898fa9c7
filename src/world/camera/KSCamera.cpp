/*
 * Builds and owns a two-level rig in which the root carries the pose and the camera beneath it the
 * lens. The constructor makes both, SetCamera can later swap the drawn camera, and Destroy,
 * reached from OnDestroy and the destructor, takes the rig down. Scene objects are held through
 * Ref and checked before use, so without a camera the lens setters do nothing and the getters
 * return zero. The near plane sizes are stored values that stay as they are until SetCollisionPara
 * runs again.
 */
#include "world/camera/KSCamera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "world/camera/CameraShakeComponent.h"
#include "world/camera/CameraSmoothComponent.h"

namespace Kestrel {

namespace {

Engine::World* LiveWorld() {
    Engine::Runtime* runtime = Engine::Runtime::TryGet();
    return runtime ? &runtime->GetWorld() : nullptr;
}

}  // namespace

KSCamera::KSCamera() {
    CreateMainCamera();
}

KSCamera::~KSCamera() {
    Destroy();
}

void KSCamera::CreateMainCamera() {
    Engine::World* world = LiveWorld();
    if (!world) return;
    if (!mMainObj) {
        Engine::SceneObject& root = world->CreateObject("MainCamera");
        world->KeepAlive(root);
        mMainObj = &root;
    }
    Engine::SceneObject& object = world->CreateObject("camera", &mMainObj->GetTransform());
    object.SetTag(Engine::Camera::kMainCameraTag);
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    mCamera = &camera;
    camera.SetDepth(-1.0f);
    camera.SetNearClipPlane(0.1f);
    camera.SetFarClipPlane(5000.0f);
    camera.SetFieldOfView(50.0f);
    camera.SetClearFlags(Engine::CameraClearFlags::Skybox);
    camera.SetBackgroundColor(Engine::Color::Clear());
    SetCollisionPara();
}

void KSCamera::SetCollisionPara() {
    const Engine::Camera* main = Engine::Camera::Main();
    if (!main) return;
    halfFieldOfView = main->FieldOfView() * 0.5f * Engine::Mathf::kDeg2Rad;
    planeAspect = main->Aspect();
    // With a field of view of 50, a near plane of 0.1 and an aspect of 2, the half height is 0.1 *
    // tan(25 degrees), about 0.047, and the half width about 0.093.
    halfPlaneHeight = main->NearClipPlane() * std::tan(halfFieldOfView);
    halfPlaneWidth = halfPlaneHeight * planeAspect;
}

void KSCamera::SetCamera(Engine::Camera* camera) {
    Engine::Camera* held = mCamera.Get();
    // Passing the camera already held destroys nothing; passing null destroys the held one and
    // leaves the rig without a camera.
    if (held && held != camera)
        if (Engine::World* world = LiveWorld()) world->Destroy(held->GetSceneObject());
    mCamera = camera;
    if (!camera) return;
    Engine::Transform& t = camera->GetTransform();
    if (Engine::SceneObject* root = mMainObj.Get()) {
        // The root takes the camera's pose before adopting it, so that keeping the world pose in
        // SetParent leaves no local offset and the view does not jump.
        root->GetTransform().SetPosition(t.Position());
        root->GetTransform().SetRotation(t.Rotation());
        t.SetParent(&root->GetTransform(), true);
    }
    SetCollisionPara();
}

float KSCamera::Near() const {
    return mCamera ? mCamera->NearClipPlane() : 0.0f;
}
void KSCamera::SetNear(float distance) {
    if (mCamera) mCamera->SetNearClipPlane(distance);
}
float KSCamera::Far() const {
    return mCamera ? mCamera->FarClipPlane() : 0.0f;
}
void KSCamera::SetFar(float distance) {
    if (mCamera) mCamera->SetFarClipPlane(distance);
}
float KSCamera::Fov() const {
    return mCamera ? mCamera->FieldOfView() : 0.0f;
}
void KSCamera::SetFov(float degrees) {
    if (mCamera) mCamera->SetFieldOfView(degrees);
}

Engine::Vector3 KSCamera::MainPosition() const {
    return mMainObj ? mMainObj->GetTransform().Position() : Engine::Vector3::Zero();
}
void KSCamera::SetMainPosition(const Engine::Vector3& position) {
    if (mMainObj) mMainObj->GetTransform().SetPosition(position);
}
Engine::Vector3 KSCamera::Position() const {
    return mCamera ? mCamera->GetTransform().Position() : Engine::Vector3::Zero();
}
void KSCamera::SetPosition(const Engine::Vector3& position) {
    if (mCamera) mCamera->GetTransform().SetPosition(position);
}

void KSCamera::Enabled(bool isEnable) {
    if (mCamera) mCamera->SetEnabled(isEnable);
}

Engine::Vector3 KSCamera::WorldToViewportPoint(const Engine::Vector3& point) const {
    return mCamera ? mCamera->WorldToViewportPoint(point) : Engine::Vector3::Zero();
}

// Collects at most one flag per axis; viewport x and y run from 0 to 1, edges included, and z is a
// depth. A point at (-0.2, 1.3) between near and far gives CLIP_LEFT | CLIP_TOP = 5.
int32_t KSCamera::ClipWorldPos(const Engine::Vector3& pos) const {
    const Engine::Vector3 v = WorldToViewportPoint(pos);
    int32_t flags = CLIP_NONE;
    if (v.x < 0.0f)
        flags |= CLIP_LEFT;
    else if (v.x > 1.0f)
        flags |= CLIP_RIGHT;
    if (v.y < 0.0f)
        flags |= CLIP_BOTTOM;
    else if (v.y > 1.0f)
        flags |= CLIP_TOP;
    if (v.z < Near())
        flags |= CLIP_NEAR;
    else if (v.z > Far())
        flags |= CLIP_FAR;
    return flags;
}

// Looks at the viewport height alone, edges excluded; x and depth play no part.
bool KSCamera::IsPosZVisible(const Engine::Vector3& pos) const {
    const float y = WorldToViewportPoint(pos).y;
    return y > 0.0f && y < 1.0f;
}

void KSCamera::LookAt(const Engine::Vector3& pos, const Engine::Vector3& up) {
    if (mCamera) mCamera->GetTransform().LookAt(pos, up);
}

Engine::SceneObject* KSCamera::GetEntityRelativeObj() {
    // Null comes back when there is no world to create the anchor in; a later call tries again.
    if (!mEntityRelativeObj)
        if (Engine::World* world = LiveWorld()) {
            Engine::SceneObject& anchor = world->CreateObject("cam_anim_relative_obj");
            world->KeepAlive(anchor);
            mEntityRelativeObj = &anchor;
        }
    return mEntityRelativeObj.Get();
}

void KSCamera::createSmoothComponent() {
    if (!_smoothComp) _smoothComp = AddComponent<CameraSmoothComponent>();
    _smoothComp->mOwner = this;
}

void KSCamera::CameraShake(uint32_t, const Engine::Vector3&, const Engine::Vector3&, bool, bool bshake) {
    // The stored component comes first, then one already attached, and only then a new one, so
    // repeated calls do not pile up components.
    CameraShakeComponent* shake = _ShakeComp ? _ShakeComp : GetComponent<CameraShakeComponent>();
    if (!shake) shake = AddComponent<CameraShakeComponent>();
    _ShakeComp = shake;
    shake->mOwner = this;
    shake->SetEnable(bshake);
}

void KSCamera::Leave() {
    if (mCamera) mCamera->SetCullingMask(0);
    OnDestroy();
}

void KSCamera::OnDestroy() {
    ComponentOperation::OnDestroy();
    _smoothComp = nullptr;
    Destroy();
}

// Can run twice, from OnDestroy and again from the destructor, so each object is looked up before
// it is destroyed.
void KSCamera::Destroy() {
    if (Engine::World* world = LiveWorld()) {
        if (Engine::SceneObject* root = mMainObj.Get()) world->Destroy(*root);
        if (Engine::SceneObject* anchor = mEntityRelativeObj.Get()) world->Destroy(*anchor);
    }
    _ShakeComp = nullptr;
}

}  // namespace Kestrel
