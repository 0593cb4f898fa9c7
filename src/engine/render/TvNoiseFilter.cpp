/*
 * Passes the snow settings and the effect's clock to a material and blits the source through it,
 * clamping the public fields first at each draw.
 */
#include "engine/render/TvNoiseFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void TvNoiseFilter::KeepInRange() {
    Clamp("amount", amount, 0, 1);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void TvNoiseFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
