/*
 * Makes the glow in three steps: the material's pass 0 draws the bright parts into a small
 * texture, BlurredCopy softens that, and pass 1 joins the result with the full-size source.
 */
#include "engine/render/BloomFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
constexpr int kDownSample = 2;  // bits: a quarter of the size
constexpr float kBlurStep = 1.5f;
constexpr int kBlurIterations = 2;
}  // namespace

void BloomFilter::KeepInRange() {
    Clamp("amount", amount, 0, kMaxAmount);
    Clamp("glow", glow, 0, 1);
}

void BloomFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    // Shifting by 2 bits divides each side by 4: 1920x1080 becomes 480x270.
    const int w = source.Width() >> kDownSample, h = source.Height() >> kDownSample;
    auto bright = RenderTexture::GetTemporary(w, h);
    material_.SetFloat("_Glow", glow);
    Graphics::Blit(&source, bright.get(), &material_, 0);
    material_.SetRenderTexture("_BloomTex", BlurredCopy(*bright, w, h, kBlurStep, kBlurIterations));
    // Released only now, because BlurredCopy reads from it.
    RenderTexture::ReleaseTemporary(bright);
    material_.SetFloat("_Amount", amount);
    Graphics::Blit(&source, destination, &material_, 1);
    // The blurred light is this frame's only.
    material_.SetRenderTexture("_BloomTex", nullptr);
}

}  // namespace Engine
