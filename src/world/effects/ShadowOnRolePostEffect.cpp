/*
 * Draws two layers by hand into two textures before the carrying camera renders, then lays one
 * over the other as a mask and applies it to the picture. OnFirstFrame makes the textures and the
 * disabled cameras, OnPreRender fills the textures, and OnRenderImage reads them, so it relies on
 * both having run. The two textures keep the size they got on the first frame, while the mask is
 * sized anew from each picture.
 */
#include "world/effects/ShadowOnRolePostEffect.h"

#include "core/util/ZephHelper.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "world/effects/DownSample.h"
#include "world/effects/EffectCamera.h"

namespace Zeph {

using Engine::RenderTexture;

const Engine::ClassInfo& ShadowOnRolePostEffect::StaticClass() {
    static const auto info = Engine::ComponentClass<ShadowOnRolePostEffect>("Zeph.ShadowOnRolePostEffect")
                                 .Base<PostEffectBase>()
                                 .Field<&ShadowOnRolePostEffect::downSample>("downSample")
                                 .Build();
    return *info;
}

void ShadowOnRolePostEffect::KeepInRange() {
    // The clamp works on a float, so the value goes through one and back. Both OnFirstFrame and
    // OnRenderImage call this before they size a texture by downSample.
    float shift = static_cast<float>(downSample);
    Clamp("downSample", shift, 0, kMaxDownSample);
    downSample = static_cast<int>(shift);
}

void ShadowOnRolePostEffect::OnFirstFrame() {
    // The cameras see as the scene's main camera does, which need not be the one carrying the effect.
    const Engine::Camera* main = Engine::Camera::Main();
    if (!main) return;
    KeepInRange();
    const Engine::Vector2 size = main->PixelSize();
    const int width = DownSampled(static_cast<int>(size.x), downSample);
    const int height = DownSampled(static_cast<int>(size.y), downSample);
    if (!renderTexture) renderTexture = RenderTexture::GetTemporary(width, height);
    if (!renderTexture2) renderTexture2 = RenderTexture::GetTemporary(width, height);
    // Comes before the cameras are made from the same transform; the other way round, cameras
    // placed under it would be cleared as well.
    ZephHelper::DestroyChildrenImmediate(GetTransform());
    // `camera` is a reference to the member itself, so the assignment at the end of the loop fills
    // shadowcam and rolecam. Shadows go to renderTexture, roles to renderTexture2.
    const struct {
        Engine::Ref<Engine::Camera>& camera;
        const char* layer;
        const std::shared_ptr<RenderTexture>& target;
    } made[] = {{shadowcam, kShadowLayer, renderTexture}, {rolecam, kRoleLayer, renderTexture2}};
    for (const auto& m : made) {
        Engine::Camera& camera = MakeLayerCamera(GetTransform(), kCameraName, *main, m.layer, kCameraDepth);
        camera.targetTexture = m.target;
        // Drawn by hand, before the camera carrying the effect.
        camera.SetEnabled(false);
        m.camera = &camera;
    }
}

void ShadowOnRolePostEffect::OnPreRender() {
    if (!shadowcam || !rolecam) return;
    shadowcam->Render();
    rolecam->Render();
}

void ShadowOnRolePostEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    Engine::Material* material = _Material();
    // OnFirstFrame sets both textures or neither, so testing one covers the two. The plain copy is
    // needed because the destination gets its picture from this method.
    if (!material || !renderTexture) {
        Engine::Graphics::Blit(&source, destination);
        return;
    }
    auto masked = RenderTexture::GetTemporary(DownSampled(source.Width(), downSample),
                                              DownSampled(source.Height(), downSample));
    // Both passes read the same "_CullTex" slot, so the order counts. Pass 0 draws the roles with
    // the shadows in the slot and leaves the result in `masked`; then `masked` takes the slot for
    // pass 2 over the whole picture.
    material->SetRenderTexture("_CullTex", renderTexture);
    Engine::Graphics::Blit(renderTexture2.get(), masked.get(), material, 0);
    material->SetRenderTexture("_CullTex", masked);
    Engine::Graphics::Blit(&source, destination, material, 2);
    // Emptied before the release, so the material keeps no hold on a texture already given back.
    material->SetRenderTexture("_CullTex", nullptr);
    RenderTexture::ReleaseTemporary(masked);
}

}  // namespace Zeph
