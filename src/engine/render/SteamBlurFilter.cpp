#include "engine/render/SteamBlurFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
// Mist needs no fine detail: the blur works at half the size.
constexpr int kHalving = 1;
constexpr int kBlurIterations = 2;
}  // namespace

void SteamBlurFilter::KeepInRange() {
    Clamp("amount", amount, 0, 1);
    Clamp("spread", spread, 0, kMaxSpread);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void SteamBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetRenderTexture("_BlurTex",
                               BlurredCopy(source, source.Width() >> kHalving, source.Height() >> kHalving,
                                           spread / (1 << kHalving), kBlurIterations));
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
    // The blurred copy is this frame's only.
    material_.SetRenderTexture("_BlurTex", nullptr);
}

}  // namespace Engine
