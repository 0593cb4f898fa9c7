#pragma once
// A television without a signal: snow covers the picture, `amount` of it (1 hides the picture), with dark
// bars rolling down; new snow `speed` times a second of the effect's own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class TvNoiseFilter : public ImageEffect {
public:
    static constexpr float kMaxSpeed = 60;

    TvNoiseFilter() : ImageEffect("TvNoiseFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 0.85f;  // 0..1
    float speed = 30;      // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/TvNoise"};
};

}  // namespace Engine
