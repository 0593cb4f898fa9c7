#pragma once
// The base of the screen effects a camera carries: their material, made from the effect's shader the
// first time it is asked for. Without a material an effect shows the picture as it was drawn.

#include <memory>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace Zeph {

class PostEffectBase : public Engine::ImageEffect {
public:
    static constexpr int kRenderQueue = 2500;
    static constexpr int kHideFlags = 52;

    // Template fields: shader.
    static const Engine::ClassInfo& StaticClass();

    // None when the shader is missing or the drawing side cannot draw through it.
    static std::shared_ptr<Engine::Material> GenerateMaterial(const std::string& shader);
    // Made on first use; none while the shader cannot be drawn with.
    Engine::Material* _Material();

    std::string shader;
    std::shared_ptr<Engine::Material> _material;

protected:
    explicit PostEffectBase(std::string name) : Engine::ImageEffect(std::move(name)) {}
};

}  // namespace Zeph
