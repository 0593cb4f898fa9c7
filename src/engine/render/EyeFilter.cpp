/*
 * Draws the picture once through the shader that blacks out all but the circle.
 */
#include "engine/render/EyeFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void EyeFilter::KeepInRange() {
    // Sizes below zero are kept: stepping 0.1 down by 0.3 leaves -0.2, still shut.
    Clamp("size", size, -1, 1);
    Clamp("smoothing", smoothing, 0, 1);
}

void EyeFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Size", size);
    material_.SetFloat("_Smoothing", smoothing);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
