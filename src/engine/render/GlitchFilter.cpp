/*
 * Passes the clamped settings and the effect's clock to the material as uniforms and draws the
 * source through it. Clamping again here catches a setting changed since the last OnFrame.
 */
#include "engine/render/GlitchFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void GlitchFilter::KeepInRange() {
    Clamp("amount", amount, 0, 1);
    Clamp("shift", shift, 0, kMaxShift);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void GlitchFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_Shift", shift);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
