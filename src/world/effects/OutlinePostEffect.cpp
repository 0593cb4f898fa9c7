/*
 * OnCreated builds a child camera, and OnPreRender has it draw the marked layer with outlineShader
 * into renderTexture. OnRenderImage then blurs that texture and joins it to the picture through
 * three passes of the material. SetUp and TakeTexture keep the child camera in line with the main
 * one and its texture in line with the screen. renderTexture is kept from frame to frame and given
 * back in OnDestroyed, while the two blur textures are borrowed for a single call.
 */
#include "world/effects/OutlinePostEffect.h"

#include "engine/math/Vector4.h"
#include "engine/render/GaussianBlurFilter.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "world/effects/DownSample.h"
#include "world/effects/EffectCamera.h"

namespace Zeph {

using Engine::RenderTexture;

const Engine::ClassInfo& OutlinePostEffect::StaticClass() {
    static const auto info = Engine::ComponentClass<OutlinePostEffect>("Zeph.OutlinePostEffect")
                                 .Base<PostEffectBase>()
                                 .Field<&OutlinePostEffect::outlineShader>("outlineShader")
                                 .Field<&OutlinePostEffect::samplerScale>("samplerScale")
                                 .Field<&OutlinePostEffect::downSample>("downSample")
                                 .Field<&OutlinePostEffect::iteration>("iteration")
                                 .Build();
    return *info;
}

void OutlinePostEffect::KeepInRange() {
    // The limits are applied to floats, so the integers are converted there and back; numbers this
    // small lose nothing by it.
    float shift = static_cast<float>(downSample), repeats = static_cast<float>(iteration);
    Clamp("downSample", shift, 0, kMaxDownSample);
    Clamp("iteration", repeats, 0, kMaxIteration);
    downSample = static_cast<int>(shift);
    iteration = static_cast<int>(repeats);
}

void OutlinePostEffect::OnCreated() {
    mainCam = GetSceneObject().GetComponent<Engine::Camera>();
    // Without a camera on its own object additionalCam and renderTexture stay unset, and the later
    // steps test for that.
    if (!mainCam) return;
    Engine::World& world = GetSceneObject().GetWorld();
    // One left from before (a copied camera object) would draw the outline twice.
    if (Engine::Transform* old = GetTransform().Find(kCameraName)) world.DestroyImmediate(old->GetSceneObject());
    Engine::SceneObject& extra = world.CreateObject(kCameraName);
    additionalCam = &extra.AddComponent<Engine::Camera>();
    extra.AddComponent<Engine::GaussianBlurFilter>().size = 1;
    SetUp();
}

void OutlinePostEffect::OnEnabled() {
    if (!mainCam || !additionalCam) return;
    // Copies the main camera's clip planes and field of view again, as they may have changed while
    // the effect was off.
    SetUp();
    additionalCam->SetEnabled(true);
}

void OutlinePostEffect::OnDisabled() {
    if (additionalCam) additionalCam->SetEnabled(false);
}

void OutlinePostEffect::OnDestroyed() {
    RenderTexture::ReleaseTemporary(renderTexture);
    if (!additionalCam) return;
    // Its remains last until the frame ends; the texture goes back now.
    additionalCam->targetTexture.reset();
    GetSceneObject().GetWorld().DestroyImmediate(additionalCam->GetSceneObject());
}

void OutlinePostEffect::SetUp() {
    KeepInRange();
    Engine::Camera& extra = *additionalCam;
    SetUpLayerCamera(extra, mainCam->GetTransform(), *mainCam, kLayer, kCameraDepth);
    // Taken here only when there is none; OnPreRender handles later size changes. A view of 1920
    // by 1080 with downSample 1 gives 960 by 540.
    if (!renderTexture) {
        const Engine::Vector2 size = extra.PixelSize();
        TakeTexture(DownSampled(static_cast<int>(size.x), downSample),
                    DownSampled(static_cast<int>(size.y), downSample));
    }
}

void OutlinePostEffect::TakeTexture(int width, int height) {
    RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = RenderTexture::GetTemporary(width, height, false);
    // The camera has to be pointed at the new texture, or it would go on drawing into the one just
    // given back.
    additionalCam->targetTexture = renderTexture;
}

void OutlinePostEffect::OnPreRender() {
    if (!additionalCam || !additionalCam->Enabled()) return;
    KeepInRange();
    const Engine::Resolution screen = Engine::Runtime::Get().GetPlatform().ScreenSize();
    const int width = DownSampled(screen.width, downSample), height = DownSampled(screen.height, downSample);
    if (renderTexture && (renderTexture->Width() != width || renderTexture->Height() != height))
        TakeTexture(width, height);
    additionalCam->RenderWithShader(outlineShader, {});
}

void OutlinePostEffect::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    Engine::Material* material = _Material();
    if (!material || !renderTexture) {
        // The picture must reach the destination even when there is no outline to add.
        Engine::Graphics::Blit(&source, destination);
        return;
    }
    const int width = DownSampled(source.Width(), downSample), height = DownSampled(source.Height(), downSample);
    auto a = RenderTexture::GetTemporary(width, height);
    auto b = RenderTexture::GetTemporary(width, height);
    // Each round blurs vertically into a, then horizontally into b, so b holds the finished
    // result. With iteration 2 there are three rounds, one before the loop and two in it, which
    // makes six draws.
    const Engine::Vector4 vertical{0, samplerScale, 0, 0}, horizontal{samplerScale, 0, 0, 0};
    material->SetVector("_offsets", vertical);
    Engine::Graphics::Blit(renderTexture.get(), a.get(), material, 0);
    material->SetVector("_offsets", horizontal);
    Engine::Graphics::Blit(a.get(), b.get(), material, 0);
    for (int i = 0; i < iteration; ++i) {
        material->SetVector("_offsets", vertical);
        Engine::Graphics::Blit(b.get(), a.get(), material, 0);
        material->SetVector("_offsets", horizontal);
        Engine::Graphics::Blit(a.get(), b.get(), material, 0);
    }
    material->SetRenderTexture("_BlurTex", b);
    // The finished blur is in b, so a is free to be overwritten. This pass reads both the sharp
    // silhouette and b, so it must write to neither; pass 2 then lays a over the picture.
    Engine::Graphics::Blit(renderTexture.get(), a.get(), material, 1);
    material->SetRenderTexture("_BlurTex", a);
    Engine::Graphics::Blit(&source, destination, material, 2);
    // The material would otherwise keep the steps from going back to the pool.
    material->SetRenderTexture("_BlurTex", nullptr);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}

}  // namespace Zeph
