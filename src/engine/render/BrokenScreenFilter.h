#pragma once
// A screen struck and cracked: cracks run out from the point of impact (`centerX`, `centerY`, 0..1 from
// the bottom left) and ring round it, the shards between them each a little out of line, crushed glass
// pale at the impact itself; `intensity` is how strongly cracks and shards show (0: an unbroken screen).

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class BrokenScreenFilter : public ImageEffect {
public:
    BrokenScreenFilter() : ImageEffect("BrokenScreenFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float centerX = 0.45f;  // 0..1
    float centerY = 0.55f;  // 0..1
    float intensity = 1;    // 0..1

private:
    Material material_{"Engine/Filter/BrokenScreen"};
};

}  // namespace Engine
