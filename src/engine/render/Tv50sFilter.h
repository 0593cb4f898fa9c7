#pragma once
// A television of the fifties: the picture in black and white on a rounded tube that darkens towards its
// corners, with heavy scan lines (`scanLines`), snow (`noise`) and a flickering brightness (`flicker`), all
// moving on the effect's own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class Tv50sFilter : public ImageEffect {
public:
    Tv50sFilter() : ImageEffect("Tv50sFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float scanLines = 0.35f;  // 0..1
    float noise = 0.12f;      // 0..1
    float flicker = 0.08f;    // 0..1

private:
    Material material_{"Engine/Filter/Tv50s"};
};

}  // namespace Engine
