/*
 * Draws the picture once through the blood shader, after bringing both settings into range.
 */
#include "engine/render/BloodFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void BloodFilter::KeepInRange() {
    Clamp("amount", amount, 0, 1);
    Clamp("darkness", darkness, 0, 1);
}

void BloodFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    // Done each frame because the fields are public and may change between frames.
    KeepInRange();
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_Darkness", darkness);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
