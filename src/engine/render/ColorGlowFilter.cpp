#include "engine/render/ColorGlowFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
constexpr int kDownSample = 2;  // bits: a quarter of the size
// Wider than a bloom's, so the halo reads as coloured light rather than a soft edge.
constexpr float kBlurStep = 2.5f;
constexpr int kBlurIterations = 3;
}  // namespace

void ColorGlowFilter::KeepInRange() {
    Clamp("color.r", color.r, 0, 1);
    Clamp("color.g", color.g, 0, 1);
    Clamp("color.b", color.b, 0, 1);
    Clamp("intensity", intensity, 0, kMaxIntensity);
    Clamp("threshold", threshold, 0, 1);
}

void ColorGlowFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    const int w = source.Width() >> kDownSample, h = source.Height() >> kDownSample;
    auto bright = RenderTexture::GetTemporary(w, h);
    bright_.SetFloat("_Glow", threshold);
    Graphics::Blit(&source, bright.get(), &bright_, 0);
    material_.SetRenderTexture("_GlowTex", BlurredCopy(*bright, w, h, kBlurStep, kBlurIterations));
    RenderTexture::ReleaseTemporary(bright);
    // Opaque, so a black tint still reaches the shader as a colour.
    material_.SetColor("_GlowColor", {color.r, color.g, color.b, 1});
    material_.SetFloat("_Intensity", intensity);
    Graphics::Blit(&source, destination, &material_);
    // The blurred light is this frame's only.
    material_.SetRenderTexture("_GlowTex", nullptr);
}

}  // namespace Engine
