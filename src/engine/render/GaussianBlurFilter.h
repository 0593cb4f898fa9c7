#pragma once
// A soft, even blur of what the camera drew; `size` is the spread in pixels between the blur's taps
// (0 leaves the picture sharp).

#include "engine/render/ImageEffect.h"

namespace Engine {

class GaussianBlurFilter : public ImageEffect {
public:
    static constexpr float kMaxSize = 10;

    GaussianBlurFilter() : ImageEffect("GaussianBlurFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float size = 1;  // 0..kMaxSize
};

}  // namespace Engine
