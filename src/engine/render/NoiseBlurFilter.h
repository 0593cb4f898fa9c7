#pragma once
// A restless, grainy blur: every pixel takes the picture from random places up to `amount` pixels
// away, the scatter drawn anew `speed` times a second of the effect's own scaled clock (0 keeps it still).

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class NoiseBlurFilter : public ImageEffect {
public:
    static constexpr float kMaxAmount = 20;
    static constexpr float kMaxSpeed = 60;

    NoiseBlurFilter() : ImageEffect("NoiseBlurFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 4;  // 0..kMaxAmount
    float speed = 24;  // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/NoiseBlur"};
};

}  // namespace Engine
