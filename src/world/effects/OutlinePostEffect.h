#pragma once
// An outline around the objects of the layer "Additional": a hidden extra camera draws them as a
// silhouette into a texture, the silhouette is blurred, and the blur's spread beyond the silhouette is
// laid over the camera's picture.

#include <memory>
#include <string>

#include "engine/physics/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Ref.h"
#include "world/effects/PostEffectBase.h"

namespace Zeph {

class OutlinePostEffect final : public PostEffectBase {
public:
    static constexpr const char* kCameraName = "AdditionalCamera";
    static constexpr const char* kLayer = "Additional";
    static constexpr float kCameraDepth = -999;
    static constexpr int kMaxIteration = 16;

    // Template fields: PostEffectBase's, and outlineShader, samplerScale, downSample, iteration.
    static const Engine::ClassInfo& StaticClass();

    OutlinePostEffect() : PostEffectBase("OutlinePostEffect") {}

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPreRender() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;
    void KeepInRange() override;

    Engine::Ref<Engine::Camera> mainCam;
    Engine::Ref<Engine::Camera> additionalCam;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::string outlineShader;
    float samplerScale = 1;
    int downSample = 1;
    int iteration = 2;

private:
    void SetUp();
    void TakeTexture(int width, int height);
};

}  // namespace Zeph
