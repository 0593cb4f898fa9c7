#pragma once
// The grain of old film: a fine noise, new every frame of the effect's own scaled clock, over what the
// camera drew, `intensity` strong, a little stronger in the darks.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class FilmGrainFilter : public ImageEffect {
public:
    FilmGrainFilter() : ImageEffect("FilmGrainFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float intensity = 0.15f;  // 0..1

private:
    Material material_{"Engine/Filter/FilmGrain"};
};

}  // namespace Engine
