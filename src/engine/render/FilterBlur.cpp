/*
 * Blurs a texture into another of the asked size by alternating sideways and vertical passes
 * between two temporary textures.
 */
#include "engine/render/FilterBlur.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

std::shared_ptr<RenderTexture> BlurredCopy(const RenderTexture& source, int width, int height, float step,
                                           int iterations) {
    Material blur("Engine/Filter/Blur");
    auto across = RenderTexture::GetTemporary(width, height);
    auto down = RenderTexture::GetTemporary(width, height);
    const RenderTexture* from = &source;
    // At least one round runs, even for 0 iterations, or the returned texture would never be
    // drawn.
    for (int i = 0; i < std::max(1, iterations); ++i) {
        // Turns pixels of the target into a fraction of its width: 1.5 at 480 wide gives 0.003125.
        blur.SetVector("_Offsets", {step / static_cast<float>(across->Width()), 0, 0, 0});
        Graphics::Blit(from, across.get(), &blur);
        blur.SetVector("_Offsets", {0, step / static_cast<float>(down->Height()), 0, 0});
        Graphics::Blit(across.get(), down.get(), &blur);
        from = down.get();
    }
    // Only the scratch texture is released; the other holds the result and goes to the caller.
    RenderTexture::ReleaseTemporary(across);
    return down;
}

}  // namespace Engine
