/*
 * Clamps the rain settings, copies them and the effect's clock into the material, and draws the
 * source through it in one blit.
 */
#include "engine/render/LensRainFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void LensRainFilter::KeepInRange() {
    Clamp("fade", fade, 0, 1);
    Clamp("intensity", intensity, 0, 1);
    Clamp("directionX", directionX, -1, 1);
    // The low end is above zero, so the shader is never given a size of 0.
    Clamp("size", size, 0.1f, kMaxSize);
    Clamp("speed", speed, 0, kMaxSpeed);
    Clamp("distortion", distortion, 0, 1);
}

void LensRainFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Fade", fade);
    material_.SetFloat("_Intensity", intensity);
    material_.SetFloat("_DirectionX", directionX);
    material_.SetFloat("_Size", size);
    material_.SetFloat("_Speed", speed);
    material_.SetFloat("_Distortion", distortion);
    // The material has no boolean parameters, so the switch travels as 1 or 0.
    material_.SetFloat("_Storm", stormFlashes ? 1.0f : 0.0f);
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
