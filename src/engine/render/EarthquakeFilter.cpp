/*
 * Sends the shake's settings and clock to the shader, which displaces the whole picture in one
 * blit.
 */
#include "engine/render/EarthquakeFilter.h"

#include "engine/render/Graphics.h"

namespace Engine {

void EarthquakeFilter::KeepInRange() {
    Clamp("amplitude", amplitude, 0, kMaxAmplitude);
    Clamp("speed", speed, 0, kMaxSpeed);
}

void EarthquakeFilter::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    KeepInRange();
    material_.SetFloat("_Amplitude", amplitude);
    material_.SetFloat("_Speed", speed);
    // Without a new time each frame the shake would stand still.
    material_.SetFloat("_Time", Elapsed());
    Graphics::Blit(&source, destination, &material_);
}

}  // namespace Engine
