/*
 * Clamps the fade, passes it to the material and draws the source through that into the
 * destination on each render.
 */
#include "engine/render/ThermalVisionFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void ThermalVisionFilter::KeepInRange() {
    Clamp("fade", fade, 0, 1);
}

void ThermalVisionFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Fade", fade);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
