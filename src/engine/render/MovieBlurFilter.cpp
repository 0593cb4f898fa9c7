#include "engine/render/MovieBlurFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {
// The spread, as a share of the picture's height, for a radius as large as its factor: the same look at
// any screen size.
constexpr float kSpreadPerFactor = 1.0f / 45;
// Taps further apart than this show as blocks, so a wider spread blurs a smaller copy instead.
constexpr float kMaxStep = 1.5f;
constexpr int kMaxHalvings = 4;
constexpr int kIterations = 2;
}  // namespace

void MovieBlurFilter::KeepInRange() {
    Clamp("radius", radius, 0, kMaxRadius);
    Clamp("factor", factor, 1, kMaxRadius);
}

void MovieBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    const float spread = radius / factor * kSpreadPerFactor * static_cast<float>(source.Height());
    int halvings = fast ? 1 : 0;
    while (halvings < kMaxHalvings && spread / static_cast<float>(1 << halvings) > kMaxStep) ++halvings;
    auto blurred = BlurredCopy(source, source.Width() >> halvings, source.Height() >> halvings,
                               spread / static_cast<float>(1 << halvings), kIterations);
    Graphics::Blit(blurred.get(), destination);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace Engine
