#pragma once
// Rain on the lens: drops that run down the screen over time, bending what lies behind them by
// `distortion`; `intensity` is how many there are, `size` how large, `speed` how fast they run,
// `directionX` how far they slant sideways, and `fade` blends the whole over the plain picture. Storm
// flashes light the picture now and then. The drops move on the effect's own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class LensRainFilter : public ImageEffect {
public:
    static constexpr float kMaxSize = 10;
    static constexpr float kMaxSpeed = 10;

    LensRainFilter() : ImageEffect("LensRainFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float fade = 1;            // 0..1
    float intensity = 0.5f;    // 0..1
    float directionX = 0;      // -1..1
    float size = 1;            // 0.1..kMaxSize
    float speed = 1;           // 0..kMaxSpeed
    float distortion = 0.05f;  // 0..1
    bool stormFlashes = false;

private:
    Material material_{"Engine/Filter/LensRain"};
};

}  // namespace Engine
