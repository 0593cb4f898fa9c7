#pragma once
// Blood over the eyes of a hurt role: the edges of the picture go red and dark in ragged patches that
// reach `amount` of the way in towards the middle, `darkness` deep. The middle stays clear.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class BloodFilter : public ImageEffect {
public:
    BloodFilter() : ImageEffect("BloodFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 0.6f;    // 0..1
    float darkness = 0.5f;  // 0..1

private:
    Material material_{"Engine/Filter/Blood"};
};

}  // namespace Engine
