#pragma once
// The ground shaking: the whole picture jolts about by up to `amplitude` of its height, `speed` setting
// how fast, on the effect's own scaled clock; what the shake uncovers at an edge repeats the edge.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class EarthquakeFilter : public ImageEffect {
public:
    static constexpr float kMaxAmplitude = 0.2f;
    static constexpr float kMaxSpeed = 50;

    EarthquakeFilter() : ImageEffect("EarthquakeFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amplitude = 0.02f;  // 0..kMaxAmplitude
    float speed = 15;         // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/Earthquake"};
};

}  // namespace Engine
