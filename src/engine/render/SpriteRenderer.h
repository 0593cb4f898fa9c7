#pragma once
// Draws one picture in the world, centred on its object, pixelsPerUnit texels to a world unit, tinted by
// its colour and mirrored by its flips. The picture is the sprite's `rect` (pixels from the texture's
// top-left corner), or the whole texture when the rect has no size.

#include <memory>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ComponentRegistry;

class SpriteRenderer final : public Renderer {
public:
    // Template fields: the renderer's, and sprite, color, flipX, flipY, pixelsPerUnit.
    static const ClassInfo& StaticClass();

    // The world size the picture covers; zero without a picture.
    Vector2 WorldSize() const;
    // The part of the texture shown, in texture coordinates with v down; the whole texture without a rect.
    Rect TextureRect() const;

    std::shared_ptr<Texture> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100.0f;
    Rect rect;
};

// Makes the renderers and the animator known to a component registry for templates.
void RegisterRendering(ComponentRegistry& components);

}  // namespace Engine
