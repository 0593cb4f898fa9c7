/*
 * Draws the roles into a temporary render texture with a camera of its own and shows that texture
 * on a world-space canvas. OnCreated builds both ends and joins them through renderTexture;
 * OnFrame keeps the camera over the scene camera's root and moves the canvas along with it.
 * OnDestroyed gives the texture back and removes both objects.
 */
#include "world/effects/RoleShadowEffect.h"

#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/RawImage.h"
#include "story/GameFacade.h"
#include "world/SceneCameraMgr.h"
#include "world/effects/DownSample.h"
#include "world/effects/EffectCamera.h"

namespace Zeph {

const Engine::ClassInfo& RoleShadowEffect::StaticClass() {
    static const auto info = Engine::ComponentClass<RoleShadowEffect>("Zeph.RoleShadowEffect")
                                 .Field<&RoleShadowEffect::downSample>("downSample")
                                 .Build();
    return *info;
}

void RoleShadowEffect::OnCreated() {
    const Engine::Camera* main = Engine::Camera::Main();
    // Leaving here keeps roleCam and shadowCanvas empty, which OnFrame and OnDestroyed check
    // before they use them.
    if (!main) return;
    Engine::Camera& camera = MakeLayerCamera(GetTransform(), "shadowCam", *main, "Role", kCameraDepth);
    const Engine::Vector2 size = camera.PixelSize();
    // Only the texture goes through DownSampled. The image further down takes the full pixel size,
    // so the shadow picture covers the same area whatever downSample is.
    renderTexture = Engine::RenderTexture::GetTemporary(DownSampled(static_cast<int>(size.x), downSample),
                                                        DownSampled(static_cast<int>(size.y), downSample));
    camera.targetTexture = renderTexture;
    roleCam = &camera;

    Engine::SceneObject& canvas = GetSceneObject().GetWorld().CreateObject("shadowCanvas", &GetTransform());
    canvas.GetTransform().SetLocalPosition({0, kHeight, 0});
    // Canvas units shrink to 0.02 of a world unit: an image 1920 wide spans 38.4 units, before the
    // scale of the parents.
    canvas.GetTransform().SetLocalScale(Engine::Vector3::One() * kCanvasScale);
    shadowCanvas = &canvas.AddComponent<Engine::Canvas>();
    shadowCanvas->SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    shadowCanvas->SetPlaneDistance(kPlaneDistance);
    shadowCanvas->SetSortingOrder(kCanvasSortingOrder);

    Engine::SceneObject& shadow = GetSceneObject().GetWorld().CreateObject("shadow", &canvas.GetTransform());
    auto& image = shadow.AddComponent<Engine::RawImage>();
    image.SetTexture(std::shared_ptr<const Engine::RenderTexture>(renderTexture));
    image.SetColor(kShadowColor);
    image.material = std::make_shared<Engine::Material>(kShadowShader);
    image.SetSize(size);
}

void RoleShadowEffect::OnDestroyed() {
    Engine::RenderTexture::ReleaseTemporary(renderTexture);
    Engine::World& world = GetSceneObject().GetWorld();
    // The camera and canvas are its own; left behind they would go on drawing.
    if (roleCam) world.DestroyImmediate(roleCam->GetSceneObject());
    if (shadowCanvas) world.DestroyImmediate(shadowCanvas->GetSceneObject());
}

void RoleShadowEffect::OnFrame() {
    const SceneCameraMgr* cameras = GameFacade::GetCameraMgr();
    // Without a camera manager or its root, camera and canvas stay where the last frame left them.
    if (!roleCam || !cameras || !cameras->rootCamTrans) return;
    Engine::Transform& camera = roleCam->GetTransform();
    camera.SetPosition(cameras->rootCamTrans->Position() + Engine::Vector3{0, kHeight, 0});
    if (shadowCanvas) {
        // Read after the world position is set, so the canvas gets this frame's place. It follows
        // in x and y only; z is held at 0.
        const Engine::Vector3 local = camera.LocalPosition();
        shadowCanvas->GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
}

}  // namespace Zeph
