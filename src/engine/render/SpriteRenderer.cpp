#include "engine/render/SpriteRenderer.h"

#include "engine/render/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

const ClassInfo& Renderer::StaticClass() {
    static const auto info = ComponentClass<Renderer>("Renderer")
                                 .Field<&Renderer::sortingLayerName>("sortingLayerName")
                                 .Field<&Renderer::sortingOrder>("sortingOrder")
                                 .Build();
    return *info;
}

const ClassInfo& SpriteRenderer::StaticClass() {
    static const auto info = ComponentClass<SpriteRenderer>("SpriteRenderer")
                                 .Base<Renderer>()
                                 .Field<&SpriteRenderer::sprite>("sprite")
                                 .Field<&SpriteRenderer::color>("color")
                                 .Field<&SpriteRenderer::flipX>("flipX")
                                 .Field<&SpriteRenderer::flipY>("flipY")
                                 .Field<&SpriteRenderer::pixelsPerUnit>("pixelsPerUnit")
                                 .Build();
    return *info;
}

Vector2 SpriteRenderer::WorldSize() const {
    if (!sprite || pixelsPerUnit <= 0) return {};
    return {sprite->Width() / pixelsPerUnit, sprite->Height() / pixelsPerUnit};
}

void RegisterRendering(ComponentRegistry& components) {
    components.Register<SpriteRenderer>();
    components.Register<Animator>("Animator");
}

}  // namespace Engine
