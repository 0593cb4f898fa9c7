/*
 * Blurs the source at its own size with one iteration, using the clamped `size` as the tap
 * spacing, then copies the result on before the temporary texture is released.
 */
#include "engine/render/GaussianBlurFilter.h"

#include "engine/render/FilterBlur.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

void GaussianBlurFilter::KeepInRange() {
    Clamp("size", size, 0, kMaxSize);
}

void GaussianBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    auto blurred = BlurredCopy(source, source.Width(), source.Height(), size, 1);
    Graphics::Blit(blurred.get(), destination);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace Engine
