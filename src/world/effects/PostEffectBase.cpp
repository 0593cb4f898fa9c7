/*
 * Gives a screen effect its one material, made from the shader name when _Material is first called
 * and kept from then on.
 */
#include "world/effects/PostEffectBase.h"

#include "engine/render/Graphics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& PostEffectBase::StaticClass() {
    static const auto info =
        Engine::ComponentClass<PostEffectBase>("Zeph.PostEffectBase").Field<&PostEffectBase::shader>("shader").Build();
    return *info;
}

std::shared_ptr<Engine::Material> PostEffectBase::GenerateMaterial(const std::string& shader) {
    if (shader.empty()) return nullptr;
    // Where nothing is drawn every shader is as good as another: the material keeps its values.
    const Engine::RenderDevice* device = Engine::CurrentRenderDevice();
    // An unsupported shader gives null, so callers of _Material must be ready to go without.
    if (device && !device->ShaderSupported(shader)) return nullptr;
    auto material = std::make_shared<Engine::Material>(shader);
    material->hideFlags = kHideFlags;
    return material;
}

Engine::Material* PostEffectBase::_Material() {
    // A failure is not remembered, so the next call tries again; once made, the material stays
    // even if shader changes.
    if (!_material) {
        _material = GenerateMaterial(shader);
        if (_material) _material->renderQueue = kRenderQueue;
    }
    return _material.get();
}

}  // namespace Zeph
