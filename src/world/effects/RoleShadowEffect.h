#pragma once
// A projected silhouette shadow of all roles: a camera above the scene camera's root draws the layer
// "Role" into a texture, which a raw image on a canvas in the world lays over the scene as the shadows
// the roles cast on the ground. The camera and canvas go with the effect.

#include <memory>

#include "engine/physics/Camera.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/canvas/Canvas.h"

namespace Zeph {

class RoleShadowEffect final : public Engine::Component {
public:
    static constexpr float kHeight = 5.4f;
    static constexpr float kCanvasScale = 0.02f;
    static constexpr int kCanvasSortingOrder = 999;
    static constexpr float kCameraDepth = -100;
    static constexpr float kPlaneDistance = 1;
    static constexpr const char* kShadowShader = "Zeph/Wind/transshape";
    static constexpr Engine::Color kShadowColor{0, 0, 0, 0.4f};

    // Template fields: downSample.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Engine::Ref<Engine::Camera> roleCam;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::Canvas> shadowCanvas;
    int downSample = 1;
};

}  // namespace Zeph
