#pragma once
// Thermal vision: the picture's brightness read as heat, from cold black and blue through purple and
// red to hot yellow and white; `fade` blends it over the picture as drawn.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class ThermalVisionFilter : public ImageEffect {
public:
    ThermalVisionFilter() : ImageEffect("ThermalVisionFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float fade = 1;  // 0..1

private:
    Material material_{"Engine/Filter/Thermal"};
};

}  // namespace Engine
