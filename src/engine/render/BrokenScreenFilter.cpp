/*
 * Hands the point of impact and the strength to the crack shader and draws the picture once.
 */
#include "engine/render/BrokenScreenFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void BrokenScreenFilter::KeepInRange() {
    Clamp("centerX", centerX, 0, 1);
    Clamp("centerY", centerY, 0, 1);
    Clamp("intensity", intensity, 0, 1);
}

void BrokenScreenFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    // Both coordinates travel in one vector, as x and y.
    material_.SetVector("_Center", {centerX, centerY, 0, 0});
    material_.SetFloat("_Intensity", intensity);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
