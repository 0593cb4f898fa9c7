#pragma once
// The out-of-focus blur of a film camera: `radius` over `factor` gives the spread (a radius as large as
// its factor spreads a 45th of the picture's height); wide spreads blur a smaller copy, and the fast filter
// starts at half the size, cheaper. A radius of 0 leaves the picture sharp (soft at half size with the fast
// filter).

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
