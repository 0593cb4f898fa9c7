#pragma once
// Scenery shadows falling onto roles: two hidden cameras draw the layer "ShadowOnRole" and the layer
// "Role" into textures, and the picture is darkened where the roles lie under the shadows.

#include <memory>

#include "engine/physics/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Ref.h"
#include "world/effects/PostEffectBase.h"

namespace Zeph {

class ShadowOnRolePostEffect final : public PostEffectBase {
public:
    static constexpr const char* kCameraName = "_cam";
    static constexpr const char* kShadowLayer = "ShadowOnRole";
    static constexpr const char* kRoleLayer = "Role";
    static constexpr float kCameraDepth = -100;

    // Template fields: PostEffectBase's, and downSample.
    static const Engine::ClassInfo& StaticClass();

    ShadowOnRolePostEffect() : PostEffectBase("ShadowOnRolePostEffect") {}

    void OnFirstFrame() override;
    void OnPreRender() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;
    void KeepInRange() override;

    Engine::Ref<Engine::Camera> shadowcam;
    Engine::Ref<Engine::Camera> rolecam;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::shared_ptr<Engine::RenderTexture> renderTexture2;
    int downSample = 1;
};

}  // namespace Zeph
