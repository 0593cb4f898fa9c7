/*
 * Blurs a full-size copy of the picture first, then lets the shader choose between copy and source
 * by distance from the middle.
 */
#include "engine/render/BlurHoleFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
constexpr int kBlurIterations = 2;
}  // namespace

void BlurHoleFilter::KeepInRange() {
    Clamp("radius", radius, 0, 1);
    Clamp("softness", softness, 0, 1);
    Clamp("spread", spread, 0, kMaxSpread);
}

void BlurHoleFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    // The copy keeps the source's size, so spread counts source pixels: 3 on a 1920-wide picture
    // is an offset of 3/1920.
    material_.SetRenderTexture("_BlurTex",
                               BlurredCopy(source, source.Width(), source.Height(), spread, kBlurIterations));
    material_.SetFloat("_Radius", radius);
    material_.SetFloat("_Softness", softness);
    Graphics::Blit(&source, destination, &material_);
    // The blurred copy is this frame's only.
    material_.SetRenderTexture("_BlurTex", nullptr);
}

}  // namespace Engine
