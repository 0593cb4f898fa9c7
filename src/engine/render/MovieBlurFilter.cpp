/*
 * Turns radius and factor into a tap spacing, blurs a full-size or half-size copy, and blits that
 * to the destination before releasing it.
 */
#include "engine/render/MovieBlurFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
// Texels between taps for a radius as large as its factor.
constexpr float kStepPerFactor = 4;
constexpr int kIterations = 2;
}  // namespace

void MovieBlurFilter::KeepInRange() {
    Clamp("radius", radius, 0, kMaxRadius);
    // A low end of 1 keeps the division in OnRenderImage away from zero.
    Clamp("factor", factor, 1, kMaxRadius);
}

void MovieBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    const int shift = fast ? 1 : 0;
    // Radius 100 over factor 400 gives a spacing of 1 texel; fast turns 1920x1080 into 960x540.
    auto blurred = BlurredCopy(source, source.Width() >> shift, source.Height() >> shift,
                               radius / factor * kStepPerFactor, kIterations);
    Graphics::Blit(blurred.get(), destination);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace Engine
