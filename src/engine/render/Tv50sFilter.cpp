/*
 * Hands the effect's settings and clock to its material and draws the source through it; values
 * are clamped at each draw, since public fields can change between frames.
 */
#include "engine/render/Tv50sFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Tv50sFilter::KeepInRange() {
    Clamp("scanLines", scanLines, 0, 1);
    Clamp("noise", noise, 0, 1);
    Clamp("flicker", flicker, 0, 1);
}

void Tv50sFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_ScanLines", scanLines);
    material_.SetFloat("_Noise", noise);
    material_.SetFloat("_Flicker", flicker);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
