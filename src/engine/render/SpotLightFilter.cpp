/*
 * Draws the source through the spot light material, clamping the public settings first on each
 * render because they can be changed at any time.
 */
#include "engine/render/SpotLightFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void SpotLightFilter::KeepInRange() {
    Clamp("centerX", centerX, 0, 1);
    Clamp("centerY", centerY, 0, 1);
    Clamp("radius", radius, 0, kMaxRadius);
    Clamp("softness", softness, 0, 1);
    Clamp("darkness", darkness, 0, 1);
}

void SpotLightFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    // The shader gets centre, radius and softness packed in this order.
    material_.SetVector("_Spot", {centerX, centerY, radius, softness});
    material_.SetFloat("_Darkness", darkness);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
