/*
 * Draws the picture once through a shader that moves it by the clock value sent each frame.
 */
#include "engine/render/ChromaticTvFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void ChromaticTvFilter::KeepInRange() {
    Clamp("intensity", intensity, 0, kMaxIntensity);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void ChromaticTvFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Intensity", intensity);
    material_.SetFloat("_Speed", speed);
    // Sent without multiplying by speed, which the shader gets on its own.
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
