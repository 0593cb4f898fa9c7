#pragma once
// A colour preset laid over what the camera drew, blended in by `fade` (0 none, 1 fully). The blue-moon
// preset is cold moonlight: colours drained towards a deep blue, highlights kept pale.

#include <cstdint>

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

enum class ColorAdjustPreset : int32_t { None = 0, BlueMoon = 1 };

class ColorAdjustFilter : public ImageEffect {
public:
    ColorAdjustFilter() : ImageEffect("ColorAdjustFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    ColorAdjustPreset preset = ColorAdjustPreset::None;
    float fade = 1;

private:
    Material material_{"Engine/Filter/ColorAdjust"};
};

}  // namespace Engine
