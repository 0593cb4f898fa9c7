#pragma once
// A worn television's picture: its red and blue drift apart sideways by `intensity`, swaying at
// `speed`, under faint scan lines and a slow rolling band of light. It moves on its own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class ChromaticTvFilter : public ImageEffect {
public:
    static constexpr float kMaxIntensity = 10;
    static constexpr float kMaxSpeed = 20;

    ChromaticTvFilter() : ImageEffect("ChromaticTvFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float intensity = 1;  // 0..kMaxIntensity
    float speed = 2;      // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/ChromaticTv"};
};

}  // namespace Engine
