/*
 * Draws the source through a material fed with the effect's settings and clock. Clamping comes
 * first in each draw, so a field set out of range since the last frame is corrected before upload.
 */
#include "engine/render/Tv80sFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Tv80sFilter::KeepInRange() {
    Clamp("bleed", bleed, 0, kMaxBleed);
    Clamp("mask", mask, 0, 1);
    Clamp("scanLines", scanLines, 0, 1);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void Tv80sFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Bleed", bleed);
    material_.SetFloat("_Mask", mask);
    material_.SetFloat("_ScanLines", scanLines);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
