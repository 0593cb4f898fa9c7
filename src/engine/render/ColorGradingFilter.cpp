/*
 * Draws the picture once, with brightness, saturation and contrast applied by one shader.
 */
#include "engine/render/ColorGradingFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void ColorGradingFilter::KeepInRange() {
    // One limit serves all three settings; 1 is neutral, so each can go up to three times normal.
    Clamp("brightness", brightness, 0, kMax);
    Clamp("saturation", saturation, 0, kMax);
    Clamp("contrast", contrast, 0, kMax);
}

void ColorGradingFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Brightness", brightness);
    material_.SetFloat("_Saturation", saturation);
    material_.SetFloat("_Contrast", contrast);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
