#pragma once
// Light bleeding out of the bright parts of what the camera drew: what is brighter than `glow` is taken
// at a quarter of the size, blurred, and added back `amount` times over the picture.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class BloomFilter : public ImageEffect {
public:
    static constexpr float kMaxAmount = 10;

    BloomFilter() : ImageEffect("BloomFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 1.5f;  // 0..kMaxAmount
    float glow = 0.4f;    // the brightness where glowing starts, 0..1

private:
    Material material_{"Engine/Filter/Bloom"};
};

}  // namespace Engine
