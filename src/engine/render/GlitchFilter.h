#pragma once
// A picture tearing on a bad signal: `amount` of its horizontal strips jump sideways by up to `shift` of
// the picture's width, their red and blue torn apart; the strips and their jumps are new `speed` times a
// second of the effect's own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class GlitchFilter : public ImageEffect {
public:
    static constexpr float kMaxShift = 0.5f;
    static constexpr float kMaxSpeed = 60;

    GlitchFilter() : ImageEffect("GlitchFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 0.3f;  // 0..1
    float shift = 0.12f;  // 0..kMaxShift
    float speed = 10;     // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/Glitch"};
};

}  // namespace Engine
