#pragma once
// Brightness, saturation and contrast of what the camera drew: brightness scales the colour, saturation
// blends it with its own grey (0 grey, 1 as drawn), contrast spreads it away from middle grey.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class ColorGradingFilter : public ImageEffect {
public:
    static constexpr float kMax = 3;  // each setting lies in 0..kMax

    ColorGradingFilter() : ImageEffect("ColorGradingFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float brightness = 1;
    float saturation = 1;
    float contrast = 1;

private:
    Material material_{"Engine/Filter/Grading"};
};

}  // namespace Engine
