#pragma once
// A coloured halo round the bright parts of what the camera drew: what is brighter than `threshold` is
// taken at a quarter of the size, blurred wide, tinted `color` and added `intensity` times over the picture.

#include "engine/math/Color.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class ColorGlowFilter : public ImageEffect {
public:
    static constexpr float kMaxIntensity = 10;

    ColorGlowFilter() : ImageEffect("ColorGlowFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    Color color{1, 0.6f, 0.2f};  // each channel 0..1
    float intensity = 2;         // 0..kMaxIntensity
    float threshold = 0.5f;      // 0..1

private:
    // The bloom's first pass takes out what shines.
    Material bright_{"Engine/Filter/Bloom"};
    Material material_{"Engine/Filter/ColorGlow"};
};

}  // namespace Engine
