#pragma once
// A spot light on a dark stage: a round pool of light of `radius` (in picture heights) at
// (`centerX`, `centerY`) (0..1 from the bottom left) shows the picture as it is; outside it, past a soft
// rim of `softness`, the picture is `darkness` darker.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class SpotLightFilter : public ImageEffect {
public:
    static constexpr float kMaxRadius = 2;

    SpotLightFilter() : ImageEffect("SpotLightFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float centerX = 0.5f;    // 0..1
    float centerY = 0.5f;    // 0..1
    float radius = 0.35f;    // 0..kMaxRadius
    float softness = 0.15f;  // 0..1
    float darkness = 0.85f;  // 0..1

private:
    Material material_{"Engine/Filter/SpotLight"};
};

}  // namespace Engine
