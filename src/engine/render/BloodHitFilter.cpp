/*
 * Blits the picture through one shader that takes both hit strengths together.
 */
#include "engine/render/BloodHitFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void BloodHitFilter::KeepInRange() {
    Clamp("leftHit", leftHit, 0, 1);
    Clamp("fullHit", fullHit, 0, 1);
}

void BloodHitFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    // The two strengths are independent, so both splashes can show in one frame.
    material_.SetFloat("_LeftHit", leftHit);
    material_.SetFloat("_FullHit", fullHit);
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
