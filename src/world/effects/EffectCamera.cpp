/*
 * Makes cameras that look from a parent's place and draw a single layer. MakeLayerCamera creates
 * the object and leaves the rest to SetUpLayerCamera, which also takes a camera that exists
 * already. Every value is set outright, so calling it again only brings the camera up to date with
 * `like` and the parent.
 */
#include "world/effects/EffectCamera.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zeph {

void SetUpLayerCamera(Engine::Camera& camera, Engine::Transform& parent, const Engine::Camera& like,
                      std::string_view layer, float depth) {
    Engine::Transform& t = camera.GetTransform();
    // Parented first: the local values below are then measured from the parent and replace
    // whatever place the camera had.
    t.SetParent(&parent, false);
    t.SetLocalPosition(Engine::Vector3::Zero());
    t.SetLocalRotation(Engine::Quaternion::Identity());
    t.SetLocalScale(Engine::Vector3::One());
    camera.SetFarClipPlane(like.FarClipPlane());
    camera.SetNearClipPlane(like.NearClipPlane());
    camera.SetFieldOfView(like.FieldOfView());
    // A camera with a target starts each drawing from (0, 0, 0, 0).
    camera.SetCullingMask(camera.GetSceneObject().GetWorld().GetPhysics().GetLayers().GetMask({layer}));
    camera.SetDepth(depth);
}

Engine::Camera& MakeLayerCamera(Engine::Transform& parent, std::string_view name, const Engine::Camera& like,
                                std::string_view layer, float depth) {
    Engine::SceneObject& object = parent.GetSceneObject().GetWorld().CreateObject(std::string(name));
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    SetUpLayerCamera(camera, parent, like, layer, depth);
    return camera;
}

}  // namespace Zeph
