#pragma once
// A hole of sharp sight in a blurred picture: within `radius` of the middle (1 reaching the corners) the
// picture is as drawn, beyond it blurred with taps `spread` pixels apart, the change `softness` wide.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class BlurHoleFilter : public ImageEffect {
public:
    static constexpr float kMaxSpread = 10;

    BlurHoleFilter() : ImageEffect("BlurHoleFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float radius = 0.3f;    // 0..1
    float softness = 0.2f;  // 0..1
    float spread = 3;       // 0..kMaxSpread

private:
    Material material_{"Engine/Filter/BlurHole"};
};

}  // namespace Engine
