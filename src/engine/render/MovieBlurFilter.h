#pragma once
// The out-of-focus blur of a film camera: `radius` over `factor` gives the spread; the fast filter
// blurs at half the size, wider and cheaper. A radius of 0 leaves the picture sharp.

#include "engine/render/ImageEffect.h"

namespace Engine {

class MovieBlurFilter : public ImageEffect {
public:
    static constexpr float kMaxRadius = 1000;

    MovieBlurFilter() : ImageEffect("MovieBlurFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float radius = 0;    // 0..kMaxRadius
    float factor = 400;  // 1..kMaxRadius
    bool fast = false;
};

}  // namespace Engine
