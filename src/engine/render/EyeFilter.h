#pragma once
// The wide-screen circle of an eye opening or closing: black outside a circle round the middle of the
// screen whose radius is `size` (1 reaching the corners; at or below 0 shut, where an eye closing step by
// step ends), with an edge `smoothing` wide.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class EyeFilter : public ImageEffect {
public:
    EyeFilter() : ImageEffect("EyeFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float size = 1;           // -1..1
    float smoothing = 0.03f;  // 0..1

private:
    Material material_{"Engine/Filter/Eye"};
};

}  // namespace Engine
