#pragma once
// The splash of a blow: `leftHit` throws blood in from the left side of the picture, `fullHit` washes the
// whole picture red with blood thick round its edges; 0 leaves the picture as it is.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class BloodHitFilter : public ImageEffect {
public:
    BloodHitFilter() : ImageEffect("BloodHitFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float leftHit = 0;  // 0..1
    float fullHit = 0;  // 0..1

private:
    Material material_{"Engine/Filter/BloodHit"};
};

}  // namespace Engine
