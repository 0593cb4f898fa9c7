#pragma once
// Water drops on the lens: round drops form, creep a little way down and dry up again, each in its own
// time, and show the picture behind them upside down as a drop of water does, bent by `distortion`.
// `amount` is how many there are, `size` how large, `speed` how fast they come and go, on the effect's
// own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class WaterdropFilter : public ImageEffect {
public:
    static constexpr float kMaxSize = 5;
    static constexpr float kMaxSpeed = 10;

    WaterdropFilter() : ImageEffect("WaterdropFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 0.5f;      // 0..1
    float size = 1;           // 0.1..kMaxSize
    float speed = 1;          // 0..kMaxSpeed
    float distortion = 0.3f;  // 0..1

private:
    Material material_{"Engine/Filter/Waterdrop"};
};

}  // namespace Engine
