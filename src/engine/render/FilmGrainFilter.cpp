/*
 * Draws the picture once through the grain shader at the clamped strength.
 */
#include "engine/render/FilmGrainFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void FilmGrainFilter::KeepInRange() {
    Clamp("intensity", intensity, 0, 1);
}

void FilmGrainFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Intensity", intensity);
    // The changing time is what gives each frame different noise.
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
