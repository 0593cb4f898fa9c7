#pragma once
// A broken digital picture: square blocks of `blockSize` (in picture heights) show a piece of the picture
// from elsewhere with their colours swapped round, `amount` of the blocks at a time, others new `speed`
// times a second of the effect's own scaled clock.

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Engine {

class BlockGlitchFilter : public ImageEffect {
public:
    static constexpr float kMinBlockSize = 0.01f;
    static constexpr float kMaxBlockSize = 0.5f;
    static constexpr float kMaxSpeed = 60;

    BlockGlitchFilter() : ImageEffect("BlockGlitchFilter") {}
    void KeepInRange() override;
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override;

    float amount = 0.15f;     // 0..1
    float blockSize = 0.08f;  // kMinBlockSize..kMaxBlockSize
    float speed = 8;          // 0..kMaxSpeed

private:
    Material material_{"Engine/Filter/BlockGlitch"};
};

}  // namespace Engine
