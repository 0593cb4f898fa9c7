#pragma once
// A drawn, comic-book look: every colour falls into one of `levels` flat bands and ink lines follow
// the edges, where the brightness changes by more than `edge` between neighbouring pixels.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class CelShadingFilter : public ImageEffect {
public:
    static constexpr float kMaxLevels = 16;

    CelShadingFilter() : ImageEffect("CelShadingFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float levels = 4;    // bands per colour channel, 2..kMaxLevels
    float edge = 0.15f;  // 0..1; 1 draws no ink

private:
    Material material_{"Engine/Filter/CelShading"};
};

}  // namespace Engine
