/*
 * Feeds the drop settings and the effect's clock to a material and blits the source through it,
 * after clamping them.
 */
#include "engine/render/WaterdropFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void WaterdropFilter::KeepInRange() {
    Clamp("amount", amount, 0, 1);
    // The lower limit is 0.1, not 0, so the material is not handed a zero size.
    Clamp("size", size, 0.1f, kMaxSize);
    Clamp("speed", speed, 0, kMaxSpeed);
    Clamp("distortion", distortion, 0, 1);
}

void WaterdropFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Amount", amount);
    material_.SetFloat("_Size", size);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Distortion", distortion);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
