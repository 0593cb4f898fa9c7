/*
 * Draws the picture once through a shader that does both the banding and the ink lines.
 */
#include "engine/render/CelShadingFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void CelShadingFilter::KeepInRange() {
    // The setting is a float and is not rounded here: 4.5 stays 4.5.
    Clamp("levels", levels, 2, kMaxLevels);
    Clamp("edge", edge, 0, 1);
}

void CelShadingFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Levels", levels);
    material_.SetFloat("_Edge", edge);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
