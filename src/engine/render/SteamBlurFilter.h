#pragma once
// Steam on the glass: drifting clouds of mist, rising at `speed` on the effect's own scaled clock, blur
// the picture behind them (taps `spread` pixels apart) and pale it; `amount` is how much of the glass
// they cover.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class SteamBlurFilter : public ImageEffect {
public:
    static constexpr float kMaxSpread = 10;
    static constexpr float kMaxSpeed = 10;

    SteamBlurFilter() : ImageEffect("SteamBlurFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 0.7f;  // 0..1
    float spread = 3;     // 0..kMaxSpread
    float speed = 0.5f;   // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/SteamBlur"};
};

}  // namespace Engine
