/*
 * Holds the reflection data of the renderer base and the sprite renderer, the sprite's size and
 * texture arithmetic, and the registration of the rendering components. WorldSize and TextureRect
 * read the same rect and both fall back to the whole texture unless its width and height are
 * positive, so the size drawn and the part shown stay in step.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TrailRenderer.h"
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
                                 .Field<&SpriteRenderer::rect>("rect")
                                 .Build();
    return *info;
}

Vector2 SpriteRenderer::WorldSize() const {
    // A scale of zero or less gives no size, which also guards the divisions below.
    if (!sprite || pixelsPerUnit <= 0) return {};
    // A 200 by 100 rect at 100 pixels per unit covers 2 by 1 world units.
    if (rect.width > 0 && rect.height > 0) return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
    return {sprite->Width() / pixelsPerUnit, sprite->Height() / pixelsPerUnit};
}

Rect SpriteRenderer::TextureRect() const {
    // The sprite's own size is checked as well, since it divides below.
    if (!sprite || sprite->Width() <= 0 || sprite->Height() <= 0 || rect.width <= 0 || rect.height <= 0)
        return {0, 0, 1, 1};
    const auto w = static_cast<float>(sprite->Width()), h = static_cast<float>(sprite->Height());
    // In a 256 by 128 texture, a 64 by 32 rect at (128, 0) becomes {0.5, 0, 0.25, 0.25}.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// The Renderer base is not registered here, only concrete components.
void RegisterRendering(ComponentRegistry& components) {
    components.Register<SpriteRenderer>();
    components.Register<Animator>();
    components.Register<ParticleSystem>();
    components.Register<ParticleSystemRenderer>();
    components.Register<TrailRenderer>();
    components.Register<SortingGroup>();
}

}  // namespace Engine
