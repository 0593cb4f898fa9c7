#include "world/effects/RoleShadowEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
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
    if (!main) return;
    Engine::Camera& camera = MakeLayerCamera(GetTransform(), "shadowCam", *main, "Role", kCameraDepth);
    const Engine::Vector2 size = camera.PixelSize();
    renderTexture = Engine::RenderTexture::GetTemporary(DownSampled(static_cast<int>(size.x), downSample),
                                                        DownSampled(static_cast<int>(size.y), downSample));
    camera.targetTexture = renderTexture;
    roleCam = &camera;

    Engine::SceneObject& canvas = GetSceneObject().GetWorld().CreateObject("shadowCanvas", &GetTransform());
    canvas.GetTransform().SetLocalPosition({0, kHeight, 0});
    canvas.GetTransform().SetLocalScale(Engine::Vector3::One() * kCanvasScale);
    shadowCanvas = &canvas.AddComponent<Engine::Canvas>();
    shadowCanvas->SetSortingOrder(kCanvasSortingOrder);
}

void RoleShadowEffect::OnFrame() {
    const SceneCameraMgr* cameras = GameFacade::GetCameraMgr();
    if (!roleCam || !cameras || !cameras->rootCamTrans) return;
    Engine::Transform& camera = roleCam->GetTransform();
    camera.SetPosition(cameras->rootCamTrans->Position() + Engine::Vector3{0, kHeight, 0});
    if (shadowCanvas) {
        const Engine::Vector3 local = camera.LocalPosition();
        shadowCanvas->GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
}

}  // namespace Zeph
