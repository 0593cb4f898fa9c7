#pragma once
// A television of the eighties: the colours bleed sideways by `bleed` pixels and show the tube's red, green
// and blue stripes (`mask`), under scan lines (`scanLines`) and a band of light rolling up the screen at
// `speed` on the effect's own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class Tv80sFilter : public ImageEffect {
public:
    static constexpr float kMaxBleed = 8;
    static constexpr float kMaxSpeed = 20;

    Tv80sFilter() : ImageEffect("Tv80sFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float bleed = 1.5f;       // 0..kMaxBleed
    float mask = 0.3f;        // 0..1
    float scanLines = 0.25f;  // 0..1
    float speed = 1;          // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/Tv80s"};
};

}  // namespace Engine
