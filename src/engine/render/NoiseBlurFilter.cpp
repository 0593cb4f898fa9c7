/*
 * Clamps amount and speed, hands them to the material with the effect's scaled clock, and draws
 * the source through it in a single blit.
 */
#include "engine/render/NoiseBlurFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void NoiseBlurFilter::KeepInRange() {
    Clamp("amount", amount, 0, kMaxAmount);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void NoiseBlurFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
